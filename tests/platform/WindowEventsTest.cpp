/*
 * Puts SDL events through WindowEvents and checks what the engine's Input makes of them. Each test
 * builds its own WindowEvents over the fixture's offscreen window. An event is queued, polled and
 * handed over before a step, and Input is read after it.
 */
#include <SDL.h>

#include "engine/ui/input/Input.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/WindowEvents.h"
#include "support/EngineTest.h"

namespace qa {
namespace {

class WindowEventsTest : public EngineTest {
protected:
    // Step comes last, so that Input already reflects the event when this returns.
    void Send(WindowEvents& events, SDL_Event event) {
        SDL_PushEvent(&event);
        events.Poll();
        events.BeforeStep();
        Step();
    }

    static SDL_Event OfWindow(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    std::unique_ptr<GlWindow> _window = GlWindow::OpenOffscreen({310, 551});
    Inject<Input> _input;
};

TEST_F(WindowEventsTest, TheMouseIsAFingerThatMinimisingTakesAway) {
    WindowEvents events(*_window, false);
    Send(events, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_EQ(_input->TouchCount(), 0);
    Send(events, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 501}});
    // The expected point counts y from the bottom, at four units a pixel: 10 * 4 = 40 and (551 -
    // 501) * 4 = 200.
    EXPECT_EQ(_input->PointerPosition(), Vec2(40, 200));

    Send(events, OfWindow(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.IsMinimised());
    EXPECT_TRUE(_input->PointerWasCancelled());
    Send(events, OfWindow(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(events.IsMinimised());
}

TEST_F(WindowEventsTest, KeysPassOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        WindowEvents events(*_window, allowed);
        Send(events, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}});
        EXPECT_EQ(_input->KeyWentDown(Key::A), allowed);
    }
}

TEST_F(WindowEventsTest, TheWheelIsAPinchThatEndsByItself) {
    WindowEvents events(*_window, false);
    for (const float notches : {2.0F, -2.0F}) {
        Send(events, {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
        float spread = 0;
        // The limit of 60 steps lets a pinch that does not end fail the count below instead of
        // hanging the test.
        for (int step = 0; step < 60 && _input->TouchCount() == 2; ++step) {
            const Touch& a = _input->Touches()[0];
            const Touch& b = _input->Touches()[1];
            // Position less delta is where a finger was before, so the sum is negative when the
            // fingers close in.
            spread += distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
            Send(events, {.type = SDL_USEREVENT});
        }
        // One check serves both directions: 2 notches need a spread above 100, -2 need one below
        // -100.
        EXPECT_GT(spread / notches, 50);
        EXPECT_EQ(_input->TouchCount(), 0);
    }
}

} // namespace
} // namespace qa
