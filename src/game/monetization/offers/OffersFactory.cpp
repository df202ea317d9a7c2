/*
 * Binds the store's offer cards to their balance rows, pays store goods, and puts ad cards on the
 * main screen one after another. Init matches cards to rows and keeps one count of uses per offer
 * id, shared by the cards with that id. The rotation is a loop: ScheduleRotation arms one delayed
 * call, PlayNextOffer draws a placement and shows a card, and the card's OnOfferHided leads to
 * DespawnMainWindowOffer, which arms the next call. _playingOffers holds the placements that must
 * not be drawn again, and OnDestroyLevel empties the lists and returns the cards to their pools.
 */
#include "game/monetization/offers/OffersFactory.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/boosts/Boost.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/Prefabs.h"
#include "game/data/Reward.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/types/GamePlayElement.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

constexpr float FirstHardWeight = 200;
constexpr float FastCashWeight = 5;
constexpr float FirstDelay = 1;
/// Both kinds of card on the main screen share one group of spares.
constexpr int OfferPoolSize = 5;
constexpr std::string_view OfferPoolGroup = "MainWindowOffers";

// Throws when the prefab is absent, so the factory cannot be constructed with a pool that has
// nothing to copy. The name serves only the message.
template <class T>
T& PrefabOf(const char* name) {
    auto* prefab = Resolve<Prefabs>().LoadPrefab<T>();
    if (prefab == nullptr) {
        throw std::runtime_error(fmt::format("There is no prefab with a {}", name));
    }
    return *prefab;
}

} // namespace

OffersFactory::OffersFactory()
    : _mainWindowItemsPool(PrefabOf<MainWindowOffer>("MainWindowOffer"), OfferPoolSize, OfferPoolGroup),
      _oneTimeEventItemsPool(PrefabOf<OneTimeEventOffer>("OneTimeEventOffer"), OfferPoolSize, OfferPoolGroup) {}

// Teaches the game state to grant two rewards that need more than a change of a number.
void OffersFactory::RegisterRewards() {
    GameSystem& game = Resolve<GameSystem>();
    game.RegisterReward(GameParamType::ManagerIsBought, {.Grant = [this](double, GetCurrencyPlace, int) {
                            SpawnDirectorCharacter();
                            Resolve<GameFlags>().Set(GameFlag::ManagerIsBought);
                        }});
    // The first gems bought come doubled, and the store's gem offers stop saying so.
    game.RegisterReward(GameParamType::HardX2First, {.Grant = [this](double amount, GetCurrencyPlace, int) {
                            auto hard = static_cast<float>(ToInt(amount));
                            // For an amount of 50, the first purchase adds 100 and later ones 50.
                            // The flag is set before UpdateHardOffers, so the store windows redraw
                            // with the doubling already used up.
                            GameFlags& flags = Resolve<GameFlags>();
                            if (!flags.Has(GameFlag::FirstHardIsBought)) {
                                flags.Set(GameFlag::FirstHardIsBought);
                                for (StoreWindow* store : _windows->GetWindows<StoreWindow>()) {
                                    store->UpdateHardOffers();
                                }
                                hard *= 2;
                            }
                            Resolve<GameSystem>().AddCurrency(GameParamType::Hard, hard, GetCurrencyPlace::Store);
                        }});
}

