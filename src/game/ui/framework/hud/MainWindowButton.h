#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "game/data/types/GameFlag.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"

namespace qa {

class GameFlags;
class HudRegistry;
class TimelineSystem;
class UIFactory;

/// A button of the HUD. Its kind decides which window it opens, when it is shown and when it is unlocked.
class MainWindowButton : public BaseGamePlayElement {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnPressedButton() override;
    void SetActive(bool value) override;
    void Deactivate() override;
    /// Redraws a task button, and says whether it has anything to show.
    virtual bool UpdateUI() { return true; }

    /// The look of an unlocked button, or of a locked one.
    void SetActiveColor(bool active);
    bool HasActiveLook() const { return _isActive; }
    /// It waits for its unlock flag and wears the locked look.
    bool IsLocked() const;

protected:
    Inject<GameFlags> _flags;
    Inject<UIFactory> _uiFactory;

private:
    bool IsShown(bool wanted);
    bool IsUnlocked() const;
    /// What its kind opens, as its feature registered it; false when there is no window to open yet.
    bool OpenOwnWindow();
    static bool IsInEventTown();
    bool HaveStarterOffersBegun() const;
    void OnFlagSet(GameFlag flag);

    Inject<HudRegistry> _hud;
    Inject<TimelineSystem> _timeline;

    Sprite _activeIcon;
    Sprite _unactiveIcon;
    Color _activeIconColor;
    Color _unactiveIconColor{0.5F, 0.5F, 0.5F, 1};
    bool _isActive = false;
};

} // namespace qa
