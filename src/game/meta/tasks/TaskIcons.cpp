/*
 * Picks a task's picture by the first rule that fits, room, then room item, then type, and puts it
 * into the one of two images that suits it.
 */
#include "game/meta/tasks/TaskIcons.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/GameResources.h"
#include "game/meta/tasks/GameTask.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

Sprite GetTaskSprite(const GameTask& task) {
    const auto& resources = Resolve<GameResources>();
    if (task.IsRoomTask()) {
        return resources.GetRoomImagesSprite(EnumName(task.GetRoomId()));
    }
    if (task.IsRoomItemTask()) {
        const RoomItemView* item = task.FindItem();
        return item != nullptr ? resources.GetRoomIconSprite(item->Config().Name) : Sprite();
    }
    // The type's name in capitals is the key: a BoxOpened task looks up BOXOPENED.
    return resources.GetRoomIconSprite(ToUpper(EnumName(task.Type())));
}

void TaskIcons::Describe(Fields& fields) {
    fields.Required("itemIcon", _itemIcon);
    fields.Required("roomIcon", _roomIcon);
}

void TaskIcons::Show(const GameTask& task) const {
    // Only the image about to be shown gets the sprite; the other keeps its old one, unseen.
    const bool isRoom = task.IsRoomTask();
    (isRoom ? _roomIcon : _itemIcon)->SetSprite(GetTaskSprite(task));
    _roomIcon->GetNode().SetActive(isRoom);
    _itemIcon->GetNode().SetActive(!isRoom);
}

} // namespace qa