void OffersFactory::Init() {
    RegisterRewards();
    Resolve<TimelineSystem>().RegisterEvent(
        TimelineSystem::EventType::ShowStarterOffers,
        [this] {
            Log::Info("Pack InvokeEvent");
            _windows->SetGamePlayElementActive(GamePlayElement::StarterPackMainWindowButton, true);
            _windows->SetGamePlayElementActive(GamePlayElement::RemoveAdsMainWindowButton, true);
        },
        TutorialWait::WhileRunning);
    _storeOffers.clear();
    const std::vector<OfferConfig>& rows = _balance->DefaultBalance().Offers;
    std::vector<BaseOffer*> views;
    // Inactive nodes are searched too, because the store's cards need their rows even while the
    // window or a tab is hidden.
    for (const StoreWindow* window : _windows->GetWindows<StoreWindow>()) {
        for (BaseOffer* view : window->GetNode().FindAllInChildren<BaseOffer>(Inactive::Include)) {
            views.push_back(view);
        }
    }
    // With no rows or no cards the binding ends here; the rewards and the timeline event above are
    // registered regardless.
    if (rows.empty() || views.empty()) {
        return;
    }
    // Before the cards hear of it, so that they redraw with their uses back.
    Resolve<GameSystem>().OnResetLocalTimers.AddOnce({this, &OffersFactory::OnResetLocalTimers});
    // Uses already held (restored, or spent before the cards were bound again) stay; the others start at their row's
    // count.
    std::vector<StoreOfferUses> held = std::exchange(_uses, {});
    for (BaseOffer* view : views) {
        const auto row = std::ranges::find(rows, view->Id(), &OfferConfig::Id);
        if (row == rows.end()) {
            continue;
        }
        auto* card = dynamic_cast<StoreOffer*>(view);
        // Two windows may hold a card with the same id; only the first adds an entry, and both
        // then share it. With a row count of 3 and a restored count of 1, the entry starts at 1.
        // Held entries that match no card are dropped.
        if (card != nullptr && FindUses(row->Id) == nullptr) {
            const auto restored = std::ranges::find(held, row->Id, &StoreOfferUses::Id);
            _uses.push_back({row->Id, restored != held.end() ? restored->Count : row->Count});
        }
        // Comes after the uses are in place, so a card that asks for its count during Init finds
        // it.
        view->Init(*row);
        if (card != nullptr && card->Saved()) {
            // Looked up again rather than kept from above, since push_back can move the elements
            // of _uses.
            FindUses(row->Id)->Saved = true;
        }
        _storeOffers.emplace_back(view);
    }
    _flags->OnFlagSet += {this, &OffersFactory::SetFlag};
    _endLoading->OnEnd += {this, &OffersFactory::OnLoadedLevel};
}

// Starts the cards in the same session in which the flag is earned, without waiting for another
// loading.
void OffersFactory::SetFlag(GameFlag flag) {
    if (flag == GameFlag::AdOffersOpened) {
        StartMainWindowOffers();
    }
}

// Unsubscribes itself first, so the director is brought back once after loading and not at each
// later one. In the session of the purchase the reward's own grant spawns him.
void OffersFactory::OnLoadedLevel() {
    _endLoading->OnEnd -= {this, &OffersFactory::OnLoadedLevel};
    if (_flags->Has(GameFlag::ManagerIsBought)) {
        SpawnDirectorCharacter();
    }
}

void OffersFactory::Tick(float deltaTime) {
    if (!_storeOffers.empty() && _storeOffers.front()) {
        _storeOffers.front()->Tick(deltaTime);
    }
}

// Stops at the first card with the id and returns null if that card is some other kind of
// BaseOffer.
StoreOffer* OffersFactory::GetOfferById(int id) const {
    for (const Link<BaseOffer>& offer : _storeOffers) {
        if (offer && offer->Id() == id) {
            return dynamic_cast<StoreOffer*>(offer.Get());
        }
    }
    return nullptr;
}

StoreOfferUses* OffersFactory::FindUses(int id) {
    const auto uses = std::ranges::find(_uses, id, &StoreOfferUses::Id);
    return uses != _uses.end() ? &*uses : nullptr;
}

int OffersFactory::GetUses(int id) const {
    const auto uses = std::ranges::find(_uses, id, &StoreOfferUses::Id);
    return uses != _uses.end() ? uses->Count : 0;
}

void OffersFactory::SetUses(int id, int count) {
    if (StoreOfferUses* uses = FindUses(id)) {
        uses->Count = count;
    }
}

// A count of 0 stays 0, so taking a use never makes it negative.
void OffersFactory::TakeUse(int id) {
    if (StoreOfferUses* uses = FindUses(id); uses != nullptr && uses->Count > 0) {
        --uses->Count;
    }
}

std::vector<StoreOfferUses> OffersFactory::SavedUses() const {
    std::vector<StoreOfferUses> saved;
    std::ranges::copy_if(_uses, std::back_inserter(saved), &StoreOfferUses::Saved);
    return saved;
}

// May run before Init: the entry added here has no card yet, and Init then finds it among the held
// ones. After Init it overwrites the count and leaves the Saved mark alone.
void OffersFactory::LoadUses(int id, int count) {
    if (StoreOfferUses* uses = FindUses(id)) {
        uses->Count = count;
    } else {
        _uses.push_back({id, count});
    }
}

