#pragma once

#include <string>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/types/GameParamType.h"
#include "game/progression/cards/CardColors.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class BoostSystem;
class GameSystem;
class Image;
class Text;
struct RoomConfig;

/// The manager of one room: both the card that the player collects, levels and assigns, and its tile in the cards
/// window. Duplicates won from boxes raise it in level together with tokens; once assigned, its character works in the
/// room and the room's card boost runs once for each level.
class CardUI : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Init(const CardConfig& config);

    const CardConfig& Config() const { return *_config; }
    int Id() const { return _config->Id; }
    /// Duplicates held towards the next level.
    int Amount() const { return _amount; }
    /// 0 until the player owns it.
    int Level() const { return _level; }
    bool IsExists() const { return _level > 0; }
    bool Assigned() const { return _assigned; }

    /// Duplicates that the next level takes: 1, 2 and 5 from levels 0, 1 and 2, then five more for each level.
    int GetAmountUpgrade() const;
    /// Tokens that the next level takes when `level` is 0: nothing from level 0, then the balance's price for each
    /// level held.
    float GetPriceUpgrade(int level) const;
    bool IsEnoughCharacterCards() const { return _amount >= GetAmountUpgrade(); }
    bool CouldBeUpgraded() const;
    bool IsFirstLevel() const { return _level < 2; }
    /// Whether it lets a room at `roomLevel` go up one.
    bool IsCardReachedUpgradeLvl(int roomLevel, const RoomConfig& roomConfig) const;

    /// One level up, through `CardsFactory::UpgradeCard`. With `forHard` the missing duplicates and tokens were bought,
    /// so it takes what there is.
    void Upgrade(bool forHard);
    /// Won duplicates; the first ones make the card owned. The reward that brings them saves.
    void IncreaseAmount(int amount);
    /// Puts the manager to work in the room.
    void AssignCharacter();
    /// From a save: its boost comes back with the boosts' own records.
    void SetCardParams(int amount, int level, bool assigned);

    /// What its room's boost changes; `None` for a room without one.
    GameParamType GetCardBoostParam() const;
    /// The factor by which its room works faster or earns more, `nextLevel` levels from now; 0 without a boost.
    float GetCardBonusValue(int nextLevel) const;
    /// The bonus on the tile.
    std::string GetCardBonusText() const;
    /// The bonus in the case-opening window. Its colour tag is left open.
    std::string GetCardDescText() const;
    Color QualityColor() const { return _colors.Of(_config->Quality); }
    /// Flies the camera to its room.
    void FocusOnRoom() const;

    // The tile.

    void Redraw();
    void SetUpgradeBadgeActive(bool active);

    /// After an upgrade or an assignment.
    Event<CardUI&> UpdateEvent;

private:
    /// The factory raises the card, pays for it and saves it.
    friend class CardsFactory;

    /// Takes the duplicates of the next level, and goes up to it.
    void RaiseLevel();
    void SetZeroLevelCard();
    void SetUnAssignedCard();
    void SetAssignedCard();
    void SetCardColorByQuality();
    void ShowGroups(bool owned, bool assigned);
    void OnPressedAvatar();
    void OnPressedUnlockButton();
    void ReportUpgrade(bool forHard) const;
    void ReportOpened(int amount) const;

    Inject<BoostSystem> _boosts;
    Inject<GameSystem> _game;

    Link<BaseButton> _avatarButton;
    Link<BaseButton> _unlockButton;
    Link<Image> _progressFill;
    Link<Node> _progressContainer;
    Link<Image> _avatar;
    Link<Image> _emptyAvatar;
    Link<Image> _back;
    Link<Image> _levelBack;
    Link<Node> _upgradeBadge;
    Link<Node> _lock;
    Link<Node> _darkFront;
    Link<Node> _avatarBack;
    CardColors _colors;
    Link<Text> _nameText;
    Link<Text> _levelText;
    Link<Text> _progressText;
    Link<Text> _bonusText;
    std::string _boostTextColor = "ffd23c";

    const CardConfig* _config = nullptr;
    int _amount = 0;
    int _level = 0;
    bool _assigned = false;
};

} // namespace qa
