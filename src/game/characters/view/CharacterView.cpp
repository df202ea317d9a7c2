/*
 * Clears a character's local position, rotation and scale, and sets agent type, visual, hands and
 * animation back to a common starting state.
 */
#include "game/characters/view/CharacterView.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(CharacterView);

void CharacterView::Reset() {
    Node& node = GetNode();
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(NoRotation);
    node.SetLocalScale(Vec3(1));
    Agent().SetType(AgentType::Walker);
    ShowVisual();
    AnimateHandsDown();
    Animate({}, 0, false);
}

} // namespace qa
