/*
 * Passes a press on the background to the close button, so both ways of closing run the same
 * click.
 */
#include "game/ui/framework/windows/WindowBack.h"

#include "engine/scene/Node.h"
#include "game/ui/framework/buttons/Buttons.h"

namespace qa {

QA_COMPONENT(WindowBack);

void WindowBack::Validate() const {
    BaseUIView::Validate();
    if (GetNode().Get<BaseButton>() == nullptr) {
        throw ContentError(Source(), "a WindowBack needs a BaseButton beside it");
    }
}

void WindowBack::Init(CloseWindowButton& closeButton) {
    // Relies on the check in Validate that the button is there.
    GetNode().Get<BaseButton>()->SetCallback({this, &WindowBack::OnPressedClose});
    _closeWindowButton = &closeButton;
}

void WindowBack::OnPressedClose() {
    _closeWindowButton->SimulateClick();
}

} // namespace qa
