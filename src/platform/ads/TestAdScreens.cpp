/*
 * Draws the test ads and turns clicks on them into events, leaving loading and failures to its
 * listener. ShowAd sets a countdown in steps, Update runs it down, and CloseAd reports whether it
 * had run out. Update raises Stepped after the countdown has moved, and TestAdService uses that as
 * its clock. A choice on the debugging screen is marked first and then leaves through
 * BehaviourChosen.
 */
#include "platform/ads/TestAdScreens.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace qa {

QA_COMPONENT(TestAdScreens);

void TestAdScreens::Choice::Describe(Fields& fields) {
    fields.Required("behaviour", behaviour);
    fields.Required("button", button);
    fields.Required("mark", mark);
}

void TestAdScreens::Describe(Fields& fields) {
    fields.Required("seconds", _seconds);
    fields.Required("ad", _ad);
    fields.Required("picture", _picture);
    fields.Required("countdown", _countdown);
    fields.Required("secondsLeft", _secondsLeft);
    fields.Required("progress", _progress);
    fields.Required("close", _close);
    fields.Required("collect", _collect);
    fields.Required("banner", _banner);
    fields.Required("bannerBackground", _bannerBackground);
    fields.Required("debugger", _debugger);
    fields.Required("closeDebugger", _closeDebugger);
    fields("choice", _choices);
}

void TestAdScreens::Awake() {
    _picture->Clicked += {this, [this] { AdClicked(); }};
    _close->Clicked += {this, &TestAdScreens::CloseAd};
    _collect->Clicked += {this, &TestAdScreens::CloseAd};
    _banner->Clicked += {this, [this] { BannerClicked(); }};
    _closeDebugger->Clicked += {this, [this] { _debugger->SetActive(false); }};
    for (const Choice& choice : _choices) {
        // The handler outlives the loop, so it holds a copy of the behaviour, not a reference to
        // choice.
        choice.button->Clicked += {this, [this, behaviour = choice.behaviour] { Choose(behaviour); }};
    }
    SetCalledIn(Phase::Update, true);
}

void TestAdScreens::Update() {
    if (_stepsLeft > 0) {
        --_stepsLeft;
        DrawCountdown();
    }
    Stepped();
}

int TestAdScreens::TotalSteps() const {
    // At least one step, even when _seconds is 0, so that DrawCountdown does not divide by zero.
    return std::max(_seconds * FrameClock::StepsPerSecond, 1);
}

void TestAdScreens::ShowAd() {
    _stepsLeft = TotalSteps();
    _ad->SetActive(true);
    DrawCountdown();
}

void TestAdScreens::DrawCountdown() {
    _countdown->SetActive(_stepsLeft > 0);
    _collect->GetNode().SetActive(_stepsLeft == 0);
    // Rounds up, so that the last second reads 1: at 60 steps a second, 61 steps left give 120 /
    // 60 = 2, and 60 give 119 / 60 = 1.
    _secondsLeft->SetText(std::to_string((_stepsLeft + FrameClock::StepsPerSecond - 1) / FrameClock::StepsPerSecond));
    _progress->SetFillAmount(1 - static_cast<float>(_stepsLeft) / static_cast<float>(TotalSteps()));
}

void TestAdScreens::CloseAd() {
    _ad->SetActive(false);
    // Zeroing the count stops the countdown of an ad closed early. The old value tells whether it
    // was over: 0 is watched, 5 is not.
    AdClosed(std::exchange(_stepsLeft, 0) == 0);
}

void TestAdScreens::SetBannerShown(bool shown) {
    _banner->GetNode().SetActive(shown);
}

void TestAdScreens::SetBannerBackground(Color color) {
    _bannerBackground->SetColor(color);
}

float TestAdScreens::BannerHeight() const {
    return _banner->GetNode().Get<RectTransform>()->SizeDelta().y;
}

void TestAdScreens::ShowDebugger(TestAdBehaviour current) {
    Mark(current);
    _debugger->SetActive(true);
}

void TestAdScreens::Choose(TestAdBehaviour behaviour) {
    Mark(behaviour);
    BehaviourChosen(behaviour);
}

void TestAdScreens::Mark(TestAdBehaviour behaviour) {
    for (const Choice& choice : _choices) {
        choice.mark->SetActive(choice.behaviour == behaviour);
    }
}

} // namespace qa
