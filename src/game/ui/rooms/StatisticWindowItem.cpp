/*
 * Draws one room's row, a column to a level, with the income at that level and what the next one
 * needs. Redraw works in layers: RedrawColumn puts the columns in their plain state, then
 * SetNextLevel and, for a room at level one, SetVisualByLevelOne draw over it. The plain state has
 * to come first, or it would wipe the marks. Levels count from 1 and the column list from 0, which
 * ColumnOf evens out.
 */
#include "game/ui/rooms/StatisticWindowItem.h"

#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(StatisticWindowItem);

namespace {

constexpr int ROOM_LEVEL_1 = 1;
constexpr int ROOM_LEVEL_2 = 2;
constexpr int ROOM_LEVEL_3 = 3;

// Whatever is not level two gets the requirement of level three, so it must be asked for 2 or 3
// only; level one has no requirement.
int ManagerLevelFor(const RoomView& room, int level) {
    return level == ROOM_LEVEL_2 ? room.Config().NeedManagerLvl2 : room.Config().NeedManagerLvl3;
}

} // namespace

void StatisticWindowItem::Column::Describe(Fields& fields) {
    fields.Required("picture", Picture);
    fields.Required("titlePlate", TitlePlate);
    fields.Required("levelText", LevelText);
    fields.Required("value", Value);
    fields.Required("slider", Slider);
    fields.Required("upgradeMark", UpgradeMark);
    fields.Required("managerPlate", ManagerPlate);
    fields.Required("managerImage", ManagerImage);
    fields.Required("managerLevel", ManagerLevel);
}

void StatisticWindowItem::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields("column", _columns);
    fields("defaultColor", _defaultColor);
    fields("closedColor", _closedColor);
    fields("needManagerColor", _needManagerColor);
}

void StatisticWindowItem::Validate() const {
    BaseUIView::Validate();
    // ColumnOf does not test its index, so a layout with too few columns has to be refused before
    // anything is drawn.
    if (_columns.size() != RoomConfig::MaxLevel) {
        throw ContentError(Source(), "StatisticWindowItem needs a <column> for each of a room's three levels");
    }
}

void StatisticWindowItem::UpdateLocalization() {
    for (int level = ROOM_LEVEL_1; level <= ROOM_LEVEL_3; ++level) {
        ColumnOf(level).LevelText->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("LEVEL"), level));
    }
}

void StatisticWindowItem::Redraw(const RoomView& room) {
    const CardUI* card = _cards->GetCardByRoomType(room.Type());
    _title->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(room.Type()))));
    for (int level = ROOM_LEVEL_1; level <= ROOM_LEVEL_3; ++level) {
        RedrawColumn(room, card, level);
    }
    // Only levels 1 and 2 have a next level to mark. A room at 0 stays with three grey columns,
    // and one at 3 with three coloured ones.
    if (room.Level() != ROOM_LEVEL_1 && room.Level() != ROOM_LEVEL_2) {
        return;
    }
    // The columns are drawn by now, so a room without a card still shows its incomes and lacks
    // only the marks for the next level.
    if (card == nullptr) {
        Log::Error("SetVisualByLevel{} (_card == null", room.Level() == ROOM_LEVEL_1 ? "One" : "Two");
        return;
    }
    SetNextLevel(room, *card);
    if (room.Level() == ROOM_LEVEL_1) {
        SetVisualByLevelOne(room, *card);
    }
}

void StatisticWindowItem::RedrawColumn(const RoomView& room, const CardUI* card, int level) {
    const Column& column = ColumnOf(level);
    // For a room at level 2, columns 1 and 2 are in colour and column 3 is grey.
    const bool isReached = room.Level() >= level;
    const float income = PerMinute(_rooms->GetMaxIncomeByLevel(room.Type(), level));
    column.Picture->SetSprite(_resources->GetRoomImagesSprite(EnumName(room.Type())));
    column.Picture->SetGreyscale(!isReached);
    column.Slider->SetGreyscale(!isReached);
    column.TitlePlate->SetColor(isReached ? _defaultColor : _closedColor);
    column.Value->SetText(SoftText(income) + "/" + PrettyPrint::ToLocalized("MIN"));
    column.ManagerImage->SetSprite(AvatarOf(card));
    // A row may have shown another room before, so marks left from that draw are cleared here.
    column.UpgradeMark->SetActive(false);
    column.ManagerPlate->SetActive(false);
}

void StatisticWindowItem::SetNextLevel(const RoomView& room, const CardUI& card) {
    // Redraw lets through only levels 1 and 2, so this is 2 or 3 and the column exists.
    const int level = room.Level() + 1;
    const Column& column = ColumnOf(level);
    // There are three outcomes. A manager below the needed level gives the needManager colour and
    // the plate with that level; a good enough manager in a room that cannot upgrade gives the
    // colour alone; with both met, the title takes its default colour and the upgrade mark shows.
    const bool isManaged = card.Level() >= ManagerLevelFor(room, level);
    const bool isReady = isManaged && room.CanUpgrade();
    column.Slider->SetGreyscale(false);
    column.UpgradeMark->SetActive(isReady);
    column.TitlePlate->SetColor(isReady ? _defaultColor : _needManagerColor);
    if (!isManaged) {
        ShowManagerLvlContainer(room, level);
    }
}

void StatisticWindowItem::SetVisualByLevelOne(const RoomView& room, const CardUI& card) {
    // Level three is still two steps away here. If level two needs a manager of 2, a manager of 1
    // leaves this title in the closed colour and one of 2 changes it.
    if (card.Level() >= ManagerLevelFor(room, ROOM_LEVEL_2)) {
        ColumnOf(ROOM_LEVEL_3).TitlePlate->SetColor(_needManagerColor);
    }
    if (card.Level() < ManagerLevelFor(room, ROOM_LEVEL_3) || room.CanUpgrade()) {
        ShowManagerLvlContainer(room, ROOM_LEVEL_3);
    }
}

void StatisticWindowItem::ShowManagerLvlContainer(const RoomView& room, int level) {
    const int needed = ManagerLevelFor(room, level);
    // A requirement of 0 means that no manager is needed, so the plate stays hidden.
    ColumnOf(level).ManagerPlate->SetActive(needed > 0);
    ColumnOf(level).ManagerLevel->SetText(std::to_string(needed));
}

} // namespace qa
