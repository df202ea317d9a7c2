#pragma once

#include <vector>

#include "engine/object/Math.h"
#include "engine/scene/Component.h"
#include "game/core/ResourceBubbleSetup.h"

namespace qa {

/// Stands on the root of the scene, under which levels are spawned, and names the places that systems need.
class SceneData : public Component {
public:
    void Describe(Fields& fields) override;

    /// The root of the screen's UI.
    Node& UI() const { return *_ui; }
    /// The layer above the windows.
    Node& WindowsOverlay() const { return *_windowsOverlay; }
    /// The parent of bubbles and bars that float in the level.
    Node& WorldSpaceCanvas() const { return *_worldSpaceCanvas; }
    /// Added to an item's place when the camera looks at it.
    Vec3 ItemFocusOffset() const { return _itemFocusOffset; }
    const std::vector<ResourceBubbleSetup>& ResourceBubbleSetups() const { return _resourceBubbleSetups; }

private:
    Link<Node> _ui;
    Link<Node> _windowsOverlay;
    Link<Node> _worldSpaceCanvas;
    Vec3 _itemFocusOffset{0};
    std::vector<ResourceBubbleSetup> _resourceBubbleSetups;
};

} // namespace qa
