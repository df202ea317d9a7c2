/*
 * Checks what Audio reports as played, and the samples that Synthesize makes from sound
 * definitions. Playback is followed through the Played event, so no sound has to be heard. The
 * other cases skip the device and measure pitch, loudness and smoothness on the samples, or read
 * the errors of faulty definitions. The fixture loads the game's own sounds, to which Define adds
 * more.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Synthesizer.h"
#include "engine/content/ContentLibrary.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(ContentFolder() / "sounds") {}

    static std::vector<std::int16_t> SamplesOf(std::string_view id) {
        return Synthesize(Sound::Load(Resolve<ContentLibrary>(), id));
    }

    Inject<Audio> _audio;
};

TEST_F(AudioTest, BehavesAlikeWithAndWithoutASoundCard) {
    std::vector<std::string> played;
    _audio->Played += {this, [&](std::string_view id) { played.emplace_back(id); }};
    for (const std::string_view driver : {"missing", "dummy"}) {
        // Has to be set before OpenDevice, where SDL looks for its driver. The views are made from
        // literals, so data() ends in a zero as setenv needs.
        setenv("SDL_AUDIODRIVER", driver.data(), 1);
        EXPECT_EQ(_audio->OpenDevice(), driver == "dummy");
        played.clear();
        _audio->PlayMusic("Music");
        _audio->SetMusicMuted(true);
        _audio->PlayOneShot("Tap");
        _audio->SetSoundsMuted(true);
        _audio->PlayOneShot("Window");
        _audio->SetSoundsMuted(false);
        _audio->SetPaused(true);
        _audio->PlayOneShot("Window");
        _audio->SetPaused(false);
        _audio->PlayOneShot("Purchase");
        // Music is not reported, and a sound asked for while muted or paused is dropped, not
        // played later.
        EXPECT_THAT(played, testing::ElementsAre("Tap", "Purchase"));
        EXPECT_EQ(_audio->Music(), "Music");
        EXPECT_THROW(_audio->PlayOneShot("Kazoo"), BadValue);
    }
}

TEST_F(AudioTest, NotesHaveTheirPitchAndLength) {
    // At tempo 60 a beat is a second: A4 fills second 0, the rest seconds 1 and 2, C#3 second 3
    // and Bb5 second 4. The bar line takes no time.
    Define(R"(<sound id="Test" tempo="60"><voice><phrase notes="A4 | -:2 C#3 Bb5"/></voice></sound>)");
    const std::vector<std::int16_t> samples = SamplesOf("Test");
    const auto hertzIn = [&](int second) {
        int rises = 0;
        for (int i = second * SampleRate + 1; i < (second + 1) * SampleRate; ++i) {
            // A wave crosses zero upwards once per period, so the crossings in one second are its
            // pitch in hertz.
            rises += samples.at(i - 1) < 0 && samples.at(i) >= 0 ? 1 : 0;
        }
        return rises;
    };
    EXPECT_NEAR(hertzIn(0), 440, 2);
    EXPECT_EQ(hertzIn(2), 0);
    EXPECT_NEAR(hertzIn(3), 139, 10);
    EXPECT_NEAR(hertzIn(4), 932, 25);
}

TEST_F(AudioTest, TheGamesSoundsAreAudibleAndNeitherClipNorClick) {
    constexpr int FullScale = 32767;
    for (const std::string& id : Resolve<ContentLibrary>().Ids(Sound::Kind)) {
        const std::vector<std::int16_t> samples = SamplesOf(id);
        int peak = 0;
        int sharpestBend = 0;
        // Round past the end, where a loop starts again and a one-shot must be as silent as at its start.
        for (std::size_t i = 0, count = samples.size(); i < count; ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            // How far three neighbouring samples are from a straight line: 0, 100, 200 gives 0,
            // but 0, 100, 0 gives -200. A click is such a sharp corner.
            const int bend = samples[i] - 2 * samples[(i + 1) % count] + samples[(i + 2) % count];
            sharpestBend = std::max(sharpestBend, std::abs(bend));
        }
        EXPECT_GT(peak, FullScale / 10) << id;
        // Two sounds at this limit still add up to four fifths of full scale.
        EXPECT_LT(peak, FullScale * 2 / 5) << id;
        EXPECT_LT(sharpestBend, peak / 8) << id;
    }
}

TEST_F(AudioTest, MistakesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<voice><phrase notes="C4 H4"/></voice>)", "\"H4\" is not a note"},
        {R"(<voice><phrase notes="C4+"/></voice>)", "is not a note"},
        {R"(<voice><phrase notes="C4:0"/></voice>)", "beats above 0"},
        {R"(<voice attack="0"><phrase notes="C4:2"/></voice>)", "attack must be"},
        {R"(<voice><phrase notes="C4:3"/></voice>)", "3 beats, but the loop has 2"},
    };
    int number = 0;
    for (const auto& [voice, message] : cases) {
        const std::string id = std::to_string(++number);
        Define("<sound loop='true' id='" + id + "'><voice><phrase notes='C4 D4'/></voice>\n" + voice + "</sound>");
        EXPECT_THAT([&] { SamplesOf(id); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("test.xml:2:"), HasSubstr(message))));
    }
}

} // namespace
} // namespace qa
