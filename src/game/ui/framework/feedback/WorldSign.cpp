/*
 * Refits a sign before each draw. It starts from the sign's own scale, projects its rectangle onto
 * the screen, shrinks it if it is too tall and then sets the scale to zero if it would reach the
 * HUD. `Awake` must come first, since it stores that scale and asks for the `BeforeDraw` calls.
 * The node stays active while hidden, so `BeforeDraw` can bring the sign back.
 */
#include "game/ui/framework/feedback/WorldSign.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/data/types/GamePlayElement.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(WorldSign);

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge, such as x from 0 to 10
    // and from 10 to 20, do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void WorldSign::Describe(Fields& fields) {
    fields("size", _size);
    fields("center", _center);
}

void WorldSign::Awake() {
    _scale = GetNode().LocalScale();
    SetCalledIn(Phase::BeforeDraw, true);
}

Rect WorldSign::ScreenRect() const {
    const Camera* camera = Camera::Main();
    return camera != nullptr && !_isHidden ? ProjectedRect(*camera) : Rect();
}

Rect WorldSign::ProjectedRect(const Camera& camera) const {
    // A size of (4, 2) about the centre (0, 1) gives the corners (-2, 0) and (2, 2).
    Rect local{_center - _size * 0.5F, _center + _size * 0.5F};
    if (_size == Vec2(0)) {
        if (const auto* widget = GetNode().Get<RectTransform>()) {
            local = widget->LocalRect();
        }
    }
    // Starts inside out, so that the first corner sets both bounds.
    Rect screen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, since on a turned sign any of them can be the outermost on the
    // screen.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = camera.WorldToScreenPoint(GetNode().ToWorld(Vec3(local.At(corner), 0)));
        screen.min = glm::min(screen.min, point);
        screen.max = glm::max(screen.max, point);
    }
    return screen;
}

bool WorldSign::ReachesHud(const Rect& rect) const {
    for (const BaseGamePlayElement* element : _windows->AllGamePlayElements()) {
        // The pop-in offers' container spans what its column leaves, shown or not; its cards are elements of their own.
        if (element->Type() != GamePlayElement::AdOffersContainer && element->GetNode().IsActive() &&
            Overlap(rect, RectTransform::Require(*element).WorldRect())) {
            return true;
        }
    }
    return false;
}

void WorldSign::BeforeDraw() {
    const Camera* camera = Camera::Main();
    Node& node = GetNode();
    // Undoes the last frame's change before measuring; otherwise a shrunk sign would not grow back
    // as the camera moves away.
    node.SetLocalScale(_scale);
    if (camera == nullptr) {
        return;
    }
    Rect rect = ProjectedRect(*camera);
    if (const float height = rect.Size().y; height > MaxHeight) {
        // A height of 176 gives a factor of 0.5. The rectangle is then measured again, so that the
        // HUD test uses the size really drawn.
        node.SetLocalScale(_scale * (MaxHeight / height));
        rect = ProjectedRect(*camera);
    }
    _isHidden = ReachesHud(rect);
    if (_isHidden) {
        node.SetLocalScale(Vec3(0));
    }
}

} // namespace qa
