#pragma once

#include <optional>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class SceneData;

/// Tells the arrow how to sit on the widget that carries it.
class CustomTutorialArrowAnchor : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Anchor{0};
    Vec3 Scale{1};
    Vec3 Rotation{0}; ///< Euler degrees, on the screen.
};

/// The game's one pointing arrow, reached with `Inject`. It stays where it was last shown until it is hidden.
/// What points is a copy of its picture, so the arrow outlives any widget that is destroyed while pointed at.
class TutorialArrow : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Hide();
    /// Each of these calls off a `Hide` that `InvokeSystem` was still to make.
    void Show(RectTransform& element);
    void Show(Vec3 worldPosition);
    void ShowCenterOfScreen();

    /// The picture as it is shown, a child of what it points at; null while hidden.
    Node* Pointer() const { return _pointer; }
    /// The place in the level that the arrow's tip touches, while it points at one.
    std::optional<Vec3> PointedPlace() const;

private:
    Node& PutUnder(Node& parent);

    Inject<SceneData> _sceneData;
    Link<Node> _picture;
    Handle<Node> _pointer;
    Vec3 _worldSpaceScale{0.3F};
    /// Towards the camera, so that nothing in the level hides it.
    Vec3 _worldScapeOffset{1};
};

} // namespace qa
