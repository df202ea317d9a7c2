#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"

namespace qa {

class Input;
class RectTransform;
class ScrollView;
class WindowsSystem;

/// Lets a finger pull a window's body down, once the window's list, if it has one, is at its top.
class SwipeToClose {
public:
    /// In canvas units. A longer pull closes the window.
    static constexpr float CloseDistance = 100;

    void SetScrollView(ScrollView* scrollView);
    /// Forgets a pull that the window's closing cut short.
    void Reset();
    /// One step. True when the window should close.
    bool CheckVerticalDrag(RectTransform& body, Vec2 openedPosition);

private:
    float ScrollY() const;
    void SetScrolling(bool scrolling);

    Inject<Input> _input;
    Inject<WindowsSystem> _windows;
    Link<ScrollView> _scrollView;
    bool _isDrag = false;
    bool _holdsScrolling = false;
    float _startScrollY = 0;
    float _startTouchY = 0;
};

} // namespace qa
