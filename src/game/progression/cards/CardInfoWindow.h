#pragma once

#include <string>

#include "engine/object/Math.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CardUI;
class Image;
class ParticleSystem;
class Text;

/// One manager: levels it up, puts it to work, or leads to its room. Opens with {CardUI*, bool}; the room window
/// calls `Open` itself, so that it can open over it.
class CardInfoWindow : public BaseWindow {
public:
    static constexpr int UpgradeTutorialButton = 1;

    void Describe(Fields& fields) override;
    bool IsSideWindow() const override { return true; }
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int index) override;

    void Redraw();
    /// What the assign button does, without closing the window.
    void AssignCharacter();
    void PlayUpgradeEffect();
    bool IsCanUpgrade() const;
    CardUI* Card() const { return _card.Get(); }

    /// After the card went up a level or was assigned.
    Event<CardUI&> Updated;

private:
    std::string BonusText() const;
    std::string PriceText() const;
    void RedrawButtons();
    void OnPressedUpgradeButton();
    void OnPressedAssignButton();
    void OnPressedUnlockButton();

    Link<Text> _nameText;
    Link<Text> _quality;
    Link<Text> _bonusText;
    Link<Text> _levelText;
    Link<Text> _progress;
    Link<Text> _roomName;
    Link<BaseButton> _upgradeButton;
    Link<BaseButton> _assignButton;
    Link<BaseButton> _unlockButton;
    Link<Image> _slider;
    Link<Image> _roomImage;
    Link<Image> _avatar;
    Link<Image> _levelBack;
    std::string _boostTextColor = "58c249";
    Link<ParticleSystem> _upgradeEffect;

    Handle<CardUI> _card;
};

} // namespace qa
