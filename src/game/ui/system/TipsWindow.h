#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class Text;

/// The tooltip. It is never opened: take it with `WindowsSystem::GetWindow` and show a text.
class TipsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// `position` is on the screen, in canvas units; zero leaves the tooltip where it was.
    void ShowText(std::string_view message, Vec2 position);
    void HideText();

private:
    void FitToText();

    Link<RectTransform> _container;
    Link<RectTransform> _background;
    Link<Text> _text;
    float _maxTextWidth = 750;
    Vec2 _padding{0};
    Tween _pop;
};

} // namespace qa
