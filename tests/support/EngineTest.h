#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace qa {

/// An engine with no game, and with no content but what the test gives it. It can own the test's lambdas.
class EngineTest : public testing::Test, public Object {
protected:
    explicit EngineTest(const std::filesystem::path& contentFolder = {});

    /// Adds definitions, given without their `<content>` element, as the file "test.xml".
    static void Define(std::string_view definitions);
    /// Builds one `<node>` or `<widget>`, which needs no id.
    Node& Load(std::string_view xml, Node* parent = nullptr);
    /// What `Load` reports for it; empty when it loads.
    std::string ErrorOf(std::string_view xml);
    static Node& Root();

    void Step(int count = 1);
    void Play(float seconds);
    /// The game's share of each step.
    virtual void Tick() {}

    Engine _engine;

private:
    int _loadCount = 0;
};

} // namespace qa
