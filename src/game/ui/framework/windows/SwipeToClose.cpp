#include "game/ui/framework/windows/SwipeToClose.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/input/Input.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

/// A list that is scrolled less than this is at its top.
constexpr float Slack = 1;
/// The share of the way back that a released body covers in a step.
constexpr float ReturnRate = 0.2F;

} // namespace

void SwipeToClose::SetScrollView(ScrollView* scrollView) {
    _scrollView = scrollView;
}

void SwipeToClose::Reset() {
    _isDrag = false;
    SetScrolling(true);
}

bool SwipeToClose::CheckVerticalDrag(RectTransform& body, Vec2 openedPosition) {
    const float touchY = _input->PointerPosition().y;
    const float scrollY = ScrollY();
    if (_input->PointerWentDown() && !_windows->AdIsShowing()) {
        _isDrag = true;
        _startTouchY = touchY;
        _startScrollY = scrollY;
    }
    if (!_isDrag) {
        body.SetAnchoredPosition(Lerp(body.AnchoredPosition(), openedPosition, ReturnRate));
        return false;
    }

    const bool held = _input->IsPointerHeld();
    if (held && scrollY > Slack) {
        _startTouchY = touchY;
    }
    const bool atTop = _startScrollY - scrollY < Slack || scrollY < 0;
    const float pull = atTop ? std::max(_startTouchY - touchY, 0.0F) : 0;
    if (held) {
        if (pull > CloseDistance) {
            SetScrolling(false);
        }
        body.SetAnchoredPosition(openedPosition - Vec2(0, pull));
        return false;
    }

    Reset();
    // The release went unseen if another window was the current one at the time.
    if (pull > CloseDistance && _input->PointerWentUp() && !_input->PointerWasCancelled()) {
        return true;
    }
    body.SetAnchoredPosition(openedPosition);
    return false;
}

float SwipeToClose::ScrollY() const {
    return _scrollView ? _scrollView->Content().AnchoredPosition().y : 0;
}

void SwipeToClose::SetScrolling(bool scrolling) {
    // A sideways list must not come out of this scrolling up and down.
    if (_scrollView && (scrolling ? _holdsScrolling : _scrollView->IsVertical())) {
        _scrollView->SetVertical(scrolling);
        _holdsScrolling = !scrolling;
    }
}

} // namespace qa
