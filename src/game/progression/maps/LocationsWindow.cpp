/*
 * Pairs the item views in the layout with the corpse points of the location, by position. Init
 * collects the views once; Open binds points to them and follows each shown point's capacity to
 * keep the total current. Close clears the views and removes those handlers.
 */
#include "game/progression/maps/LocationsWindow.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/progression/maps/LocationPointItem.h"

namespace qa {

QA_COMPONENT(LocationsWindow);

void LocationsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("totalCorpses", _totalCorpses);
}

void LocationsWindow::Validate() const {
    BaseWindow::Validate();
    // One item is enough to pass. GetTutorialButton counts on this when it takes the front of the
    // list after Init.
    if (GetNode().FindInChildren<LocationPointItem>(Inactive::Include) == nullptr) {
        throw ContentError(Source(), "the locations window needs a LocationPointItem");
    }
}

void LocationsWindow::Init() {
    // The order in which the views are found decides which point each of them shows.
    for (LocationPointItem* item : GetNode().FindAllInChildren<LocationPointItem>(Inactive::Include)) {
        item->Init();
        _items.emplace_back(item);
    }
    BaseWindow::Init();
}

void LocationsWindow::Open(const Arguments& arguments) {
    const std::vector<MapEventPointView*> points = _events->GetCorpsePoints();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // With 5 items and 3 points, items 0 to 2 are drawn and items 3 and 4 are switched off.
        _items[i]->GetNode().SetActive(i < points.size());
        if (i < points.size()) {
            _items[i]->RedrawPoint(*points[i]);
            points[i]->Capacity()->UpdatedEvent.AddOnce({this, &LocationsWindow::UpdateCorpses});
        }
    }
    UpdateCorpses();
    BaseWindow::Open(arguments);
}

void LocationsWindow::Close() {
    std::ranges::for_each(_items, &LocationPointItem::Clear);
    // The points are fetched again rather than remembered, so the list must still hold those that
    // Open subscribed to.
    for (const MapEventPointView* point : _events->GetCorpsePoints()) {
        point->Capacity()->UpdatedEvent -= {this, &LocationsWindow::UpdateCorpses};
    }
    BaseWindow::Close();
}

BaseButton* LocationsWindow::GetTutorialButton(int /*index*/) {
    return _items.front()->GetTutorialButton();
}

void LocationsWindow::UpdateCorpses() {
    _totalCorpses->SetText(
        fmt::format("{}: {}", PrettyPrint::ToLocalized("TOTAL_CORPSES"), PrintNumber(_events->GetCorpsesCount())));
}

} // namespace qa
