#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/data/types/GamePlayElement.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class BlindEffect;
class WindowsSystem;

/// A piece of the HUD, which `WindowsSystem` finds, shows and hides by its kind.
class BaseGamePlayElement : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Once, while the game first loads. An override calls its base's.
    virtual void Init();
    /// Back to where it stood at `Init`.
    virtual void RestorePosition();
    virtual void OnPressedButton() {}
    /// An override may apply an unlock rule, and so stay hidden.
    virtual void SetActive(bool value);
    virtual void Deactivate();
    virtual void UpdateLocalization() {}

    /// Shows or hides its overlay, if it has one.
    void Blind(bool shown);

    /// It takes no part when the whole HUD is shown or hidden.
    bool AlwaysVisible() const { return _alwaysVisible; }
    GamePlayElement Type() const { return _type; }
    /// Null when it has none.
    BaseButton* GetButton() const { return _button; }

protected:
    Inject<WindowsSystem> Windows;

private:
    bool _alwaysVisible = false;
    GamePlayElement _type = GamePlayElement::None;
    Link<BaseButton> _button;

    Link<BlindEffect> _blindEffect;
    Link<Node> _parent;
    Vec2 _defaultPos{0};
};

} // namespace qa
