/*
 * Creates the cards, finds them by id or room, and carries out their upgrades. Every upgrade
 * passes through UpgradeCard, whether paid with duplicates and tokens or, through BuyUpgrade, with
 * hard currency. A card's UpdateEvent comes back to OnUpdateCard, which saves, refreshes the badge
 * and remembers the card for the show. That show runs in steps: StartUpgradeCardCharacterEffect
 * sends the camera, OnCameraFocused plays the effect, and FinishUpgradeEffect tells the tutorial
 * after a delay.
 */
#include "game/progression/cards/CardsFactory.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/HardSystem.h"
#include "game/progression/cards/CardUI.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/effects/WorldEffects.h"

namespace qa {

namespace {

constexpr float FlightSeconds = 1;
/// How close the camera comes when the manager is not in the level.
constexpr float NoCharacterScale = 3.5F;
constexpr float NoCharacterZoomSeconds = 0.25F;
/// Until the tutorial hears that the show is over.
constexpr float EffectSeconds = 2.5F;

} // namespace

void CardsFactory::Init() {
    RegisterRewards();
    const auto* window = Resolve<WindowsSystem>().GetWindow<CardsWindow>();
    Node* parent = window != nullptr ? &window->GetNode() : nullptr;
    // Has to go by reference: the card keeps the address of its row, and a copy made for the loop
    // would be gone after each pass.
    for (const CardConfig& row : _balance->DefaultBalance().Cards) {
        CardUI* card = Resolve<Prefabs>().CopyPrefab<CardUI>(parent, {}, false);
        if (card == nullptr) {
            return;
        }
        card->Init(row);
        card->UpdateEvent += {this, &CardsFactory::OnUpdateCard};
        _all.emplace_back(card);
    }
    // Tokens alone can make a card ready or not, without a change to the card, so the badge
    // listens to them too.
    Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::Tokens)->UpdatedEvent +=
        {this, &CardsFactory::UpdateBadge};
}

void CardsFactory::UpdateBadge() const {
    Resolve<UIFactory>().UpdateBadges(BadgeNotificationType::Cards);
}

// An id without a card is ignored.
void CardsFactory::AddCard(int id, int amount) {
    if (CardUI* card = GetCard(id)) {
        card->IncreaseAmount(amount);
    }
}

CardUI* CardsFactory::GetCard(int id) const {
    const auto found = std::ranges::find_if(_all, [id](const Handle<CardUI>& card) { return card->Id() == id; });
    return found != _all.end() ? found->Get() : nullptr;
}

CardUI* CardsFactory::GetCardByRoomType(RoomType roomType) const {
    const auto found = std::ranges::find_if(
        _all, [roomType](const Handle<CardUI>& card) { return card->Config().RoomType == roomType; });
    return found != _all.end() ? found->Get() : nullptr;
}

// An id without a card counts as new, just like a card at level 0.
bool CardsFactory::IsNewCard(int cardId) const {
    const CardUI* card = GetCard(cardId);
    return card == nullptr || card->Level() == 0;
}

// Cards never won drop out by themselves: level 0 needs 1 duplicate and they hold none. Owned
// cards not yet assigned do count.
int CardsFactory::CanUpgradeCards() const {
    return static_cast<int>(
        std::ranges::count_if(_all, [](const Handle<CardUI>& card) { return card->CouldBeUpgraded(); }));
}

// Resets only the cards' own values; it raises no UpdateEvent and redraws no tile.
void CardsFactory::Clear() {
    for (CardUI* card : _all) {
        card->SetCardParams(0, 0, false);
    }
}

// A region without a row of its own uses that of region 1, and null is left for a table that lacks
// both. The pointer leads into the balance table, so the caller does not own it.
const CardsLocation* CardsFactory::GetCardsLocation(int region) const {
    const auto& rows = _balance->DefaultBalance().CardsLocation;
    auto found = std::ranges::find(rows, region, &CardsLocation::Region);
    if (found == rows.end()) {
        found = std::ranges::find(rows, 1, &CardsLocation::Region);
    }
    return found != rows.end() ? &*found : nullptr;
}

void CardsFactory::OnUpdateCard(CardUI& card) {
    Resolve<SaveSystem>().SaveAll();
    UpdateBadge();
    _lastUpdatedCard = &card;
    // Tasks hear of a card at level 2 or above, so assigning a level 1 card does not count as an
    // upgrade.
    if (!card.IsFirstLevel()) {
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCard);
    }
}

void CardsFactory::ClearLastUpdatedCard() {
    _lastUpdatedCard = nullptr;
    _character = nullptr;
}

