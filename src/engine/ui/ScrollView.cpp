/*
 * Scrolls by writing the content's anchored position, from OnDrag while a finger moves it and
 * otherwise once a step from Update. Dragging also builds up a smoothed velocity for the glide
 * after release, and the wheel adds to a travel that Update spends in shares. Both read the
 * position afresh, so one set by other code is carried on from.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace qa {

QA_COMPONENT(ScrollView);

namespace {

// Shares are for one step, lengths in canvas units.
constexpr float FingerSpeedWeight = 0.35F;
constexpr float SpeedKept = 0.962F;
constexpr float SpeedKeptBeyondEnd = 0.6F;
constexpr float SpringBack = 0.18F;
constexpr float StillLength = 0.2F;
constexpr float PullBeyondEnd = 0.55F;
constexpr float FurthestPull = 420;
constexpr float WheelNotchLength = 220;
constexpr float WheelShare = 0.3F;

/// Where a finger's move takes the content: beyond an end it follows ever less.
float Pulled(float position, float move, float min, float max) {
    // The part of the move that is followed fully. The limits widen to the current position, so
    // content already beyond an end does not jump back, and a move inwards is not slowed.
    const float free = glm::clamp(position + move, std::min(position, min), std::max(position, max));
    const float beyond = std::abs(free - glm::clamp(free, min, max));
    const float excess = position + move - free;
    const float slack = std::max(FurthestPull - beyond, 0.0F);
    // The excess approaches the remaining slack but cannot pass it. With an end at 1000, a move of
    // 100 from there reaches about 1051; from 1200, where only 220 of slack is left, it adds about
    // 27.
    return free + std::copysign(slack * (1 - std::exp(-std::abs(excess) * PullBeyondEnd / FurthestPull)), excess);
}

/// One step of gliding, or of springing back from beyond an end.
void Glide(float& position, float& speed, float min, float max) {
    const float rest = glm::clamp(position, min, max);
    speed *= position == rest ? SpeedKept : SpeedKeptBeyondEnd;
    if (std::abs(speed) < StillLength) {
        speed = 0;
    }
    // Content 100 beyond an end keeps 82 of that after one step, plus its speed. Within
    // StillLength it snaps to the end, as the shares alone would only creep towards it.
    position = (std::abs(position - rest) < StillLength ? rest : Lerp(position, rest, SpringBack)) + speed;
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
}

void ScrollView::Validate() const {
    if (!_content || _content->Parent() == nullptr) {
        throw ContentError(Source(), "a scroll view's content must be a widget inside a widget");
    }
    const Anchors& anchors = _content->GetAnchors();
    if ((_vertical && anchors.min.y != 1) || (_horizontal && anchors.max.x != 0)) {
        throw ContentError(Source(), "scrolled content must be anchored at the top, or at the left to go sideways");
    }
}

Rect ScrollView::Range() const {
    // Content 1000 tall in a viewport of 600 can scroll y from 0 to 400. Content that is smaller
    // than the viewport gets an empty range and rests at the start.
    const Vec2 hidden = glm::max(_content->Size() - _content->Parent()->Size(), 0.0F);
    return {{-hidden.x, 0}, {0, hidden.y}};
}

void ScrollView::StopMovement() {
    _velocity = _wheelTravel = Vec2(0);
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return std::abs(travel.x) > std::abs(travel.y) ? _horizontal : _vertical;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 move = event.delta * Axes();
    const Rect range = Range();
    const Vec2 position = _content->AnchoredPosition();
    _content->SetAnchoredPosition(
        {Pulled(position.x, move.x, range.min.x, range.max.x), Pulled(position.y, move.y, range.min.y, range.max.y)});
    // Blending evens out jerky moves: two moves of 20 from standstill give 7 and then 11.55.
    _velocity = Lerp(_velocity, move, FingerSpeedWeight);
    _dragged = true;
}

bool ScrollView::OnWheel(float notches) {
    // A sideways strip leaves the wheel to the list that it lies in.
    if (!_vertical && (!_horizontal || GetNode().Parent()->FindInParents<ScrollView>() != nullptr)) {
        return false;
    }
    _velocity = Vec2(0);
    // A notch of -1 adds 220 to y, towards the end of the list. Further notches add up before the
    // first is spent.
    _wheelTravel += (_vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * WheelNotchLength;
    return true;
}

void ScrollView::Awake() {
    SetCalledIn(Phase::Update, true);
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::Update() {
    // After a drag the finger has already placed the content, so the step neither glides nor
    // springs back, and the velocity is kept for the release.
    if (std::exchange(_dragged, false)) {
        return;
    }
    const Rect range = Range();
    Vec2 position = _content->AnchoredPosition();
    if (glm::length(_wheelTravel) > StillLength) {
        // The clamp means the wheel never pulls beyond an end. A travel of 220 moves 66 in the
        // first step and 46.2 in the next.
        position = glm::clamp(position + _wheelTravel * WheelShare, range.min, range.max);
        _wheelTravel *= 1 - WheelShare;
    }
    // Clears the speed on an axis that is switched off; Glide still brings that axis back into
    // range.
    _velocity *= Axes();
    for (int axis = 0; axis < 2; ++axis) {
        Glide(position[axis], _velocity[axis], range.min[axis], range.max[axis]);
    }
    _content->SetAnchoredPosition(position);
}

} // namespace qa
