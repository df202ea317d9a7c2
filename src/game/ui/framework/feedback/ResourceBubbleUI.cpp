/*
 * Flies an icon in two legs: from its start to a random point nearby, then, after a pause, to its
 * target. The end of the first tween starts the second, whose end raises OnFinished. `_pos` is
 * kept in between because the second leg reads the target from it.
 */
#include "game/ui/framework/feedback/ResourceBubbleUI.h"

#include <cmath>
#include <numbers>

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/Random.h"

namespace qa {

QA_COMPONENT(ResourceBubbleUI);

namespace {

constexpr float ScatterRadius = 100;

Vec2 RandomPointOfUnitDisc() {
    const float angle = Random::Range(0.0F, 2 * std::numbers::pi_v<float>);
    // The root spreads the points evenly over the disc instead of crowding them at the centre: a
    // value of 0.25 gives radius 0.5, which encloses a quarter of the area.
    return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

void ResourceBubbleUI::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields("firstPhaseDuration", _firstPhaseDuration);
    fields("secondPhaseDelay", _secondPhaseDelay);
    fields("secondPhaseDuration", _secondPhaseDuration);
}

void ResourceBubbleUI::SetConfig(Node& parent, const ResourceBubblePos& pos, Sprite icon, float delay) {
    _pos = pos;
    _icon->SetSprite(icon);
    Node& node = GetNode();
    node.SetParent(&parent, Keep::Local);
    node.SetLocalScale(Vec3(1));
    // Set after the change of parent, which keeps local values and so could shift a world position
    // set earlier.
    node.SetPosition(Vec3(pos.StartPos, 0));
    const Vec2 middle = pos.StartPos + ScatterRadius * RandomPointOfUnitDisc();
    TweenPosition(node, Vec3(middle, 0), _firstPhaseDuration)
        .Delayed(delay)
        .Eased(Ease::OutCubic)
        .OnComplete({this, &ResourceBubbleUI::StartSecondPhase});
}

void ResourceBubbleUI::StartSecondPhase() {
    // Read when the second leg starts, so a target that moved during the first is still met;
    // movement after this is not followed.
    const Vec3 end = _pos.TargetTransform ? _pos.TargetTransform->Position() : Vec3(_pos.TargetPos, 0);
    TweenPosition(GetNode(), end, _secondPhaseDuration)
        .Delayed(_secondPhaseDelay)
        .Eased(Ease::InCubic)
        .OnComplete({this, [this] { OnFinished(*this); }});
}

} // namespace qa
