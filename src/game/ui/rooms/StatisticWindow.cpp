/*
 * Fills a window with the business's income, the cemetery staff's income, the offline limit and a
 * row for each room that counts. Init gathers the row widgets that UpdateLocalization and
 * RedrawRooms later walk through, so it has to run before them. Open sets the figures and the rows
 * before the base class opens the window, and nothing here refreshes them until the next Open.
 */
#include "game/ui/rooms/StatisticWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/GameTask.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/StatisticWindowItem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(StatisticWindow);

namespace {

constexpr int OfflineTimeUnits = 2;

std::string RateText(float amount) {
    return fmt::format("+{}/{}", PrettyPrint::ToFormattedString(amount), PrettyPrint::ToLocalized("MIN"));
}

} // namespace

void StatisticWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("incomeTitle", _incomeTitle);
    fields.Required("incomeText", _incomeText);
    fields.Required("corpseIncomeTitle", _corpseIncomeTitle);
    fields.Required("corpseIncomeText", _corpseIncomeText);
    fields.Required("offlineLimitTitle", _offlineLimitTitle);
    fields.Required("offlineLimitText", _offlineLimitText);
}

void StatisticWindow::Init() {
    // Rows that are inactive in the layout have to be found too, since RedrawRooms is what
    // switches rows on and off.
    const std::vector<StatisticWindowItem*> rows = GetNode().FindAllInChildren<StatisticWindowItem>(Inactive::Include);
    _items.assign(rows.begin(), rows.end());
    BaseWindow::Init();
}

void StatisticWindow::UpdateLocalization() {
    _incomeTitle->SetText(PrettyPrint::ToLocalized("TOTAL_INCOME") + ":");
    _corpseIncomeTitle->SetText(PrettyPrint::ToLocalized("CORPSE_INCOME") + ":");
    _offlineLimitTitle->SetText(PrettyPrint::ToLocalized("OFFLINE_TIME") + ":");
    for (StatisticWindowItem* row : _items) {
        row->UpdateLocalization();
    }
}

void StatisticWindow::Open(const Arguments& arguments) {
    const float offlineLimit = _params->GetParamValue<GameSystem>(GameParamType::MaxOfflineTime);
    _incomeText->SetText(RateText(PerMinute(_game->Income())));
    _corpseIncomeText->SetText(RateText(CemeteryStaffIncome()));
    _offlineLimitText->SetText(PrettyPrint::ToTimeStr(offlineLimit, OfflineTimeUnits));
    RedrawRooms();
    BaseWindow::Open(arguments);
}

// Adds up the income of the diggers and the gardeners. A staff item that the cemetery does not
// have adds nothing, so with neither the result is 0.
float StatisticWindow::CemeteryStaffIncome() const {
    float income = 0;
    for (const int id : {CemeteryItems::Diggers, CemeteryItems::Gardeners}) {
        if (const RoomItemView* staff = _rooms->GetRoomItem(RoomType::Cemetery, id)) {
            income += staff->GetParamLevelValue(GameParamType::Income, false);
        }
    }
    return income;
}

void StatisticWindow::RedrawRooms() {
    // This is a local copy, so dropping the rooms that are kept out of the statistics leaves the
    // factory's own list as it was.
    std::vector<Handle<RoomView>> rooms = _rooms->GetRooms();
    std::erase_if(rooms, [](const RoomView* room) { return !room->Config().IncludeStatistic; });
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // With 5 rows and 3 rooms, rows 0 to 2 are drawn and the other two hidden; with 7 rooms,
        // the last two are not shown. A hidden row keeps its old content, which Redraw replaces
        // when the row is used again.
        _items[i]->GetNode().SetActive(i < rooms.size());
        if (i < rooms.size()) {
            _items[i]->Redraw(*rooms[i]);
        }
    }
}

} // namespace qa