// Only the free offers get their row's count back; bought ones keep what is left, and ids without
// a row are untouched.
void OffersFactory::OnResetLocalTimers() {
    const std::vector<OfferConfig>& rows = _balance->DefaultBalance().Offers;
    for (StoreOfferUses& uses : _uses) {
        const auto row = std::ranges::find(rows, uses.Id, &OfferConfig::Id);
        if (OfferIds::IsFree(uses.Id) && row != rows.end()) {
            uses.Count = row->Count;
        }
    }
}

void OffersFactory::SpawnDirectorCharacter() {
    CardConfig director;
    director.RoomType = RoomType::Director;
    director.Id = 0;
    _characters->SpawnCardCharacter(director);
}

// _offerWeights lists each known placement once and decides what counts as a duplicate;
// _offerTypes holds only those PlayNextOffer may pick from. FastCash is added with rotates false,
// because it has its own chance in the draw.
bool OffersFactory::AddOfferType(AdPlacement placement, float weight, bool rotates) {
    if (std::ranges::find(_offerWeights, placement, &RandomItem<AdPlacement>::Type) != _offerWeights.end()) {
        return false;
    }
    _offerWeights.push_back({placement, weight});
    if (rotates) {
        _offerTypes.push_back(placement);
    }
    return true;
}

// The all-time cash card doesn't count, as it stands beside the rotation, nor does a card that is
// already sliding out.
bool OffersFactory::IsShowingRotation() const {
    return std::ranges::any_of(_mainWindowItems, [this](const Handle<MainWindowOffer>& card) {
        return card && card.Get() != _fastCashOffer.Get() && !card->IsHidden();
    });
}

// May be called repeatedly: the entries are added once, the cash card only when there is none, and
// the rotation only if no card is showing and no call is pending. An exception is logged and
// reported instead of reaching the caller.
void OffersFactory::StartMainWindowOffers() {
    try {
        if (!_flags->Has(GameFlag::AdOffersOpened)) {
            return;
        }
        const BalanceConfig& balance = _balance->DefaultBalance();
        // Each entry once, however often the loading ends.
        if (_flags->Has(GameFlag::IsOpenFirstHard) && !_flags->Has(GameFlag::FirstHardReceived)) {
            AddOfferType(AdPlacement::FirstHard, FirstHardWeight, true);
        }
        if (balance.IsHaveAllTimeCash && !_fastCashOffer) {
            _fastCashOffer = PlayMainWindowOffer(AdPlacement::AllTimeCash, false);
            if (_fastCashOffer) {
                _fastCashOffer->OnOfferHided += {this, &OffersFactory::DespawnMainWindowOffer};
            }
        }
        if (balance.ItemsUpgradeDiscountWeigh > 0) {
            AddOfferType(AdPlacement::ItemsUpgradeDiscount, balance.ItemsUpgradeDiscountWeigh, true);
        }
        AddOfferType(AdPlacement::FastCash, FastCashWeight, false);
        // A discount that still runs after a move brings its card back at once.
        for (const RandomItem<AdPlacement>& entry : _offerWeights) {
            const Boost* boost = _boosts->GetAdBoost(entry.Type);
            if (boost == nullptr || !boost->IsActive()) {
                continue;
            }
            const bool shown = std::ranges::any_of(_mainWindowItems, [&entry](const Handle<MainWindowOffer>& card) {
                return card && card->Placement == entry.Type;
            });
            if (!shown) {
                SpawnCard(entry.Type);
            }
            // The first active discount ends the method, so no rotation is armed from here while
            // its card is up.
            return;
        }
        if (!IsShowingRotation() && !_rotationArmed) {
            ScheduleRotation(FirstDelay);
        }
    } catch (const std::exception& error) {
        Log::Warning("Main screen offers: {}", error.what());
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Analytics, GameEvents::LogError,
                                                 {"OffersFactory", "StartMainWindowOffers", "Error"});
    }
}

// Cancels the pending call before arming a new one, so at most one is waiting and the latest delay
// wins.
void OffersFactory::ScheduleRotation(float seconds) {
    InvokeSystem::CancelInvoke({this, &OffersFactory::PlayNextOffer}, true);
    // Not a call of the level, so that a move to another location does not stop the cards for good.
    InvokeSystem::StartLastingInvoke({this, &OffersFactory::PlayNextOffer}, seconds);
    _rotationArmed = true;
}

