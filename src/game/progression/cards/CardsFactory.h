#pragma once

#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/RoomType.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsWindow.h"

namespace qa {

class CharacterView;
class GameBalanceConfigs;
class GameCamera;
class HardSystem;
class LevelUpCharacterFx;
struct CardsLocation;

/// Holds one card for each row of the balance, for as long as the game runs, rolls what boxes hold, and shows off a
/// manager who has just gone up a level.
class CardsFactory : public Object {
public:
    /// Boxes of a tier this high have no place in the game.
    static constexpr int TooHighBoxTier = 9;

    void Init();

    /// Nothing for an id without a card.
    void AddCard(int id, int amount);
    CardUI* GetCard(int id) const;
    /// Null for a room that has no manager.
    CardUI* GetCardByRoomType(RoomType roomType) const;
    const std::vector<Handle<CardUI>>& All() const { return _all; }
    CardUI* LastUpdatedCard() const { return _lastUpdatedCard.Get(); }
    /// True for an id without a card too.
    bool IsNewCard(int cardId) const;
    /// How many could go up a level now: the count on the cards button.
    int CanUpgradeCards() const;
    /// Back to nothing owned, for a location of another kind.
    void Clear();

    /// What a box holds: a card for each of its tier's draws, then some cash or tokens. `min` and `max` bound the
    /// duplicates of each card. Empty only for a tier that the game cannot hold, which is reported.
    std::vector<CardsWindow::RewardConfig> GetBoxItems(int id, int min, int max) const;
    /// The same, told whether the first box's tutorial runs.
    std::vector<CardsWindow::RewardConfig> RollBox(int id, int min, int max, bool isTutorialBox) const;
    /// The row of the cards that `region` shows and drops: its own, or else region 1's. Null without either.
    const CardsLocation* GetCardsLocation(int region) const;

    /// Flies the camera to the manager who last went up a level, and sparkles over him.
    void StartUpgradeCardCharacterEffect();
    /// The camera has reached the manager, and the sparkles have yet to end.
    bool IsFinishingUpgradeEffect() const { return _finishingEffect; }
    void ClearLastUpdatedCard();

    /// Buys for `hardPrice` gems the duplicates and tokens that the card's next level lacks, and raises it; a card not
    /// yet owned is assigned first, and `assigned` runs right after that. All of it is saved together. False, with
    /// nothing spent, when the gems are short.
    bool BuyUpgrade(CardUI& card, int hardPrice, const Delegate<>& assigned = {});
    /// Raises the card one level and spends the tokens that the level being left costs, saved together. With
    /// `forHard` the missing duplicates and tokens have been bought, and it takes only the tokens there are; otherwise
    /// it is false, with nothing changed, unless the card could be upgraded.
    bool UpgradeCard(CardUI& card, bool forHard);

private:
    /// Cards and boxes are granted here: they are rewards of their own kinds.
    void RegisterRewards();
    /// A box of tier `id` bought at `place`; one that completes a corpse order holds more of each card.
    void OpenBox(int id, GetCurrencyPlace place);
    /// Shows a box's contents in the case-opening window, and grants each of them at `place`.
    static void ShowAndClaim(const std::vector<CardsWindow::RewardConfig>& contents, GetCurrencyPlace place);
    void OnUpdateCard(CardUI& card);
    void UpdateBadge() const;
    std::vector<int> DropRegions() const;
    bool Drops(int cardId, const std::vector<int>& regions) const;
    int PickCard(int tier, const std::vector<int>& regions, const std::vector<int>& drawn) const;
    CardsWindow::RewardConfig ExtraReward(int tier) const;
    void OnCameraFocused();
    void FinishUpgradeEffect();
    LevelUpCharacterFx* Effect();

    Inject<GameBalanceConfigs> _balance;
    Inject<GameCamera> _camera;
    Inject<HardSystem> _hard;

    std::vector<Handle<CardUI>> _all;
    Handle<CardUI> _lastUpdatedCard;
    Handle<CharacterView> _character;
    Handle<LevelUpCharacterFx> _effect;
    bool _finishingEffect = false;
};

} // namespace qa
