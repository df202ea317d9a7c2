/*
 * Queues corpses by the stage they wait at, shows them through pooled views, and turns the queues
 * into save records and back. `Init` has to run first: it makes the order timer and subscribes
 * `SaveLevelLoaded`, which reads that timer. Saved records rebuild the storages and graves, and
 * `SaveLevelLoaded` then asks for orders at once if no wait is running. `OnDestroyLevel` empties
 * the level's lists but leaves the timer and its subscriptions for the next level.
 */
#include "game/world/corpses/CorpseFactory.h"

#include <utility>

#include "engine/object/Log.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/TimerUI.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr int PoolSize = 20;

// Erasing the front keeps the rest in order: from A, B, C it returns A and leaves B, C. An empty
// list gives null, so callers must check.
SharedCorpse TakeOldest(std::vector<SharedCorpse>& corpses) {
    if (corpses.empty()) {
        return nullptr;
    }
    SharedCorpse oldest = std::move(corpses.front());
    corpses.erase(corpses.begin());
    return oldest;
}

} // namespace

CorpseFactory::CorpseFactory() : _pool(Resolve<Prefabs>().Require<CorpseView>(), PoolSize, "Corpses") {}

void CorpseFactory::Init() {
    // An existing timer means the subscriptions below are made too, so a repeated call adds
    // neither a second timer nor a second set of handlers.
    if (_ordersTimer != nullptr) {
        return;
    }
    const auto delay = static_cast<float>(_balance->DefaultBalance().CorpseOrderDelay);
    _ordersTimer = &_progresses->CreateProgress(*this, GameParamType::CorpseOrderTimer, delay, {.saved = true});
    _ordersTimer->SetState(GameProgressState::None);
    _ordersTimer->CompletedEvent += {this, &CorpseFactory::CreateNewOrders};
    Resolve<SaveLevelLoaderComponent>().OnSaveLevelLoaded += {this, &CorpseFactory::SaveLevelLoaded};
}

void CorpseFactory::SaveLevelLoaded() {
    // A wait that still runs brings its orders when it completes. Otherwise they are asked for
    // now, and `CreateNewOrders` adds none if the restored orders already reach the limit.
    if (!_ordersTimer->IsActive()) {
        CreateNewOrders();
    }
    _params->GetParam<GameSystem>(GameParamType::Corpses)->UpdatedEvent.AddOnce({this, &CorpseFactory::UpdateBadge});
    if (TimerUI* timer = _uiFactory->GetTimerUI(TimerType::Order)) {
        timer->Init(_ordersTimer);
    }
    UpdateOrdersBadge();
}

void CorpseFactory::OnDestroyLevel() {
    // `RemoveCorpse` erases from `_spawnedCorpses`, which would invalidate a loop over that same
    // list. The exchange empties the member first and walks the old contents.
    for (CorpseView* view : std::exchange(_spawnedCorpses, {})) {
        if (view != nullptr) {
            RemoveCorpse(view);
        }
    }
    _params->GetParam<GameSystem>(GameParamType::Corpses)->UpdatedEvent -= {this, &CorpseFactory::UpdateBadge};
    DeliveredCorpses.clear();
    EmbalmedCorpses.clear();
    CemeteryCorpses.clear();
    PorterTransportQueue.clear();
    CemeteryProgresses.clear();
    // Cleared directly and not through `ClearOrders`, so the orders badge is not refreshed during
    // the teardown.
    _orders.clear();
}

void CorpseFactory::UpdateBadge() {
    _uiFactory->UpdateBadges(BadgeNotificationType::Maps);
}

void CorpseFactory::AddCorpseToDelivered(SharedCorpse corpse) {
    // The corpse is in the list before the event fires, so a listener can already take it with
    // `GetCorpseFromDelivered`.
    DeliveredCorpses.push_back(std::move(corpse));
    DeliveredCorpseAdded();
}

void CorpseFactory::AddCorpseToEmbalmed(SharedCorpse corpse) {
    EmbalmedCorpses.push_back(std::move(corpse));
    EmbalmedCorpseAdded();
}

SharedCorpse CorpseFactory::GetCorpseFromDelivered() {
    return TakeOldest(DeliveredCorpses);
}

SharedCorpse CorpseFactory::GetCorpseFromEmbalmed() {
    return TakeOldest(EmbalmedCorpses);
}

