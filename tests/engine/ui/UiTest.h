#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"
#include "support/EngineTest.h"

namespace qa {

/// An engine with one screen canvas, and a finger that works in canvas units.
class UiTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    void Show(const std::string& widgets) {
        Load("<widget name='UI'><Canvas/>" + widgets + "</widget>");
        Step();
    }

    static Node& Named(std::string_view path) { return *Handle<Node>(Root().Find(path)); }
    static RectTransform& Widget(std::string_view path) { return *Named(path).Get<RectTransform>(); }

    /// Left, bottom, width and height on the screen, rounded.
    static std::array<long, 4> Box(std::string_view path) {
        const Rect rect = Widget(path).WorldRect();
        return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
                std::lround(rect.Size().y)};
    }

    void Down(Vec2 point, FingerId finger = 0) {
        _input->FingerDown(finger, _screen->ToPixels(point));
        Step();
    }

    void Move(Vec2 point) {
        _input->FingerMove(0, _screen->ToPixels(point));
        Step();
    }

    void Up(Vec2 point, FingerId finger = 0) {
        _input->FingerUp(finger, _screen->ToPixels(point));
        Step();
    }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    /// Goes down and moves, over ten steps, but stays on the screen.
    void Pull(Vec2 from, Vec2 to) {
        Down(from);
        for (int i = 1; i <= 10; ++i) {
            Move(Lerp(from, to, static_cast<float>(i) / 10));
        }
    }

    Inject<Input> _input;
    Inject<Screen> _screen;
};

} // namespace qa
