/*
 * Variations on BaseButton that put a flag, a condition or an event around the base click, or
 * drive the inherited labels and colours. The click overrides hand over to BaseButton::OnClick,
 * which decides whether the click is accepted.
 */
#include "game/ui/framework/buttons/Buttons.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"

namespace qa {

QA_COMPONENT(CloseWindowButton);
QA_COMPONENT(AvatarButton);
QA_COMPONENT(CurrencyButton);
QA_COMPONENT(ProgressButton);
QA_COMPONENT(RepeatableButton);
QA_COMPONENT(WindowNavigationButton);

namespace {

// Labels count from 0, so this is the third.
constexpr int ProgressLabel = 2;

} // namespace

void AvatarButton::OnClick() {
    // Set before the base click, so that whatever the click runs already reads IsPressed() as
    // true.
    _isPressed = true;
    BaseButton::OnClick();
}

void CurrencyButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields("storeFocusItem", _storeFocusItem);
}

void CurrencyButton::OnClick() {
    if (_flags->Has(GameFlag::TutorialFinished)) {
        BaseButton::OnClick();
    }
}

void ProgressButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields("progressBack", _progressBack);
    fields("hardFrontColor", _hardFrontColor);
    fields("hardBackColor", _hardBackColor);
}

void ProgressButton::SetCaptions(std::string_view caption, std::string_view detail, std::string_view tag) {
    SetText(0, caption);
    SetText(1, detail);
    SetText(ProgressLabel, tag);
    SetProgressShown(!tag.empty());
}

void ProgressButton::SetHardColor() {
    // The icon keeps its colour, and so does a plate whose hard colour was left at `Unchanged`.
    SetColors(Unchanged, _hardBackColor, _hardFrontColor);
}

// The ground and the label are each optional, so either can be missing without stopping the other.
void ProgressButton::SetProgressShown(bool shown) {
    if (_progressBack) {
        _progressBack->SetActive(shown);
    }
    if (const Text* label = Label(ProgressLabel)) {
        label->GetNode().SetActive(shown);
    }
}

void WindowNavigationButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields("groupId", _groupId);
}

void WindowNavigationButton::OnClick() {
    BaseButton::OnClick();
    OnPressed(_groupId);
}

} // namespace qa