CorpseView& CorpseFactory::SpawnCorpse(Node& parent) {
    CorpseView& view = _pool.Take();
    _spawnedCorpses.emplace_back(&view);
    Node& node = view.GetNode();
    // A pooled view can still have the place and skin of its last use, so all of them are set
    // again. A caller that wants another skin must set it after this method returns, as
    // `RestoreInStorage` does.
    node.SetParent(&parent, Keep::Local);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(NoRotation);
    node.SetLocalScale(Vec3(1));
    view.ShowSkin(CorpseObject::PlainSkin);
    return view;
}

void CorpseFactory::RemoveCorpse(CorpseView* view) {
    if (view == nullptr) {
        Log::Warning("null ref");
        return;
    }
    view->OnDestroyLevel();
    _pool.Return(*view);
    std::erase_if(_spawnedCorpses, [](const CorpseView* spawned) { return spawned == nullptr; });
}

void CorpseFactory::AddPorterTransport(Handle<CorpsePorterTransport> cart) {
    PorterTransportQueue.push_back(cart);
    PorterTransportAdded();
}

// The state is not stored in a corpse but follows from the list that holds it, so a corpse in none
// of the three lists is not saved. Each list is written oldest first, and restoring the records in
// that order keeps the queues' order.
std::vector<CorpseData> CorpseFactory::GetCorpsesData() const {
    std::vector<CorpseData> records;
    const auto add = [&records](const std::vector<SharedCorpse>& corpses, CorpseState state) {
        for (const SharedCorpse& corpse : corpses) {
            if (corpse != nullptr) {
                records.push_back({corpse->SkinId, corpse->IsGold, state});
            }
        }
    };
    add(DeliveredCorpses, CorpseState::Delivered);
    add(EmbalmedCorpses, CorpseState::Embalmed);
    add(CemeteryCorpses, CorpseState::WaitInGrave);
    return records;
}

std::vector<CemeteryProgressData> CorpseFactory::GetCemeteryData() const {
    std::vector<CemeteryProgressData> records;
    for (const GameProgress* timer : CemeteryProgresses) {
        if (timer != nullptr) {
            const GameProgressData data = timer->GetData();
            records.push_back({data.State, data.Type, data.Target, data.Current, data.IsShowAdsWithNoAds});
        }
    }
    return records;
}

void CorpseFactory::LoadFromData(const std::vector<CemeteryProgressData>& resets) {
    for (const CemeteryProgressData& reset : resets) {
        GravePointView* grave = _points->GetGravePlace();
        // Only a reset that was running is resumed. It has to be started before the saved time can
        // be skipped on it.
        if (grave != nullptr && reset.State == GameProgressState::Active) {
            grave->StartReset(true);
            grave->SkipTime(reset.Current);
        }
    }
}

void CorpseFactory::LoadFromData(const CorpseData& data) {
    const auto corpse = std::make_shared<CorpseObject>();
    corpse->SkinId = data.SKinId;
    corpse->IsGold = data.IsGold;
    if (data.State == CorpseState::Delivered) {
        RestoreInStorage(corpse, RoomType::Garage, DeliveredCorpses);
    } else if (data.State == CorpseState::Embalmed) {
        RestoreInStorage(corpse, RoomType::Embalming, EmbalmedCorpses);
    } else if (data.State == CorpseState::WaitInGrave) {
        // Without a waiting grave nothing keeps the shared pointer, and the corpse ends with this
        // call. This branch hands the corpse to the grave and does not itself add it to
        // `CemeteryCorpses`.
        if (GravePointView* grave = _points->GetGravePlace(GravePointView::State::Wait, false)) {
            grave->SetCorpse(corpse);
            corpse->AttachTransform(grave);
        }
    }
}

void CorpseFactory::RestoreInStorage(const SharedCorpse& corpse, RoomType room, std::vector<SharedCorpse>& list) {
    // A room without such a point drops the corpse: no view is spawned and the list stays as it
    // was.
    PointView* storage = _points->GetPoint(MapPoints::Type::CorpsePlace, room, true);
    if (storage == nullptr) {
        return;
    }
    // The view lies on the storage's "corpse" item if there is one, else on the storage node
    // itself.
    const CharacterItemView* gurneyBed = CharacterItemView::Find(storage->GetNode(), "corpse");
    SpawnCorpse(gurneyBed != nullptr ? gurneyBed->GetNode() : storage->GetNode()).ShowSkin(corpse->SkinId);
    corpse->AttachTransform(storage);
    // Added straight to the list, so restoring a save does not raise the events that announce a
    // new arrival.
    list.push_back(corpse);
}

} // namespace qa