void OffersFactory::PlayNextOffer() {
    InvokeSystem::CancelInvoke({this, &OffersFactory::PlayNextOffer}, true);
    _rotationArmed = false;
    const BalanceConfig& balance = _balance->DefaultBalance();
    const auto delay = static_cast<float>(balance.DelayBetweenOffers);
    // While the tutorial runs no card is drawn; the call just puts itself off by another delay.
    if (_flags->Has(GameFlag::TutorialRunning)) {
        ScheduleRotation(delay);
        return;
    }
    const int draw = Random::Range(0, 100);
    AdPlacement placement = AdPlacement::FastCash;
    // With a ChanceCashOffer of 30, a draw of 30 or less keeps FastCash and 31 or more picks from
    // _offerTypes. None from that pick falls back to FastCash.
    if (balance.ChanceCashOffer < static_cast<float>(draw)) {
        placement = Random::RandomValue(_offerTypes);
        if (placement == AdPlacement::None) {
            placement = AdPlacement::FastCash;
        }
    }
    // The all-time cash card is listed here as FastCash, the placement it takes in SetConfig, so a
    // FastCash draw also ends here while it is on the screen.
    if (std::ranges::find(_playingOffers, placement) != _playingOffers.end()) {
        // The card on the screen brings the next one when it goes.
        return;
    }
    const bool inEvent = Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
    // These placements are not offered in a long event location; the turn is skipped and another
    // draw follows after the delay.
    if (inEvent && (placement == AdPlacement::FirstHard || placement == AdPlacement::FreeHard ||
                    placement == AdPlacement::CharacterEventHard)) {
        ScheduleRotation(delay);
        return;
    }
    // Null means there was no main window to hold a card, and so no card whose departure would arm
    // the next call.
    if (PlayMainWindowOffer(placement, true) == nullptr) {
        ScheduleRotation(delay);
    }
}

// Unlike PlayMainWindowOffer, it leaves _playingOffers alone, so the card doesn't block its
// placement in the draw. It serves the tutorial's card and a discount that is already running.
MainWindowOffer* OffersFactory::SpawnCard(AdPlacement placement) {
    auto* main = _windows->GetLocationWindow<MainWindow>();
    if (main == nullptr) {
        return nullptr;
    }
    MainWindowOffer& card = _mainWindowItemsPool.Take();
    // Before its set-up, which may hide it at once: it must still go back to the pool.
    card.OnOfferHided += {this, &OffersFactory::DespawnMainWindowOffer};
    card.OnOfferClicked += {this, &OffersFactory::OnOfferClicked};
    _mainWindowItems.emplace_back(&card);
    card.SetConfig(main->AdOffersContainer(), placement);
    return &card;
}

MainWindowOffer* OffersFactory::PlayMainWindowOffer(AdPlacement placement, bool isCanDespawn) {
    auto* main = _windows->GetLocationWindow<MainWindow>();
    if (main == nullptr) {
        return nullptr;
    }
    MainWindowOffer& card = _mainWindowItemsPool.Take();
    if (isCanDespawn) {
        card.OnOfferHided += {this, &OffersFactory::DespawnMainWindowOffer};
    }
    card.OnOfferClicked += {this, &OffersFactory::OnOfferClicked};
    _mainWindowItems.emplace_back(&card);
    card.SetConfig(main->AdOffersContainer(), placement);
    // Placement is read from the card because SetConfig may have changed it. A card hidden during
    // its set-up is not recorded, since its entry would be left with nothing to remove it.
    if (!card.IsHidden() && std::ranges::find(_playingOffers, card.Placement) == _playingOffers.end()) {
        _playingOffers.push_back(card.Placement);
    }
    return &card;
}

void OffersFactory::OpenAdPlacementWindow(AdPlacement placement) {
    _windows->OpenWindow<AdPlacementWindow>({placement});
}

// The card is spawned first, so that StartMainWindowOffers sees it through IsShowingRotation and
// doesn't arm the rotation beside it. Returns null when there is no main window.
BaseButton* OffersFactory::StartTutorialOffer() {
    MainWindowOffer* card = SpawnCard(AdPlacement::FirstHard);
    if (card != nullptr) {
        card->HoldUntilPressed();
    }
    StartMainWindowOffers();
    return card != nullptr ? &card->GetButton() : nullptr;
}

