/*
 * Reads the scene root's fields: the three nodes must be given, while the focus offset and the
 * bubble setups may be left out.
 */
#include "game/core/SceneData.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(SceneData);

void SceneData::Describe(Fields& fields) {
    fields.Required("ui", _ui);
    fields.Required("windowsOverlay", _windowsOverlay);
    fields.Required("worldSpaceCanvas", _worldSpaceCanvas);
    fields("itemFocusOffset", _itemFocusOffset);
    fields("resourceBubble", _resourceBubbleSetups);
}

} // namespace qa
