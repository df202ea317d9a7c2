#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowTabType.h"

namespace qa {

class BaseWindow;

/// One tab of a window. The selected one stands taller and shows its container.
class WindowTabView : public BaseButton {
public:
    void Describe(Fields& fields) override;

    void Init();
    void OnPressed();
    /// Only the look of this tab; `BaseWindow::SelectTab` chooses among them.
    void Select(bool value);

    WindowTabType Type() const { return _type; }
    bool IsSelected() const { return _isSelected; }

protected:
    void RunCallback() override;

private:
    WindowTabType _type = WindowTabType::None;
    Link<Node> _container;
    float _activeTabHeight = 135;
    float _inactiveTabHeight = 115;
    float _switchTime = 0.2F;

    Link<BaseWindow> _window;
    bool _isSelected = false;
    Tween _heightTween;
};

/// Marks what a tab shows.
class TabContainerView : public BaseUIView {};

} // namespace qa
