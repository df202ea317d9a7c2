/*
 * Takes a toast from entry to exit with two tweens, one for its height and one that waits to call
 * Hide. SetConfig starts both, Move shifts the toast while it stands, and Hide starts the last
 * move, whose end raises OnFinished.
 */
#include "game/ui/framework/feedback/MessageUI.h"

#include "engine/animation/Animation.h"
#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace qa {

QA_COMPONENT(MessageUI);

namespace {

/// Of coming, and of leaving.
constexpr float FloatSeconds = 0.5F;
constexpr float MakeRoomSeconds = 0.2F;

} // namespace

void MessageUI::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("back", _back);
    fields.Required("animation", _animation);
    fields("defaultBackColor", _defaultBackColor);
    fields("defaultTextColor", _defaultTextColor);
}

void MessageUI::SetConfig(Node& parent, std::string_view text) {
    GetNode().SetParent(&parent, Keep::Local);
    GetNode().SetLocalScale(Vec3(1));
    GetRectTransform().SetAnchoredPosition(Vec2(0));
    _text->SetText(text);
    _text->SetColor(_defaultTextColor);
    _back->SetColor(_defaultBackColor);
    // Clears what an earlier Hide left behind; otherwise Move would ignore a toast that is used
    // again.
    _isLeaving = false;
    _animation->Play("appear");
    MoveTo(Spacing, FloatSeconds);
    _visibilityTween = TweenTimer(DURATION, {this, &MessageUI::Hide});
}

void MessageUI::Move(float newPos) {
    // It is the end of its last move that finishes a toast.
    if (!_isLeaving) {
        MoveTo(newPos, MakeRoomSeconds);
    }
}

void MessageUI::Hide() {
    _isLeaving = true;
    // Hide may be called before the time is up, and a timer left running would then start the exit
    // a second time.
    _visibilityTween.Kill();
    _animation->Play("hide");
    // Leaves upwards from wherever it stands: a toast at 240 goes to 360.
    MoveTo(GetNode().LocalPosition().y + Spacing, FloatSeconds).OnComplete({this, [this] { OnFinished(*this); }});
}

Tween MessageUI::MoveTo(float height, float seconds) {
    // A single tween may drive the height, so the previous one ends here, along with any
    // completion it still had to report.
    _moveTween.Kill();
    _moveTween = TweenLocalPosition(GetNode(), Axis::Y, height, seconds).Eased(Ease::OutQuad);
    return _moveTween;
}

} // namespace qa