// A discount card can stay up for as long as its boost lasts, so a tap on it already arms the next
// draw. Listing the placement as playing keeps that draw from bringing a second discount card.
void OffersFactory::OnOfferClicked(IAdOfferCard& card) {
    if (static_cast<MainWindowOffer&>(card).Placement != AdPlacement::ItemsUpgradeDiscount) {
        return;
    }
    ScheduleRotation(static_cast<float>(_balance->DefaultBalance().DelayBetweenOffers));
    if (std::ranges::find(_playingOffers, AdPlacement::ItemsUpgradeDiscount) == _playingOffers.end()) {
        _playingOffers.push_back(AdPlacement::ItemsUpgradeDiscount);
    }
}

void OffersFactory::DespawnMainWindowOffer(IAdOfferCard& hidden) {
    auto& offer = static_cast<MainWindowOffer&>(hidden);
    // The placement is freed before the next call is armed, so the same kind of card may be drawn
    // again.
    if (const auto playing = std::ranges::find(_playingOffers, offer.Placement); playing != _playingOffers.end()) {
        _playingOffers.erase(playing);
    }
    std::erase_if(_mainWindowItems, [&offer](const Handle<MainWindowOffer>& card) { return card.Get() == &offer; });
    if (_fastCashOffer.Get() == &offer) {
        _fastCashOffer = nullptr;
    }
    // Its own slide-out is still ending: it goes back to the pool a step later.
    offer.OnOfferHided.Clear();
    offer.OnOfferClicked.Clear();
    // The lambda holds a handle and tests it, because the card may be gone by the time the call
    // runs. A lasting call also survives a change of level.
    InvokeSystem::StartLastingInvoke({this,
                                      [this, card = Handle<MainWindowOffer>(&offer)] {
                                          if (card) {
                                              ReturnCard(*card);
                                          }
                                      }},
                                     0);
    const BalanceConfig& balance = _balance->DefaultBalance();
    ScheduleRotation(static_cast<float>(_flags->Has(GameFlag::AllAdsRemoved) ? balance.DelayBetweenOffersWithoutAds
                                                                             : balance.DelayBetweenOffers));
}

// Handlers are cleared before the card enters the pool; otherwise its next user would subscribe on
// top of the old ones.
void OffersFactory::ReturnCard(MainWindowOffer& offer) {
    offer.OnOfferHided.Clear();
    offer.OnOfferClicked.Clear();
    _mainWindowItemsPool.Return(offer);
}

OneTimeEventOffer* OffersFactory::PlayOneTimeOffer(OneTimeEvent& eventPoint, bool isComplete) {
    auto* main = _windows->GetLocationWindow<MainWindow>();
    if (main == nullptr) {
        return nullptr;
    }
    OneTimeEventOffer& card = _oneTimeEventItemsPool.Take();
    _oneTimeEventItems.emplace_back(&card);
    // Subscribed before SetConfig, as with the main cards, so a card that hides during its set-up
    // still comes back.
    card.OnOfferHided += {this, &OffersFactory::DespawnOneTimeOffer};
    card.SetConfig(main->OnTimeEventOffersContainer(), eventPoint, isComplete);
    return &card;
}

void OffersFactory::DespawnOneTimeOffer(ICrashOfferCard& hidden) {
    auto& offer = static_cast<OneTimeEventOffer&>(hidden);
    std::erase_if(_oneTimeEventItems, [&offer](const Handle<OneTimeEventOffer>& card) { return card.Get() == &offer; });
    // The handlers that are still to hear of it are called after this one: it goes back to the pool a step later.
    InvokeSystem::StartLastingInvoke({this,
                                      [this, card = Handle<OneTimeEventOffer>(&offer)] {
                                          if (card) {
                                              ReturnOneTimeOffer(*card);
                                          }
                                      }},
                                     0);
}

void OffersFactory::ReturnOneTimeOffer(OneTimeEventOffer& offer) {
    offer.OnOfferClicked.Clear();
    offer.OnOfferHided.Clear();
    _oneTimeEventItemsPool.Return(offer);
}

