#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class GameFlags;
class GameResources;
class RoomItemView;
class LevelSystem;
class Text;
class TutorialArrow;

/// The colours of the room window's tiles in one location.
struct RoomInfoColorConfig {
    /// One that is left out stays as it is.
    struct Set {
        Color Back{0, 0, 0, 0};
        Color Front{0, 0, 0, 0};
        Color Icon{0, 0, 0, 0};

        void Describe(Fields& fields);
    };

    int LocationId = 0;
    Set Current;
    Set Bought;
    Set UnBought;
    Set Hard;
    Color LockedIcon;

    void Describe(Fields& fields);
};

/// The room window's tile for one item, or for a slot that has none. `UIFactory` pools them.
class RoomInfoItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void SetConfig(Node& parent, RoomItemView* item);
    /// Also makes the item look selected, or not, in the level.
    void Redraw(bool selected);

    BaseButton& Button() const { return *_button; }
    /// Null for an empty slot.
    RoomItemView* RoomItem() const { return _roomItem; }
    /// As last drawn: the item is for sale and the player can pay.
    bool CanUpgrade() const { return _canUpgrade; }

    Event<RoomInfoItem&> OnPressed;

private:
    void SetColors();
    const RoomInfoColorConfig::Set& ColorsFor(bool selected) const;
    void OnButtonPressed();

    Inject<GameFlags> _flags;
    Inject<GameResources> _resources;
    Inject<LevelSystem> _levels;
    Inject<TutorialArrow> _arrow;

    /// The first also serves the locations that have none.
    std::vector<RoomInfoColorConfig> _colors;
    Link<BaseButton> _button;
    Link<Node> _levelBack;
    Link<Node> _plus;
    Link<Node> _lock;
    Link<Node> _new;
    Link<Text> _level;

    RoomInfoColorConfig _currentColor;
    Handle<RoomItemView> _roomItem;
    bool _canUpgrade = false;
};

} // namespace qa
