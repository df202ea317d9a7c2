/*
 * Feeds a bare engine with content written in the test and moves it on in fixed steps. Loading
 * goes through a definition with an id of its own, which is then instantiated like any other
 * template.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/object/Numbers.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace qa {

EngineTest::EngineTest(const std::filesystem::path& contentFolder) : _engine({contentFolder}) {}

void EngineTest::Define(std::string_view definitions) {
    Resolve<ContentLibrary>().AddText(fmt::format("<content>{}</content>", definitions), "test.xml");
}

Node& EngineTest::Load(std::string_view xml, Node* parent) {
    const std::string id = fmt::format("Loaded{}", ++_loadCount);
    // The search starts at the first "<", so blank space before it does no harm. The id goes in
    // right after the tag's name: <node name="A"/> becomes <node id="Loaded1" name="A"/>.
    const std::size_t tagEnd = xml.find_first_of(" \n/>", xml.find('<'));
    Define(fmt::format(R"({} id="{}"{})", xml.substr(0, tagEnd), id, xml.substr(tagEnd)));
    return Resolve<Templates>().Instantiate(id, parent);
}

std::string EngineTest::ErrorOf(std::string_view xml) {
    try {
        Load(xml);
        return {};
    } catch (const ContentError& error) {
        // An exception of another type passes through and fails the test.
        return error.what();
    }
}

Node& EngineTest::Root() {
    return Resolve<Scene>().Root();
}

void EngineTest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        _engine.Step({this, &EngineTest::Tick});
    }
}

void EngineTest::Play(float seconds) {
    // Steps are whole, so the time played is rounded to the nearest one.
    Step(RoundToInt(seconds * FrameClock::StepsPerSecond));
}

} // namespace qa
