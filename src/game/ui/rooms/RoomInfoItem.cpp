/*
 * Draws one tile of the room window and reports its clicks. SetConfig binds the tile to an item or
 * to an empty slot and picks the colour set of the current location; Redraw then derives lock,
 * plus, badge and colours from the item's state. A click goes out through OnPressed, so the tile
 * itself doesn't decide what is selected. Tiles are reused, hence SetConfig has to come before
 * Redraw each time.
 */
#include "game/ui/rooms/RoomInfoItem.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

QA_COMPONENT(RoomInfoItem);

void RoomInfoColorConfig::Set::Describe(Fields& fields) {
    fields("back", Back);
    fields("front", Front);
    fields("icon", Icon);
}

void RoomInfoColorConfig::Describe(Fields& fields) {
    fields("location", LocationId);
    fields("current", Current);
    fields("bought", Bought);
    fields("unbought", UnBought);
    fields("hard", Hard);
    fields("lockedIcon", LockedIcon);
}

void RoomInfoItem::Describe(Fields& fields) {
    fields("colors", _colors);
    fields.Required("button", _button);
    fields.Required("levelBack", _levelBack);
    fields.Required("plus", _plus);
    fields.Required("lock", _lock);
    fields.Required("new", _new);
    fields.Required("level", _level);
}

void RoomInfoItem::Validate() const {
    BaseUIView::Validate();
    // SetColors falls back on the first entry, so an empty list has to be refused before a tile is
    // used.
    if (_colors.empty()) {
        throw ContentError(Source(), "RoomInfoItem needs at least one <colors>");
    }
}

// A null item makes an empty slot. Redraw has to follow, as the state nodes and _canUpgrade are
// set only there.
void RoomInfoItem::SetConfig(Node& parent, RoomItemView* item) {
    SetColors();
    _roomItem = item;
    GetNode().SetParent(&parent, Keep::Local);
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetName(item != nullptr ? fmt::format("Slot{}", item->Id()) : "EmptySlot");
    _button->SetSprite(_resources->GetRoomIconSprite(item != nullptr ? item->Config().Name : "EMPTY_ROOM_ITEM"));
    _button->SetCallback({this, &RoomInfoItem::OnButtonPressed});
}

void RoomInfoItem::SetColors() {
    const auto own = std::ranges::find(_colors, _levels->CurrentLocation().Id, &RoomInfoColorConfig::LocationId);
    _currentColor = own != _colors.end() ? *own : _colors.front();
}

// The first match wins: selected, bought for hard currency, not yet bought, bought. A selected
// hard item thus gets Current, and an unbought hard one Hard. An empty slot ends in Bought unless
// it is selected.
const RoomInfoColorConfig::Set& RoomInfoItem::ColorsFor(bool selected) const {
    if (selected) {
        return _currentColor.Current;
    }
    if (_roomItem && _roomItem->Config().BoughtForHard) {
        return _currentColor.Hard;
    }
    return _roomItem && !_roomItem->IsBought() ? _currentColor.UnBought : _currentColor.Bought;
}

void RoomInfoItem::Redraw(bool selected) {
    // An empty slot counts as not open, so it shows the lock and the locked icon colour, and the
    // tests of isOpen below keep IsNew from being called on null.
    const bool isOpen = _roomItem && _roomItem->IsEnoughLevel();
    const bool isBought = _roomItem && _roomItem->IsBought();
    _canUpgrade = _roomItem && !isBought && _roomItem->CanBuy();

    const RoomInfoColorConfig::Set& colors = ColorsFor(selected);
    _button->SetColors(isOpen ? colors.Icon : _currentColor.LockedIcon, colors.Back, colors.Front);
    _lock->SetActive(!isOpen);
    _plus->SetActive(isOpen && _canUpgrade);
    _new->SetActive(isOpen && _roomItem->IsNew() && _flags->Has(GameFlag::TutorialFinished));
    _levelBack->SetActive(isBought && !selected);
    if (_roomItem) {
        _level->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("level"), _roomItem->Level()));
        _roomItem->ShowsItem(selected);
    }
}

void RoomInfoItem::OnButtonPressed() {
    // Listeners run while the arrow still has its target; it is hidden afterwards.
    OnPressed(*this);
    _arrow->Hide();
}

} // namespace qa
