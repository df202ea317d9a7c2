/*
 * Decides which window is shown, which ones wait and when the main window comes back. Open shows a
 * window at once or adds it to _windowsStack, which works as a queue: the front has its turn, and
 * the others wait with their arguments. _openedWindow is the one that gets ticks. When a window
 * closes, OnCloseButtonPressed takes it off the stack and either starts the next after a pause or
 * restores the main window. During that pause _allowedOpenWindows is false and Open refuses
 * everything.
 */
#include "game/ui/framework/windows/WindowsSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/ui/framework/hud/CurrencyWindow.h"
#include "game/ui/framework/hud/MainWindow.h"

namespace qa {

namespace {

// IsOpened stays true while a window closes, so a window that is on its way out has to be ruled
// out separately.
bool IsStaying(const BaseWindow& window) {
    return window.IsOpened() && !window.IsClosing();
}

} // namespace

WindowsSystem::WindowsSystem() {
    const std::vector<BaseWindow*> windows = _sceneData->UI().FindAllInChildren<BaseWindow>(Inactive::Include);
    _all.assign(windows.begin(), windows.end());
}

void WindowsSystem::InitWindows() {
    _params->GetParam<GameSystem>(GameParamType::Level)->UpdatedEvent += {this, &WindowsSystem::UpdateLevel};
    _flags->OnFlagSet += {this, &WindowsSystem::OnFlagSet};
    for (BaseWindow* window : _all) {
        window->Init();
    }
}

void WindowsSystem::Tick(float deltaTime) {
    if (_openedWindow) {
        _openedWindow->Tick(deltaTime);
    }
}

bool WindowsSystem::IsWindowOpened() const {
    // The stack counts too, so the answer stays true during the pause between two stacked windows.
    return (_openedWindow && _openedWindow->IsOpened() && !_openedWindow->IsHud()) || !_windowsStack.empty();
}

BaseWindow* WindowsSystem::CurrentWindow() const {
    if (_openedWindow && _openedWindow->IsOpened() && !_openedWindow->IsHud()) {
        return _openedWindow;
    }
    return _windowsStack.empty() ? nullptr : _windowsStack.front().Get();
}

BaseWindow* WindowsSystem::Find(const std::type_info& type) const {
    if (BaseWindow* window = FindForLocation(type)) {
        return window;
    }
    // Falls back to a window that does not suit the location. The type must match exactly: a
    // derived window is not found by its base.
    const auto found = std::ranges::find_if(_all, [&](const BaseWindow* window) { return typeid(*window) == type; });
    return found != _all.end() ? found->Get() : nullptr;
}

BaseWindow* WindowsSystem::FindForLocation(const std::type_info& type) const {
    const auto found = std::ranges::find_if(
        _all, [&](const BaseWindow* window) { return typeid(*window) == type && IsGoodWindowForLevel(*window); });
    return found != _all.end() ? found->Get() : nullptr;
}

bool WindowsSystem::IsGoodWindowForLevel(const BaseWindow& window) const {
    return window.IsShownIn(_levels->CurrentLocation());
}

BaseWindow* WindowsSystem::Open(BaseWindow* window, const Arguments& arguments) {
    // A window still playing its closing animation counts as opened, so it is refused until that
    // ends.
    if (!_allowedOpenWindows || window == nullptr || !window->IsCanOpen() || window->IsOpened()) {
        return nullptr;
    }
    if (!window->AddToOpenedStack()) {
        // A window with neither flag clears the screen first; an over window leaves the stack as
        // it is.
        if (!window->ToOpenOverStack()) {
            CloseAllWindows();
        } else if (!window->IsHud()) {
            RaiseOverShown(*window);
        }
        Show(*window, arguments);
    } else if (_windowsStack.empty()) {
        StartStack(*window, arguments);
    } else {
        // Returns the window although it may only be waiting, and raises no WindowOpenedEvent for
        // it.
        Enqueue(*window, arguments);
        return window;
    }
    WindowOpenedEvent(*window);
    return window;
}

void WindowsSystem::RaiseOverShown(BaseWindow& window) {
    // The scene draws later siblings in front, and the layout orders the windows for their usual meetings; a window
    // that opens over a stacked one must still be seen, and touched, in front of it. Over windows keep their order
    // among themselves (the tutorial's tip stays on top).
    Node& node = window.GetNode();
    int front = node.SiblingIndex();
    for (BaseWindow* shown : _windowsStack) {
        if (shown != &window && IsStaying(*shown) && shown->GetNode().Parent() == node.Parent()) {
            front = std::max(front, shown->GetNode().SiblingIndex());
        }
    }
    // An index of 3 with shown windows at 5 and 7 becomes 7; an index of 9 stays 9.
    node.SetSiblingIndex(front);
}

void WindowsSystem::Show(BaseWindow& window, const Arguments& arguments) {
    // A piece of the HUD may open while a dialog is up, which still needs its ticks and still covers the world.
    const bool underDialog = window.IsHud() && _openedWindow && !_openedWindow->IsHud() && IsStaying(*_openedWindow);
    if (!underDialog) {
        _openedWindow = &window;
    }
    // Hooked up before the opening, so that a close from within Open is noticed too.
    window.Closed.AddOnce({this, &WindowsSystem::OnCloseButtonPressed});
    window.Open(arguments);
}

void WindowsSystem::StartStack(BaseWindow& window, const Arguments& arguments) {
    // Must come before HideMainWindow: if the main window closes at once, its Closed handler would
    // find an empty stack and open it again.
    _windowsStack.emplace_back(&window);
    HideMainWindow();
    if (window.RenderUiOnly()) {
        SetWorldDrawn(false);
    }
    Show(window, arguments);
}

void WindowsSystem::Enqueue(BaseWindow& window, const Arguments& arguments) {
    HideMainWindow();
    // A window that is already queued keeps both its place and its first arguments.
    if (std::ranges::count(_windowsStack, &window, &Link<BaseWindow>::Get) == 0) {
        window.SetParameters(arguments);
        _windowsStack.emplace_back(&window);
    }
    if (_windowsStack.front()->IsClosed()) {
        OpenFromStack();
    }
}

void WindowsSystem::ReplaceShown(BaseWindow* window, const Arguments& arguments) {
    if (window == nullptr) {
        return;
    }
    if (_windowsStack.empty()) {
        StartStack(*window, arguments);
        return;
    }
    BaseWindow& replaced = *_windowsStack.front();
    // The new window is at the front before the old one closes, so the close handler does not find
    // an empty stack and bring back the main window. The others keep their order: A, B, C with C
    // as the replacement becomes C, B.
    _windowsStack.erase(_windowsStack.begin());
    std::erase(_windowsStack, window);
    _windowsStack.emplace(_windowsStack.begin(), window);
    if (&replaced != window && replaced.IsOpened()) {
        replaced.Close();
    }
    Show(*window, arguments);
    RestoreScreen();
}

void WindowsSystem::OpenNextWindow() {
    if (!_windowsStack.empty()) {
        // Keeps other windows from getting in ahead of the queue during the pause.
        _allowedOpenWindows = false;
        InvokeSystem::StartInvoke({this, &WindowsSystem::OpenFromStack}, StackPause);
    }
}

void WindowsSystem::OpenFromStack() {
    _allowedOpenWindows = true;
    // Enqueue and UpdateLevel call this directly, so a delayed call may still be pending.
    InvokeSystem::CancelInvoke({this, &WindowsSystem::OpenFromStack}, true);
    // The first may be shown already: when it was an over window that closed, or when the stack was cleared and
    // started anew during the pause. Opening it again would lose its arguments.
    if (!_windowsStack.empty() && _windowsStack.front()->IsClosed()) {
        BaseWindow& next = *_windowsStack.front();
        // A copy, since opening clears them.
        Show(next, Arguments(next.LastParametersList()));
    }
}

bool WindowsSystem::CloseWindow(BaseWindow* window) {
    if (window == nullptr) {
        return false;
    }
    if (window->IsOpened()) {
        window->Close();
        // An animated window is still closing at this point, but it gets no more ticks from here.
        if (_openedWindow == window) {
            _openedWindow = nullptr;
        }
        WindowClosedEvent(*window);
        // The Closed handler does this too, but it may have been removed, or may run only when the
        // animation ends.
        std::erase(_windowsStack, window);
        OpenNextWindow();
    }
    return true;
}

void WindowsSystem::CloseOpenedWindow() {
    if (!IsWindowOpened()) {
        return;
    }
    if (!_openedWindow || _openedWindow->IsClosed() || _openedWindow->IsHud()) {
        // The front exists here: IsWindowOpened was true, and without an open dialog as the
        // current window that can only be due to the stack.
        _openedWindow = _windowsStack.front();
    }
    _openedWindow->Close();
}

void WindowsSystem::CloseAllWindows() {
    if (_openedWindow && !_openedWindow->IsHud()) {
        // Left in place, the handler could bring back the main window or start the next one while
        // the rest are being cleared.
        _openedWindow->Closed -= {this, &WindowsSystem::OnCloseButtonPressed};
        CloseWindow(_openedWindow);
    }
    _openedWindow = nullptr;
    while (!_windowsStack.empty()) {
        BaseWindow* window = _windowsStack.back();
        // Read before CloseWindow, after which a window that was shown may be closed as well. Only
        // one that never had its turn gets OnDropped.
        const bool waiting = window->IsClosed();
        CloseWindow(window);
        // CloseWindow leaves a closed window in the stack, so without this line the loop would not
        // end for one that was waiting.
        std::erase(_windowsStack, window);
        if (waiting) {
            window->OnDropped();
        }
    }
    RestoreScreen();
    // CloseWindow may have started the pause through OpenNextWindow. Lifting the ban lets Open
    // show its window right after this call, and a late OpenFromStack opens the front only if it
    // is closed.
    _allowedOpenWindows = true;
}

void WindowsSystem::OnCloseButtonPressed(BaseWindow& window) {
    window.Closed -= {this, &WindowsSystem::OnCloseButtonPressed};
    if (window.RenderUiOnly()) {
        SetWorldDrawn(true);
    }
    std::erase(_windowsStack, &window);
    // What opened while this window was fading stays the current one.
    if (!_openedWindow || _openedWindow->IsHud() || !IsStaying(*_openedWindow)) {
        _openedWindow = _windowsStack.empty() ? nullptr : _windowsStack.front().Get();
    }
    if (_windowsStack.empty()) {
        OpenWindow<MainWindow>();
        RestoreMainWindow();
    } else if (_windowsStack.front()->IsClosed()) {
        OpenNextWindow();
    }
}

void WindowsSystem::HideMainWindow() {
    for (MainWindow* main : GetWindows<MainWindow>()) {
        // Skips a main window that is already closing, whose animation would start again.
        if (IsStaying(*main)) {
            main->Close();
        }
    }
}

void WindowsSystem::RestoreMainWindow() {
    auto* main = GetWindow<MainWindow>();
    // Open in this class would refuse a main window that is still closing, so it is opened
    // directly here.
    if (main != nullptr && !IsStaying(*main)) {
        main->Open({});
    }
}

void WindowsSystem::RestoreScreen() {
    for (BaseWindow* window : _all) {
        // Side windows can be open without being in the stack, so the search covers all windows.
        if (IsStaying(*window) && window->IsSideWindow()) {
            window->Close();
        }
    }
    SetWorldDrawn(true);
    RestoreMainWindow();
}

void WindowsSystem::SetWorldDrawn(bool drawn) {
    if (_drawWorld) {
        _drawWorld(drawn);
    }
}

void WindowsSystem::UpdateLevel() {
    // The old level took the delayed call with it.
    if (!_allowedOpenWindows) {
        OpenFromStack();
    }
    // Gathered before the first is closed, since handlers of Closed can open and close windows
    // during the loop.
    std::vector<BaseWindow*> unsuited;
    std::ranges::copy_if(_all, std::back_inserter(unsuited), [&](const BaseWindow* window) {
        return window->IsOpened() && !IsGoodWindowForLevel(*window);
    });
    for (BaseWindow* window : unsuited) {
        window->Close();
        Log::Info("Close {}", TypeName(typeid(*window)));
        // Several windows can share a type, one for each kind of location; the one that suits the
        // new location takes over, without passing through the stack.
        if (BaseWindow* replacement = FindForLocation(typeid(*window))) {
            replacement->Open({});
        }
    }
    // A HUD that stays open across the move still answers to the rules of the new location.
    if (auto* main = GetWindow<MainWindow>();
        main != nullptr && main->IsOpened() && !_flags->Has(GameFlag::TutorialRunning)) {
        SetGamePlayElementActive(GamePlayElement::None, true);
    }
    OpenWindow<MainWindow>();
    // The counters stay open from one location to the next, and the next may count in another coin.
    if (auto* currency = GetWindow<CurrencyWindow>(); currency != nullptr && currency->IsOpened()) {
        currency->UpdateCurrency();
    }
    OpenWindow<CurrencyWindow>();
}

} // namespace qa