void OffersFactory::OnDestroyLevel() {
    // The crashes go with the level, and their cards with them.
    for (const Handle<OneTimeEventOffer>& card : std::exchange(_oneTimeEventItems, {})) {
        if (card) {
            ReturnOneTimeOffer(*card);
        }
    }
    // The cards' timers go with the level: the cards go too, and the rotation starts again after its pause.
    const bool hadCards = !_mainWindowItems.empty();
    const std::vector<Handle<MainWindowOffer>> cards = _mainWindowItems;
    _mainWindowItems.clear();
    _playingOffers.clear();
    // Lets StartMainWindowOffers create a new cash card for the next level.
    _fastCashOffer = nullptr;
    for (const Handle<MainWindowOffer>& card : cards) {
        if (card) {
            ReturnCard(*card);
        }
    }
    // ReturnCard doesn't go through DespawnMainWindowOffer, which otherwise arms the next call, so
    // it is done here.
    if (hadCards) {
        const BalanceConfig& balance = _balance->DefaultBalance();
        ScheduleRotation(static_cast<float>(_flags->Has(GameFlag::AllAdsRemoved) ? balance.DelayBetweenOffersWithoutAds
                                                                                 : balance.DelayBetweenOffers));
    }
}

// Takes FirstHard out of both lists. FirstHardReceived is set as well, because
// StartMainWindowOffers would otherwise add the entry again on its next run.
void OffersFactory::RemoveHardMainOffer() {
    if (const auto entry = std::ranges::find(_offerWeights, AdPlacement::FirstHard, &RandomItem<AdPlacement>::Type);
        entry != _offerWeights.end()) {
        _offerWeights.erase(entry);
    }
    if (const auto type = std::ranges::find(_offerTypes, AdPlacement::FirstHard); type != _offerTypes.end()) {
        _offerTypes.erase(type);
        if (!_flags->Has(GameFlag::FirstHardReceived)) {
            _flags->Set(GameFlag::FirstHardReceived);
        }
    }
}

// The row's Type is tested before its id, so a row of type Tokens or Skill pays its Rewards list
// whatever its id. Skip-time rows turn their Value into the income earned in that time, and corpse
// rows pay Value directly. A row matching none of these pays nothing.
void OffersFactory::PayStoreGoods(const OfferConfig& row) const {
    auto& game = Resolve<GameSystem>();
    const SaveBatch batch(Resolve<SaveSystem>());
    if (row.Type == "Tokens" || row.Type == "Skill") {
        for (const Reward& reward : row.Rewards) {
            game.ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::Store, reward.Id);
        }
    } else if (OfferIds::IsSkipTime(row.Id)) {
        game.ClaimReward(GameParamType::Soft, Resolve<CalculationComponent>().GetIncomeByTime(row.Value),
                         GetCurrencyPlace::Store);
    } else if (OfferIds::IsCorpses(row.Id)) {
        game.ClaimReward(GameParamType::Corpses, row.Value, GetCurrencyPlace::Store);
    }
}

void OffersFactory::PayStoreBox(StoreOffer& card, bool tutorial, std::span<const IReward* const> contents) {
    auto& game = Resolve<GameSystem>();
    auto& save = Resolve<SaveSystem>();
    const SaveBatch batch(save);
    const bool free = card.Id() == OfferIds::FreeBox;
    GameProgress& timer = card.GetBoxTimer();
    // A free box restarts its wait with the row's CycleDelay and stays paused until the use is
    // taken. In the tutorial the timer keeps its progress and target and is only set running.
    if (free && !tutorial) {
        timer.Reset(true);
        timer.SetTarget(static_cast<float>(card.GetConfig().CycleDelay));
        timer.Pause();
    }
    TakeUse(card.Id());
    if (free) {
        timer.Play();
    }
    for (const IReward* entry : contents) {
        game.ClaimReward(entry->TypeReward(), entry->AmountReward(), GetCurrencyPlace::Store, entry->IdReward(), false);
    }
    // Saves once at the end, so the spent use, the timer and the contents are written together.
    save.SaveAll();
}

// The new target is set before the reset and the start, so the wait for the next free gems runs
// its full CycleDelay. The use is taken before the gems are added.
void OffersFactory::PayFreeHard(StoreOffer& card) {
    const SaveBatch batch(Resolve<SaveSystem>());
    const OfferConfig& row = card.GetConfig();
    GameProgress& timer = card.GetCrystalTimer();
    timer.SetTarget(static_cast<float>(row.CycleDelay));
    TakeUse(card.Id());
    timer.Reset(true);
    timer.Play();
    Resolve<GameSystem>().AddCurrency(GameParamType::Hard, static_cast<float>(row.Value), GetCurrencyPlace::Store);
}

} // namespace qa
