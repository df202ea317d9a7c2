#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

class Fields;
class GameTask;
class Image;

/// The picture of the task's item, of its room or of its kind. Empty when the location lacks its item.
Sprite GetTaskSprite(const GameTask& task);

/// The two images of a widget that frames a room's picture otherwise than an icon. One of them is shown.
class TaskIcons {
public:
    void Describe(Fields& fields);
    void Show(const GameTask& task) const;

private:
    Link<Image> _itemIcon;
    Link<Image> _roomIcon;
};

} // namespace qa
