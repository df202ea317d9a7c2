/*
 * Offers the way back from the event location in two forms, a HUD button and a window that opens
 * by itself. Both subscribe to OnChangeState of EventLocationSystem and both end in its
 * ClickMoveToBackLocation. The button is available in CanMoveToBack and MustMoveBack, the window
 * in MustMoveBack alone.
 */
#include "game/events/location/EventLocationMoveBackView.h"

#include "engine/scene/Fields.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationMoveBackView);
QA_COMPONENT(MustMoveToBackLocation);

void EventLocationMoveBackView::Init() {
    BaseGamePlayElement::Init();
    _eventLocation->OnChangeState += {this, &EventLocationMoveBackView::Redraw};
    Redraw();
}

void EventLocationMoveBackView::SetActive(bool value) {
    _wanted = value;
    Redraw();
}

void EventLocationMoveBackView::Redraw() {
    const EventLocationState state = _eventLocation->State();
    GetNode().SetActive(_wanted &&
                        (state == EventLocationState::CanMoveToBack || state == EventLocationState::MustMoveBack));
}

void EventLocationMoveBackView::OnPressedButton() {
    _eventLocation->ClickMoveToBackLocation();
}

void MustMoveToBackLocation::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("moveButton", _moveButton);
}

// The subscription is made here and not on opening, because the handler is what opens the window
// and so has to run while it is closed.
void MustMoveToBackLocation::Init() {
    _eventLocation->OnChangeState += {this, &MustMoveToBackLocation::ChangeState};
    _moveButton->SetCallback({this, &MustMoveToBackLocation::MoveBack});
    BaseWindow::Init();
}

void MustMoveToBackLocation::ChangeState() {
    auto& windows = Resolve<WindowsSystem>();
    if (_eventLocation->State() == EventLocationState::MustMoveBack) {
        windows.OpenWindow<MustMoveToBackLocation>();
    } else if (IsOpened()) {
        windows.CloseWindow(this);
    }
}

// A press that arrives while the window is already closing is dropped, so one visit to the window
// does not request the move twice. The windows are told to close before the move is requested.
void MustMoveToBackLocation::MoveBack() {
    if (IsClosing()) {
        return;
    }
    Resolve<WindowsSystem>().CloseAllWindows();
    _eventLocation->ClickMoveToBackLocation();
}

} // namespace qa
