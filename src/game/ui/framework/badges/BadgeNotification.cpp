/*
 * Turns game state into the small mark on a button. Redraw asks Count for the number that belongs
 * to the badge's type, then either hides the widget or shows it with its text. The orders badge
 * has a second path, RedrawOrders, which takes ready-made counts and also switches two images.
 * Counts are computed afresh on each call and nothing is cached here.
 */
#include "game/ui/framework/badges/BadgeNotification.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/hud/OrderCounts.h"

namespace qa {

QA_COMPONENT(BadgeNotification);

void BadgeNotification::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("text", _text);
    fields("complete", _complete);
    fields("highlight", _active);
}

void BadgeNotification::Validate() const {
    // The two images are optional fields because SetOrderMarks alone uses them, and it
    // dereferences both without a check.
    if (_type == BadgeNotificationType::CorpseOrders && (!_complete || !_active)) {
        throw ContentError(Source(), "the orders badge needs the images 'complete' and 'highlight'");
    }
}

// The video boost count is 0 or 1, so a mark stands in for the digit.
void BadgeNotification::Redraw() {
    const int count = Count();
    if (count == 0) {
        Hide();
        return;
    }
    Show();
    SetText(_type == BadgeNotificationType::VideoBoost ? "!" : std::to_string(count));
}

// Orders in progress or completed win over everything else and give the tick. The number appears
// only when nothing is being prepared either: New 3 with the rest at 0 shows "3", while New 3 and
// Preparing 1 shows neither image and a blank text. The widget itself is shown in all these cases.
void BadgeNotification::RedrawOrders(const OrderCounts& orders) {
    const bool complete = orders.InProgress > 0 || orders.Completed > 0;
    const bool waiting = !complete && orders.Preparing == 0 && orders.New > 0;
    SetOrderMarks(complete, waiting);
    SetText(waiting ? std::to_string(orders.New) : " ");
    Show();
}

// RedrawOrders ends by showing the widget, so Hide has to come after it. Like RedrawOrders, this
// needs both order images to be set.
void BadgeNotification::TutorialHide() {
    RedrawOrders({});
    Hide();
}

void BadgeNotification::Show() {
    GetNode().SetActive(true);
}

void BadgeNotification::Hide() {
    GetNode().SetActive(false);
}

void BadgeNotification::SetText(std::string_view text) {
    _text->SetText(text);
}

void BadgeNotification::SetOrderMarks(bool complete, bool active) {
    _complete->GetNode().SetActive(complete);
    _active->GetNode().SetActive(active);
}

// Types tied to a feature check its flag first, so they count 0, and their factory or system is
// not asked, until the feature is open. Types without a case here also count 0, which makes Redraw
// hide the badge.
int BadgeNotification::Count() const {
    switch (_type) {
        case BadgeNotificationType::VideoBoost:
            return CountIdleVideoBoosts();
        case BadgeNotificationType::AngryCharacters:
            return static_cast<int>(Resolve<CharactersFactory>().GetAngryCharactersInSight().size());
        case BadgeNotificationType::CorpseOrders:
            return OrderCounts::Current().New;
        case BadgeNotificationType::Cards:
            return _flags->Has(GameFlag::CharactersOpened) ? Resolve<CardsFactory>().CanUpgradeCards() : 0;
        case BadgeNotificationType::Improvements:
            return _flags->Has(GameFlag::ResearchesOpened) ? Resolve<ImprovementsSystem>().CountAvailable() : 0;
        case BadgeNotificationType::Maps:
            return _flags->Has(GameFlag::UIOpened) ? CountUnvisitedMaps() : 0;
        case BadgeNotificationType::CorpsePoint:
            return _flags->Has(GameFlag::LocationsOpened) ? Resolve<LevelEventsFactory>().GetAvailablePoints() : 0;
        case BadgeNotificationType::Task:
            return static_cast<int>(std::ranges::count_if(_tasks->Tasks(), &GameTask::IsCompleted));
        case BadgeNotificationType::DailyQuests:
            return _flags->Has(GameFlag::DailyQuestOpened)
                       ? static_cast<int>(std::ranges::count_if(_tasks->DailyQuests(), &GameTask::IsCompleted))
                       : 0;
        case BadgeNotificationType::Store:
            return _flags->Has(GameFlag::TutorialFinished) ? CountFreeOffers() : 0;
        default:
            return 0;
    }
}

// Walks the offer ids from FreeBox to FreeHard, both included. FreeHard is always looked at, box
// ids only once characters are opened, and other ids in between are skipped. An id without an
// offer adds nothing.
int BadgeNotification::CountFreeOffers() const {
    const OffersFactory& offers = Resolve<OffersFactory>();
    int count = 0;
    for (int id = OfferIds::FreeBox; id <= OfferIds::FreeHard; ++id) {
        const bool shown = id == OfferIds::FreeHard || (OfferIds::IsBox(id) && _flags->Has(GameFlag::CharactersOpened));
        const StoreOffer* offer = shown ? offers.GetOfferById(id) : nullptr;
        count += offer != nullptr && offer->IsAvailable() ? 1 : 0;
    }
    return count;
}

// Gives 1 when the boost has a counter of 0 or is not active: a counter of 2 on a running boost
// gives 0, the same counter on a stopped one gives 1. No boost at all gives 0.
int BadgeNotification::CountIdleVideoBoosts() const {
    const Boost* boost = _boosts->GetAdBoost(AdPlacement::VideoBoost);
    // A boost that stacks time counts 1 even when none is left.
    return boost != nullptr && (boost->Counter() == 0 || !boost->IsActive()) ? 1 : 0;
}

// Event maps never count. The comparison is strict: a map with a Corpse value of 50 is left out
// while the parameter stands at 50 and counts from 51 on, until its level has been visited.
int BadgeNotification::CountUnvisitedMaps() const {
    const float buried = _params->GetParamValue<GameSystem>(GameParamType::Corpses);
    return static_cast<int>(std::ranges::count_if(_balance->DefaultBalance().MapConfigs, [&](const MapConfig& map) {
        return !map.IsEvent && static_cast<float>(map.Corpse) < buried && !_save->HasVisitedLevel(map.Id);
    }));
}

} // namespace qa
