/*
 * Adds game behaviour to an engine Button: a callback, a click sound, tints for the enabled and
 * disabled states, and a shared event for clicks on any button. A click passes through OnClick,
 * which first checks interactability and the tutorial's allowed button. The allowed button, the
 * hovered button and the frame of the last interaction live in state shared by all buttons, so a
 * change made through one is seen by the others. Pointer events and disabling keep the hover and
 * the frame up to date.
 */
#include "game/ui/framework/buttons/BaseButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/framework/buttons/BlindEffect.h"

namespace qa {

QA_COMPONENT(BaseButton);

namespace {

// Accepts a missing image, since the images are optional fields, and treats Unchanged as a request
// to keep the present colour.
void Tint(Image* image, Color color) {
    if (image != nullptr && color != BaseButton::Unchanged) {
        image->SetColor(color);
    }
}

} // namespace

BaseButton::ButtonEvent& BaseButton::AnyButtonClickedEvent() {
    return Resolve<SharedButtonState>()._anyButtonClicked;
}

// Null lifts the restriction, and OnClick then lets any interactable button through.
void BaseButton::SetAllowedButton(BaseButton* button) {
    Resolve<SharedButtonState>()._allowedTutorialButton = button;
}

BaseButton* BaseButton::AllowedButton() {
    return Resolve<SharedButtonState>()._allowedTutorialButton;
}

bool BaseButton::IsOver() {
    return Resolve<SharedButtonState>()._currentOverlapped != nullptr;
}

std::int64_t BaseButton::LastInteractionFrame() {
    return Resolve<SharedButtonState>()._lastInteractionFrame;
}

void BaseButton::PlaySound(GameSoundType type) {
    Resolve<SoundEvents>().SoundEvent(type);
}

void BaseButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("clickSound", _clickSound);
    fields("image", _image);
    fields("back", _back);
    fields("front", _front1);
    fields("backColor", _interactableColorBack);
    fields("frontColor", _interactableColorFront1);
    fields("disabledBackColor", _unInteractableColorBack);
    fields("disabledFrontColor", _unInteractableColorFront1);
    fields("texts", _texts);
    fields("ignoreInteractableBlind", _ignoreInteractableBlind);
}

void BaseButton::Validate() const {
    BaseUIView::Validate();
    // GetButton dereferences what this same search finds, so the check has to cover inactive
    // children too.
    if (!_button && GetNode().FindInChildren<Button>(Inactive::Include) == nullptr) {
        throw ContentError(Source(), TypeName(typeid(*this)) + " needs a Button on or below its widget");
    }
}

void BaseButton::OnEnable() {
    GetButton().Clicked.AddOnce({this, &BaseButton::OnClick});
}

// A button that is disabled under the pointer must give up the hover here, or IsOver could stay
// true. This also counts as an interaction for LastInteractionFrame.
void BaseButton::OnDisable() {
    EndOverlap();
}

void BaseButton::OnClick() {
    const BaseButton* allowed = AllowedButton();
    // While the tutorial's button is out of sight, say under a window that opened over it, that window can still be
    // used and closed.
    if (!Interactable() || (allowed != nullptr && allowed != this && allowed->GetNode().IsActive())) {
        return;
    }
    // Cleared before the callback runs, so that a callback which allows the next tutorial button
    // does not have its choice wiped. A click let through on another button leaves the restriction
    // in place.
    if (allowed == this) {
        SetAllowedButton(nullptr);
    }
    RunCallback();
    AnyButtonClickedEvent()(*this);
    PlaySound(_clickSound);
}

void BaseButton::RunCallback() {
    Callback();
}

BaseButton& BaseButton::SetCallback(Delegate<> callback) {
    Callback = std::move(callback);
    return *this;
}

// An authored button wins; otherwise the first one found on or below the widget is kept for later
// calls.
Button& BaseButton::GetButton() const {
    if (!_button) {
        _button = GetNode().FindInChildren<Button>(Inactive::Include);
    }
    return *_button;
}

bool BaseButton::Interactable() const {
    return GetButton().IsInteractable();
}

void BaseButton::SetInteractable(bool interactable) {
    GetButton().SetInteractable(interactable);
    SetColor(interactable);
}

// `_ignoreInteractableBlind` holds back the blind effect alone; the tints still follow the state.
void BaseButton::SetColor(bool interactable) {
    if (!_ignoreInteractableBlind) {
        SetBlind(interactable);
    }
    SetColors(interactable);
}

void BaseButton::SetColors(bool interactable) {
    if (interactable) {
        RestoreColors();
    } else {
        SetUnInteractableColors();
    }
}

// The main image is passed as Unchanged here and in SetUnInteractableColors, so the two states
// differ in the back and front tints only.
void BaseButton::RestoreColors() {
    SetColors(Unchanged, _interactableColorBack, _interactableColorFront1);
}

void BaseButton::SetUnInteractableColors() {
    SetColors(Unchanged, _unInteractableColorBack, _unInteractableColorFront1);
}

void BaseButton::SetColors(Color image, Color back, Color front) {
    Tint(_image, image);
    SetColorBack(back);
    SetColorFront(front);
}

void BaseButton::SetColorFront(Color color) {
    Tint(_front1, color);
}

void BaseButton::SetColorBack(Color color) {
    Tint(_back, color);
}

// The effect is optional. While none has been found, each call searches the children again.
void BaseButton::SetBlind(bool shown) {
    if (!_blindEffect) {
        _blindEffect = GetNode().FindInChildren<BlindEffect>(Inactive::Include);
    }
    if (_blindEffect) {
        _blindEffect->Init(shown);
    }
}

// Null for a negative index or one past the end: with two texts, 1 is the last valid index and 2
// gives null, which SetText takes as nothing to do.
Text* BaseButton::Label(int index) const {
    return index >= 0 && index < std::ssize(_texts) ? _texts[index].Get() : nullptr;
}

void BaseButton::SetText(int index, std::string_view text) {
    if (Text* label = Label(index)) {
        label->SetText(text);
    }
}

BaseButton& BaseButton::SetSprite(Sprite sprite) {
    if (_image) {
        _image->SetSprite(sprite);
    }
    return *this;
}

BaseButton& BaseButton::SetSpriteFront(Sprite sprite) {
    if (_front1) {
        _front1->SetSprite(sprite);
    }
    return *this;
}

void BaseButton::SetImageShown(bool shown) {
    if (_image) {
        _image->GetNode().SetActive(shown);
    }
}

void BaseButton::OnPointerEnter(const PointerEvent& /*event*/) {
    _shared->_currentOverlapped = this;
    NoteInteraction();
}

void BaseButton::OnPointerExit(const PointerEvent& /*event*/) {
    EndOverlap();
    OnExit();
}

void BaseButton::OnPointerDown(const PointerEvent& /*event*/) {
    NoteInteraction();
    OnDown();
}

void BaseButton::OnPointerUp(const PointerEvent& /*event*/) {
    NoteInteraction();
    OnUp();
}

// Entering, leaving, pressing, releasing and disabling all pass through here, so hovering alone
// moves the recorded frame on.
void BaseButton::NoteInteraction() {
    _shared->_lastInteractionFrame = Resolve<FrameClock>().FrameCount();
}

// Clears the hover only if it is still this button's. If the pointer enters B before A hears of
// its exit, A must not erase B.
void BaseButton::EndOverlap() {
    NoteInteraction();
    if (_shared->_currentOverlapped == this) {
        _shared->_currentOverlapped = nullptr;
    }
}

} // namespace qa
