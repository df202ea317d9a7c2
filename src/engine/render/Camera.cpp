/*
 * Describes an orthographic view and converts between screen and world points. `GetView` derives
 * the view from the node and the screen on each call, and both conversions start from it. A camera
 * is in the render scene's list only between `OnEnable` and `OnDisable`, and `Main` picks from
 * that list.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace qa {

QA_COMPONENT(Camera);

Camera* Camera::Main() {
    return Resolve<RenderScene>().cameras.Newest();
}

void Camera::Describe(Fields& fields) {
    fields("size", _size);
    fields("background", _background);
}

void Camera::Validate() const {
    // `WorldToScreenPoint` divides by the half size.
    if (_size <= 0) {
        throw ContentError(Source(), "a camera's size must be above 0");
    }
}

View Camera::GetView() const {
    // `_size` is half the view's height in world units.
    return {GetNode().Position(), GetNode().Rotation(), {_size * _screen->Aspect(), _size}};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const View view = GetView();
    // Maps 0 to the screen size onto -1 to 1, so the screen's centre gives no offset.
    const Vec2 offset = (screenPoint / _screen->Size() * 2.0F - 1.0F) * view.halfSize;
    // Rays run parallel to the view's forward; only the origin varies, moved back by `Reach`.
    return {view.position + view.rotation * Vec3(offset, -View::Reach), view.Forward()};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const View view = GetView();
    // The conjugate of a unit quaternion is its inverse. `Vec2` drops the depth, so points behind
    // the camera get a position too.
    const Vec2 offset(glm::conjugate(view.rotation) * (worldPoint - view.position));
    return (offset / view.halfSize + 1.0F) * 0.5F * _screen->Size();
}

void Camera::OnEnable() {
    _renderScene->cameras.Add(*this);
}

void Camera::OnDisable() {
    _renderScene->cameras.Remove(*this);
}

} // namespace qa
