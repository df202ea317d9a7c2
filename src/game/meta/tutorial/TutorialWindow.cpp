/*
 * Types tips out in the label and turns taps on the button into progress. Open sets the text,
 * starts the reveal tween and picks the speaker's picture; OpenCaption does the same but then
 * takes the tap request away. ForceTip, the button's callback, reads the state that PlayTipAnim
 * leaves behind, the tween and the frame it began in, to choose between ignoring a tap, finishing
 * the text and raising OnCompleted.
 */
#include "game/meta/tutorial/TutorialWindow.h"

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/text/Text.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(TutorialWindow);

void TutorialAvatar::Describe(Fields& fields) {
    fields("type", Type);
    fields.Required("picture", Picture);
}

Tween TutorialWindow::PlayTextAnim(Text& text, float charDuration, Delegate<> onComplete) {
    // Read once, so the text has to be set before the call. 50 characters at 0.03 seconds each
    // take 1.5 seconds.
    const auto count = static_cast<float>(text.CharacterCount());
    const auto reveal = [&text](float shown) { text.SetVisibleCharacters(ToInt(shown)); };
    const auto finish = [&text, onComplete = std::move(onComplete)] {
        // Lifts the limit instead of leaving it at the old count, which would cut off a longer
        // text set later.
        text.SetVisibleCharacters(Text::AllCharacters);
        onComplete();
    };
    text.SetVisibleCharacters(0);
    return TweenValue(0, count, count * charDuration, {&text, reveal}).Unscaled().OnComplete({&text, finish});
}

void TutorialWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("tipText", _tipText);
    fields.Required("color", _color);
    fields.Required("button", _button);
    fields("hint", _hint);
    fields("avatar", _avatars);
}

void TutorialWindow::Init() {
    _button->SetCallback({this, &TutorialWindow::ForceTip});
    BaseWindow::Init();
}

void TutorialWindow::Open(std::string_view text, TutorialType tutorialType) {
    ShowsTapRequest(true);
    ShowTips(text);
    for (const TutorialAvatar& avatar : _avatars) {
        // A type with no entry in the list leaves every picture hidden.
        avatar.Picture->SetActive(avatar.Type == tutorialType);
    }
    GetNode().SetActive(true);
}

void TutorialWindow::OpenCaption(std::string_view text, TutorialType tutorialType) {
    Open(text, tutorialType);
    // Has to follow Open, which turns the tap request on.
    ShowsTapRequest(false);
}

bool TutorialWindow::AsksForTap() const {
    return _button->GetNode().IsActiveSelf();
}

void TutorialWindow::ShowsTapRequest(bool shown) {
    _button->GetNode().SetActive(shown);
    if (_hint) {
        _hint->SetActive(shown);
    }
}

void TutorialWindow::Close() {
    GetNode().SetActive(false);
}

void TutorialWindow::ShowTips(std::string_view text) {
    // With the colour FF0000, "%1Tap%2" becomes "<color=#FF0000>Tap</color>".
    _tipText->SetText(ReplaceAll(ReplaceAll(text, "%1", "<color=#" + _color + ">"), "%2", "</color>"));
    PlayTipAnim();
}

void TutorialWindow::PlayTipAnim() {
    // The old tween goes first, or two of them would set the visible characters of one label.
    _textTween.Kill();
    _tipChangingFrame = _clock->FrameCount();
    _textTween = PlayTextAnim(*_tipText, TIP_DURATION, {});
}

void TutorialWindow::ForceTip() {
    // The tap that led to this tip must not skip it.
    if (_tipChangingFrame == _clock->FrameCount()) {
        return;
    }
    if (_textTween.IsRunning()) {
        _textTween.Complete();
    } else {
        OnCompleted();
    }
}

} // namespace qa
