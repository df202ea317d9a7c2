#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CharacterItemView;
class Node;

/// An operator who takes a desk in the hall and stays on its phone for good.
class CallCenterLogic : public EntityBehaviourBase {
public:
    void RunNextStep() override;

private:
    void Destroy() override;

    Handle<CharacterItemView> _phone;
    Handle<Node> _phoneParent;
};

} // namespace qa
