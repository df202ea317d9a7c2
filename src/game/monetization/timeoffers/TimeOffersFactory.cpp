/*
 * Runs the timed offers from their start until they expire or are bought. The records in _data are
 * what gets saved, while each entity in _entities joins one record to its balance row and its
 * views. CreateEntity makes that join, Tick moves each running offer's clock and retries first
 * shows, and RepaintEntity removes the views of an offer that is over. LoadData replaces the
 * records, so it must also point the running entities at the new ones.
 */
#include "game/monetization/timeoffers/TimeOffersFactory.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/monetization/timeoffers/TimeOffersPanels.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/save/GameRecords.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "platform/WallClock.h"

namespace qa {

// Judges by the entity's own clock, which is set at creation and moved by Tick. Spawned at 1000
// with a TimeOffer of 3600, the offer shows up to 4599 and is over at 4600.
bool TimeOfferEntity::IsNeedShow() const {
    return Data != nullptr && Config != nullptr && !Data->IsBuy && CurrentTime < Data->TimeSpawn + Config->TimeOffer;
}

std::string TimeOfferEntity::GetTimeToEnd() const {
    // An entity without a record or a row, or one past its end, shows zero and not a negative
    // time.
    const std::int64_t left =
        Data != nullptr && Config != nullptr ? Data->TimeSpawn + Config->TimeOffer - CurrentTime : 0;
    return PrettyPrint::ToTimeStr(static_cast<double>(std::max<std::int64_t>(left, 0)), 3, true, true);
}

std::int64_t TimeOffersFactory::CurrentSecond() {
    return Resolve<WallClock>().Now().Ticks() / TicksPerUnit;
}

void TimeOffersFactory::StartTimeOffer(int offerId) {
    CreateEntity(offerId);
}

// An offer that isn't running is created instead, and CreateEntity opens it only if it has never
// been shown. For a running one the pause must be exceeded: last shown at 1000 with a ReShowTime
// of 600, it waits at 1600 and may open at 1601.
void TimeOffersFactory::ReshowTimeOffer(int offerId) {
    TimeOfferEntity* entity = GetEntity(offerId);
    if (entity == nullptr) {
        CreateEntity(offerId);
        return;
    }
    const std::int64_t now = CurrentSecond();
    if (entity->Data->TimeLastShow + entity->Config->ReShowTime < now) {
        OpenEntity(*entity, false);
        entity->Data->TimeLastShow = now;
    }
}

// Makes nothing before the tutorial is finished, when the offer already runs, or when the balance
// has no row for it.
void TimeOffersFactory::CreateEntity(int offerId) {
    if (!_flags->Has(GameFlag::TutorialFinished)) {
        return;
    }
    if (GetEntity(offerId) != nullptr) {
        Log::Info("TimeOffers offer {} уже был добавлен", offerId);
        return;
    }
    const std::vector<TimeOfferConfig>& configs = _balance->DefaultBalance().TimeOfferConfig;
    const auto config = std::ranges::find(configs, offerId, &TimeOfferConfig::TimeOfferId);
    if (config == configs.end()) {
        Log::Info("TimeOffers не найден конфиг для offer {}", offerId);
        return;
    }
    const std::int64_t now = CurrentSecond();
    // A record that is already there is reused with its spawn time and purchase mark, so a restart
    // of the game neither renews the offer nor sells it again.
    TimeOffersData* data = FindData(offerId);
    if (data == nullptr) {
        data = &_data.emplace_back(TimeOffersData{
            .OfferId = offerId, .TimeSpawn = now, .TimeLastShow = now, .IsBuy = false, .IsFirstShow = true});
    }
    auto entity = std::make_unique<TimeOfferEntity>();
    entity->Id = offerId;
    // Points into the balance's own list, whose rows must stay in place while the entity lives.
    entity->Config = &*config;
    entity->Data = data;
    entity->CurrentTime = now;
    // The first request to show it again, after a start or a load, opens it at once.
    data->TimeLastShow = 0;
    // Taken before the move below, which leaves the local pointer empty.
    TimeOfferEntity& created = *entity;
    OnChangeEntity(created);
    _entities.push_back(std::move(entity));
    if (data->IsFirstShow) {
        OpenEntity(created, false);
    }
    StoreWindow::RepaintNextFrame();
}

// Returns without a window when the offer is over, belongs to the other kind of location, or the
// window can't be had. IsFirstShow is left set in these cases, so Tick can try again.
void TimeOffersFactory::OpenEntity(TimeOfferEntity& entity, bool isOver) {
    if (!entity.IsNeedShow()) {
        return;
    }
    const bool inEvent = Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
    // Event offers open only in a long time event, and the others only outside one.
    if (entity.Config->IsEvent != inEvent) {
        return;
    }
    auto* window = _windows->GetWindow<TimeOffersWindow>();
    if (window == nullptr) {
        return;
    }
    window->SetOver(isOver || entity.Config->IsShowOverWindow);
    // The window clears the first show as it really opens: one that waits behind another may be called off.
    _windows->OpenWindow<TimeOffersWindow>({&entity});
}

void TimeOffersFactory::OnEntityShown(TimeOfferEntity& entity) {
    // Clearing this mark is what ends the retries in Tick.
    if (entity.Data != nullptr) {
        entity.Data->IsFirstShow = false;
    }
}

bool TimeOffersFactory::IsScreenFree() const {
    return !_windows->IsWindowOpened() && !_flags->Has(GameFlag::TutorialRunning) &&
           !Resolve<GameSystem>().GameIsLoading();
}

void TimeOffersFactory::Tick(float /*deltaTime*/) {
    const std::int64_t now = CurrentSecond();
    for (const std::unique_ptr<TimeOfferEntity>& entity : _entities) {
        // Offers that are over are passed by, and their clocks stand still.
        if (!entity->IsNeedShow()) {
            continue;
        }
        entity->CurrentTime = now;
        // A first show that waited behind another window and was called off, or that came where the offer is not
        // sold, comes as soon as nothing else is on the screen: an offer lasts an hour or two, not till the next start.
        if (entity->Data->IsFirstShow && now >= _nextFirstShowTry && IsScreenFree()) {
            // A window that could not show itself is not asked again at every frame.
            _nextFirstShowTry = now + FirstShowPause;
            // The next try is shared by all offers, so at most one first show is attempted per
            // pause.
            OpenEntity(*entity, false);
        }
        if (entity->MinView) {
            entity->MinView->RepaintTimer();
        }
        if (entity->StoreView) {
            entity->StoreView->RepaintTimer();
        }
        // Asked again because the clock has moved since the check above. An offer that runs out in
        // this pass loses its views here; the next pass would skip it.
        if (!entity->IsNeedShow()) {
            RepaintEntity(*entity);
        }
    }
}

// Does nothing while the offer is still on. Afterwards it destroys the views and forgets them, so
// calling it again is harmless.
void TimeOffersFactory::RepaintEntity(TimeOfferEntity& entity) {
    if (entity.IsNeedShow()) {
        return;
    }
    if (entity.MinView) {
        entity.MinView->GetNode().Destroy();
    }
    if (entity.StoreView) {
        entity.StoreView->GetNode().Destroy();
    }
    entity.MinView = nullptr;
    entity.StoreView = nullptr;
}

void TimeOffersFactory::LoadData(std::span<const TimeOffersData> records) {
    // What the running offers know, which a file of another kind of location may not.
    std::vector<TimeOffersData> known;
    for (const std::unique_ptr<TimeOfferEntity>& entity : _entities) {
        // Copied by value, because clearing _data destroys the records that the entities point to.
        // The copies keep the order of _entities, which the loop below relies on.
        known.push_back(*entity->Data);
    }
    _data.clear();
    for (const TimeOffersData& record : records) {
        // When a file holds two records for one offer, the first wins.
        if (FindData(record.OfferId) == nullptr) {
            _data.push_back(record);
        }
    }
    // Each running offer follows the record of this file, so that a purchase marks the record that is saved. A
    // purchase is never undone, and an offer does not start again.
    for (std::size_t i = 0; i < _entities.size(); ++i) {
        TimeOfferEntity& entity = *_entities[i];
        TimeOffersData* data = FindData(entity.Id);
        if (data == nullptr) {
            data = &_data.emplace_back(known[i]);
        } else {
            // Each field takes the stricter side: bought if either says so, the earlier start, and
            // unseen only if both agree. A file's start of 1000 against a known 1500 gives 1000.
            data->IsBuy = data->IsBuy || known[i].IsBuy;
            data->TimeSpawn = std::min(data->TimeSpawn, known[i].TimeSpawn);
            data->IsFirstShow = data->IsFirstShow && known[i].IsFirstShow;
        }
        entity.Data = data;
        // Zero lets the next ReshowTimeOffer open it without waiting for the pause.
        data->TimeLastShow = 0;
        RepaintEntity(entity);
    }
    std::vector<int> ids;
    for (const TimeOffersData& record : _data) {
        ids.push_back(record.OfferId);
    }
    // The ids were gathered first, so this loop doesn't walk _data while CreateEntity works on it.
    // Records that get no entity stay in _data and are still saved.
    for (const int id : ids) {
        if (GetEntity(id) == nullptr) {
            CreateEntity(id);
        }
    }
}

void TimeOffersFactory::Purchase(TimeOfferEntity& entity) {
    _windows->CloseWindow<TimeOffersWindow>();
    // The answer may come after the entity is gone, so the callback holds a handle and not the
    // reference.
    Handle<TimeOfferEntity> bought(&entity);
    Resolve<InAppSystem>().Purchase(*entity.Config, InAppPlacement::TimeOffer, {this, [this, bought](bool success) {
                                                                                    if (success && bought) {
                                                                                        // Removes the views only if the record is marked as
                                                                                        // bought by then, or the time has run out; the mark
                                                                                        // itself is set in OnPurchased.
                                                                                        RepaintEntity(*bought);
                                                                                    }
                                                                                }});
}

void TimeOffersFactory::OnPurchased(int offerId) {
    Log::Info("TimeOfferResetPurchase OnPurchased {}", offerId);
    TimeOffersData* data = FindData(offerId);
    Log::Info("TimeOfferResetPurchase  is have data {}", data != nullptr);
    if (data == nullptr) {
        // A purchase may arrive for an offer without a record. One is stored as bought, so that a
        // later CreateEntity finds it and the offer is not shown.
        data = &_data.emplace_back(TimeOffersData{.OfferId = offerId,
                                                  .TimeSpawn = CurrentSecond(),
                                                  .TimeLastShow = CurrentSecond(),
                                                  .IsBuy = true,
                                                  .IsFirstShow = true});
        Log::Info("TimeOfferResetPurchase Create {}", true);
    }
    data->IsBuy = true;
    if (TimeOfferEntity* entity = GetEntity(offerId)) {
        RepaintEntity(*entity);
    }
}

std::vector<TimeOffersData> TimeOffersFactory::Data() const {
    return {_data.begin(), _data.end()};
}

// The factory still owns these entities; callers get plain pointers to them.
std::vector<TimeOfferEntity*> TimeOffersFactory::Entities() const {
    std::vector<TimeOfferEntity*> entities;
    for (const std::unique_ptr<TimeOfferEntity>& entity : _entities) {
        entities.push_back(entity.get());
    }
    return entities;
}

TimeOfferEntity* TimeOffersFactory::GetEntity(int offerId) const {
    const auto found = std::ranges::find_if(_entities, [offerId](const auto& entity) { return entity->Id == offerId; });
    return found != _entities.end() ? found->get() : nullptr;
}

// The pointer leads into _data and must not be kept across LoadData, which clears it.
TimeOffersData* TimeOffersFactory::FindData(int offerId) {
    const auto found = std::ranges::find(_data, offerId, &TimeOffersData::OfferId);
    return found != _data.end() ? &*found : nullptr;
}

} // namespace qa