void CardsFactory::StartUpgradeCardCharacterEffect() {
    if (!_lastUpdatedCard) {
        return;
    }
    _character = Resolve<CharactersFactory>().GetCharacter(_lastUpdatedCard->Config());
    if (!_character) {
        _camera->SetScale(NoCharacterScale, NoCharacterZoomSeconds);
        // Forgetting the card makes a second request for the show return at once.
        _lastUpdatedCard = nullptr;
        return;
    }
    // Both the window that closes and the tutorial ask for the show: it is heard once.
    _camera->CameraFocused.AddOnce({this, &CardsFactory::OnCameraFocused});
    _camera->Focus(_character->GetNode().Position(), FlightSeconds, Ease::InOutSine, true, false);
}

void CardsFactory::OnCameraFocused() {
    // Taken off so that later camera moves do not replay the effect.
    _camera->CameraFocused -= {this, &CardsFactory::OnCameraFocused};
    _camera->SetMinScale();
    // The card may have been forgotten during the flight, and the manager may have gone with the level.
    LevelUpCharacterFx* effect = _character ? Effect() : nullptr;
    if (effect != nullptr) {
        effect->GetNode().SetParent(&_character->GetNode(), Keep::Local);
        effect->GetNode().SetLocalPosition(Vec3(0));
        effect->Play();
    }
    // Cleared once the effect is under way, so the same upgrade is not shown again on a later
    // request.
    _lastUpdatedCard = nullptr;
    _character = nullptr;
    _finishingEffect = true;
    InvokeSystem::StartInvoke({this, &CardsFactory::FinishUpgradeEffect}, EffectSeconds);
}

void CardsFactory::FinishUpgradeEffect() {
    _finishingEffect = false;
    if (Resolve<GameFlags>().Has(GameFlag::TutorialRunning)) {
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::UpgradeEffectFinished);
    }
}

// One effect is shared by all cards and moved under whichever character levelled up. The handle is
// tested at each call, so an empty one leads to a new copy.
LevelUpCharacterFx* CardsFactory::Effect() {
    if (!_effect) {
        _effect = Resolve<Prefabs>().CopyPrefab<LevelUpCharacterFx>();
    }
    return _effect.Get();
}

// Too little hard currency returns false with nothing changed. A card at level 0 is assigned
// first, which runs its boost, and the caller's delegate is called before the level goes up.
bool CardsFactory::BuyUpgrade(CardUI& card, int hardPrice, const Delegate<>& assigned) {
    const auto price = static_cast<float>(hardPrice);
    if (!_hard->IsEnough(price)) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    _hard->SpendHard(price, SpendCurrencyPlace::BuyCardResourceWindow, SpendCurrencyItem::Box);
    if (card.Level() == 0) {
        card.AssignCharacter();
        assigned();
    }
    UpgradeCard(card, true);
    return true;
}

bool CardsFactory::UpgradeCard(CardUI& card, bool forHard) {
    if (!forHard && !card.CouldBeUpgraded()) {
        return false;
    }
    // Opened before the level changes and held until the return, so the SaveAll that UpdateEvent
    // leads to falls inside it, and so does the token payment.
    const SaveBatch batch(Resolve<SaveSystem>());
    // The price of the level being left, which is also the one the windows showed.
    const float price = card.GetPriceUpgrade(0);
    const bool wasOwned = card.Level() > 0;
    card.RaiseLevel();
    // A card that leaves level 0 has just been assigned, and that ran its boost.
    if (wasOwned) {
        Resolve<BoostSystem>().RunCardBoost(card.Config().RoomType);
    }
    card.UpdateEvent(card);
    card.SetUpgradeBadgeActive(card.CouldBeUpgraded());
    // Sent after RaiseLevel, so it reports the level reached, not the one left.
    card.ReportUpgrade(forHard);
    auto& game = Resolve<GameSystem>();
    // A bought upgrade may hold less than the price: with 12 tokens against a price of 30 it takes
    // the 12 and leaves 0. An ordinary one has passed the check above and pays in full.
    game.SpendCurrency(GameParamType::Tokens, std::min(game.GetTokenAmount(), price),
                       SpendCurrencyPlace::UpgradeCharacter, SpendCurrencyItem::Character, "");
    // Comes after the payment because the tile's badge depends on the tokens left. With a balance
    // price of 10 and 50 tokens, leaving level 2 costs 20, and the remaining 30 just cover level
    // 3.
    card.Redraw();
    return true;
}

} // namespace qa
