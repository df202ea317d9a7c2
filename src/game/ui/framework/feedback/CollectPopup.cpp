/*
 * Puts a text at a point with a pop and remembers the view it stands for. A further Activate
 * replaces all of that and restarts the tween.
 */
#include "game/ui/framework/feedback/CollectPopup.h"

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/BaseView.h"

namespace qa {

QA_COMPONENT(CollectPopup);

namespace {

constexpr float BounceStartScale = 0.7F;
constexpr float PopSeconds = 0.5F;

} // namespace

void CollectPopup::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void CollectPopup::Activate(BaseView& view, Vec3 position, std::string_view text) {
    _view = &view;
    _text->SetText(text);
    Node& node = GetNode();
    node.SetPosition(position);
    // Has to be asked before the node is switched on below: a hidden sign grows from 0, a visible
    // one from 0.7.
    node.SetLocalScale(Vec3(node.IsActiveSelf() ? BounceStartScale : 0));
    node.SetActive(true);
    _pop.Kill();
    _pop = TweenScale(node, Vec3(1), PopSeconds).Eased(Ease::OutBack);
}

} // namespace qa
