#pragma once

#include "engine/object/Enum.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

namespace qa {

class BaseView;

QA_ENUM(SelectionColliderType, Room, Item, Character, ClickableEvent, CollectionItem, WheelOfFortune);

/// Stands beside a collider and names the view that a tap on it selects.
class SelectionCollider : public Component {
public:
    /// Makes `view` the view of every collider of that type on or below its node.
    static void Claim(BaseView& view, SelectionColliderType type);

    void Describe(Fields& fields) override;
    void Validate() const override;

    SelectionColliderType Type() const { return _type; }
    BaseView* View() const { return _view; }
    void SetType(SelectionColliderType type, BaseView& view);

private:
    SelectionColliderType _type = SelectionColliderType::Room;
    Link<BaseView> _view;
};

} // namespace qa
