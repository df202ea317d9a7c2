/*
 * Animates a node's uniform scale: opening goes from the start scale to 1, closing from the
 * current scale to the end scale.
 */
#include "game/ui/framework/animations/ScaleGuiAnim.h"

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace qa {

QA_COMPONENT(ScaleGuiAnim);

void ScaleGuiAnim::Describe(Fields& fields) {
    BaseUIAnimation::Describe(fields);
    fields("showStartScale", _showStartScale);
    fields("hideEndScale", _hideEndScale);
}

// Leaves this animation's own target and accompaniment setting alone. A null source changes
// nothing.
ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim* source) {
    if (source != nullptr) {
        DurationShow = source->DurationShow;
        DurationHide = source->DurationHide;
        CurveShow = source->CurveShow;
        CurveHide = source->CurveHide;
        _showStartScale = source->_showStartScale;
        _hideEndScale = source->_hideEndScale;
    }
    return *this;
}

void ScaleGuiAnim::PlayOpenAnimation(RectTransform* rect, Delegate<> callback) {
    Node& node = TargetOr(rect).GetNode();
    node.SetLocalScale(Vec3(_showStartScale));
    Play(TweenScale(node, Vec3(1), DurationShow), CurveShow, std::move(callback));
}

// The default end scale is 0.85, so the widget is still visible when the tween ends; making it
// disappear is up to whoever gets the callback or to another animation.
void ScaleGuiAnim::PlayCloseAnimation(RectTransform* rect, Delegate<> callback) {
    Play(TweenScale(TargetOr(rect).GetNode(), Vec3(_hideEndScale), DurationHide), CurveHide, std::move(callback));
}

} // namespace qa
