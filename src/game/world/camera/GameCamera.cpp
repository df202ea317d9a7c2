/*
 * Holds the camera over a ground point and drives it in three ways: moves that act at once, a
 * position tween for a focus or a shake, and a followed node that Tick approaches step by step.
 * The size has a tween of its own. OnLevelLoaded copies the limits from the level; moves and Zoom
 * are clamped to them, while a focus goes to the point it is given. A focus, a shake or a follow
 * first stops the tween that had the camera.
 */
#include "game/world/camera/GameCamera.h"

#include <algorithm>

#include "engine/animation/NodeTweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/InputSystem.h"

namespace qa {

namespace {

/// How far beyond the bounds a point may lie and still count as inside.
constexpr float BoundsTolerance = 0.01F;
constexpr float ReturnSeconds = 0.6F;
constexpr float ShakeSeconds = 1;
constexpr float DropPerForce = 1.0F / 3;
/// The share of the screen along each edge that counts as out of reach: the HUD stands there.
constexpr float ScreenMargin = 0.15F;

} // namespace

QA_COMPONENT(GameCamera);

void GameCamera::Describe(Fields& fields) {
    fields.Required("camera", _sceneCam);
    fields("offset", _offsetPostition);
}

void GameCamera::OnLevelLoaded() {
    const LevelView& level = *_levels->CurrentLevel();
    _minCamSize = level.MinCamSize();
    _maxCamSize = level.MaxCamSize();
    _boundsMin = level.BoundsMin();
    _boundsMax = level.BoundsMax();
    // Runs before LookAt, since ending a shake puts the old height back and would undo the new
    // one.
    KillFollow();
    _camLastPositionLerp.reset();
    LookAt(level.DefaultPos());
    _sceneCam->SetSize(_minCamSize);
}

void GameCamera::Tick(float /*deltaTime*/) {
    if (_target != nullptr) {
        Move(*_target);
    }
}

Vec3 GameCamera::GroundPoint() const {
    const Vec3 position = GetNode().Position();
    // During a shake the height is the resting one, so x and z are live while y ignores the drop.
    return Vec3(position.x, _restingY.value_or(position.y), position.z) - _offsetPostition;
}

Vec3 GameCamera::GetBounded(Vec3 point) const {
    return {glm::clamp(point.x, _boundsMin.x, _boundsMax.x), point.y, glm::clamp(point.z, _boundsMin.z, _boundsMax.z)};
}

Ray GameCamera::GetRay(Vec2 screenPoint) const {
    return _sceneCam->ScreenPointToRay(screenPoint);
}

bool GameCamera::Shows(Vec3 point) const {
    const Vec2 size = Resolve<Screen>().Size();
    const Vec2 shown = _sceneCam->WorldToScreenPoint(point);
    // On a screen of 1000 by 2000, x must lie in 150 to 850 and y in 300 to 1700.
    return glm::all(glm::greaterThanEqual(shown, size * ScreenMargin)) &&
           glm::all(glm::lessThanEqual(shown, size * (1 - ScreenMargin)));
}

void GameCamera::SetRenderType(RenderType type) {
    _sceneCam->SetEnabled(type == RenderType::Default);
}

bool GameCamera::Move(const Node& target) {
    const Vec3 bounded = GetBounded(target.Position());
    // Covers a tenth of what is left per call: a gap of 10 shrinks to 9, then to 8.1.
    _camPositionLerp = Lerp(_camPositionLerp, bounded, TARGET_FOLLOW_SPEED);
    LookAt(_camPositionLerp);
    return glm::distance(target.Position(), bounded) > BoundsTolerance;
}

bool GameCamera::Move(Vec3 delta) {
    const Vec3 from = GroundPoint();
    const Vec3 wanted = from + Vec3(delta.x, 0, delta.z);
    const Vec3 bounded = GetBounded(wanted);
    LookAt(Lerp(from, bounded, MOVE_LERP_SPEED));
    // Clamping leaves a value within the limits as it is, so an exact comparison tells whether the
    // bounds held.
    return wanted != bounded;
}

bool GameCamera::MoveTo(Vec3 point) {
    const Vec3 bounded = GetBounded(point);
    LookAt(bounded);
    return glm::distance(point, bounded) > BoundsTolerance;
}

void GameCamera::Zoom(float delta) {
    _sceneCam->SetSize(std::clamp(_sceneCam->Size() + delta * ZOOM_STEP, _minCamSize, _maxCamSize));
}

void GameCamera::Focus(Vec3 point, float duration, Ease ease, bool isAction, bool canBreak) {
    // Must come before the flags are set, as it clears _announcedFocus.
    KillFollow();
    _input->StopScroll();
    _canBreakFollow = canBreak;
    _announcedFocus = isAction;
    _tweenFocus = TweenPosition(GetNode(), point + _offsetPostition, duration)
                      .Eased(ease)
                      .OnComplete({this, isAction ? &GameCamera::OnCameraFocused : &GameCamera::KillFollow});
}

void GameCamera::Focus(Vec3 point, float scale, float duration, Ease ease, bool isAction, bool canBreak) {
    UpdateLastCamSize();
    TweenSize(scale, duration).Eased(ease);
    Focus(point, duration, ease, isAction, canBreak);
}

void GameCamera::SetScale(float value, float duration) {
    // Chosen before UpdateLastCamSize overwrites the remembered size, so a value of 0 swaps the
    // two: at size 8 with 5 remembered and a duration of 0.5, it goes to 5 in 1.5 seconds and
    // remembers 8.
    const float size = value > 0 ? value : std::clamp(_lastCamSize, _minCamSize, _maxCamSize);
    UpdateLastCamSize();
    TweenSize(size, std::abs(_sceneCam->Size() - size) * duration).Eased(Ease::OutQuad);
}

void GameCamera::Shake(float force) {
    // Ends a running shake first, which restores its height; otherwise the dropped height would be
    // taken as the resting one. A force of 3 drops the camera by 1.
    KillFollow();
    Node& node = GetNode();
    _restingY = node.Position().y;
    node.SetPosition(node.Position() - AxisUp * force * DropPerForce);
    _tweenFocus = TweenPosition(node, Axis::Y, *_restingY, ShakeSeconds)
                      .Eased(Ease::OutElastic)
                      .OnComplete({this, &GameCamera::KillFollow});
}

void GameCamera::UpdateLastCamSize() {
    _lastCamSize = std::clamp(_sceneCam->Size(), _minCamSize, _maxCamSize);
}

void GameCamera::SetLastPos() {
    UpdateLastCamSize();
    _camLastPositionLerp = GroundPoint();
}

void GameCamera::MoveToLastPos(bool isNeedMoveCameraBack) {
    // Emptying the place makes a second call do nothing until SetLastPos runs again. The size is
    // passed by value, so Focus can overwrite _lastCamSize without changing where the zoom ends.
    if (const std::optional<Vec3> last = std::exchange(_camLastPositionLerp, std::nullopt)) {
        Focus(isNeedMoveCameraBack ? *last : GroundPoint(), _lastCamSize, ReturnSeconds, Ease::InOutSine, false, false);
    }
}

void GameCamera::FollowObject(Node& target, bool canBreak) {
    _canBreakFollow = canBreak;
    StopFocusTween();
    _input->StopScroll();
    _target = &target;
    // Starts from the point in view, so the follow eases in instead of jumping to the target.
    _camPositionLerp = GroundPoint();
}

void GameCamera::SetSubTarget(const Node& lastTarget, Node& target) {
    if (_target == &lastTarget) {
        _target = &target;
    }
}

void GameCamera::KillFollow() {
    _target = nullptr;
    StopFocusTween();
    _tweenFocus.reset();
}

void GameCamera::StopFollowing(const Node& target) {
    if (_target == &target) {
        _target = nullptr;
    }
}

void GameCamera::TryBreakFocus() {
    if (_canBreakFollow) {
        KillFollow();
    }
}

void GameCamera::LookAt(Vec3 point) {
    GetNode().SetPosition(point + _offsetPostition);
}

Tween GameCamera::TweenSize(float size, float seconds) {
    _tweenFocusScale.Kill();
    _tweenFocusScale = TweenValue(_sceneCam->Size(), size, seconds, {_sceneCam, &Camera::SetSize});
    return _tweenFocusScale;
}

void GameCamera::StopFocusTween() {
    _announcedFocus = false;
    if (_tweenFocus) {
        _tweenFocus->Kill();
    }
    if (_restingY) {
        // GroundPoint reads _restingY, so the height is restored before the value is dropped.
        LookAt(GroundPoint());
        _restingY.reset();
    }
}

void GameCamera::OnCameraFocused() {
    // Frees the camera before anyone is told, so a listener can start a new focus that is not
    // wiped here.
    KillFollow();
    CameraFocused();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CameraFocused);
}

} // namespace qa
