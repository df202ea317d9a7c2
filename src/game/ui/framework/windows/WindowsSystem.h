#pragma once

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/data/ITickableSystem.h"
#include "game/data/types/GameFlag.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class BaseGamePlayElement;
class GameParamFactory;
class LevelSystem;
enum class GamePlayElement : int;

/// Decides which window is shown and which waits, and shows and hides the HUD's elements. Windows are named by their
/// exact class. One opens in one of three ways, as it is authored:
/// - stacked: it takes the main window's place, or waits until the stacked windows before it have closed;
/// - over: at once, on top of whatever is shown (it is moved in front of the stacked windows that are up);
/// - exclusive: after everything else has been closed.
class WindowsSystem : public Object, public ITickableSystem {
public:
    /// Seconds between two stacked windows, during which nothing opens.
    static constexpr float StackPause = 0.25F;

    /// Finds the windows of the scene.
    WindowsSystem();

    void InitWindows();
    void InitGamePlayElements();
    void UpdateLocalization();
    void Tick(float deltaTime) override;

    /// How the level is drawn, or left out behind the windows that cover the screen. `GameInstaller`, which knows the
    /// camera, sets it.
    void SetWorldDrawing(std::function<void(bool)> draw) { _drawWorld = std::move(draw); }
    /// Whether an ad covers the game. `GameInstaller`, which knows the ads, sets it.
    void SetAdShowing(std::function<bool()> isShowing) { _adIsShowing = std::move(isShowing); }
    bool AdIsShowing() const { return _adIsShowing && _adIsShowing(); }

    /// The window, opened or waiting. Null when it is open already, cannot open, is not for this location, or during
    /// the pause between two stacked windows.
    template <class T>
    T* OpenWindow(const Arguments& arguments = {}) {
        return static_cast<T*>(Open(FindForLocation(typeid(T)), arguments));
    }
    /// The same for a window known by its node rather than its class.
    BaseWindow* OpenWindow(BaseWindow& window, const Arguments& arguments = {}) { return Open(&window, arguments); }
    /// Opens the window in place of the stacked one that is shown.
    template <class T>
    void CloseAllAndAddStack(const Arguments& arguments = {}) {
        ReplaceShown(Find(typeid(T)), arguments);
    }

    /// False only for null.
    bool CloseWindow(BaseWindow* window);
    template <class T>
    void CloseWindow() {
        for (T* window : GetWindows<T>()) {
            CloseWindow(window);
        }
    }
    /// Also forgets those that wait, and brings the main window back.
    void CloseAllWindows();
    void CloseOpenedWindow();

    /// Whether a window covers the world, or is about to.
    bool IsWindowOpened() const;
    /// The window that covers the world: the one opened last, else the stacked one shown. Null when none does.
    BaseWindow* CurrentWindow() const;

    /// The one for this location, or else any.
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    T* GetLocationWindow() const {
        return static_cast<T*>(FindForLocation(typeid(T)));
    }
    template <class T>
    std::vector<T*> GetWindows() const {
        std::vector<T*> windows;
        for (BaseWindow* window : _all) {
            if (typeid(*window) == typeid(T)) {
                windows.push_back(static_cast<T*>(window));
            }
        }
        return windows;
    }
    /// In the order of the scene.
    const std::vector<Link<BaseWindow>>& AllWindows() const { return _all; }
    /// The stacked window that is shown, then those that wait.
    const std::vector<Link<BaseWindow>>& WindowsStack() const { return _windowsStack; }

    BaseGamePlayElement* GetGamePlayElement(GamePlayElement kind) const;
    /// Every element of the HUD, shown or not.
    const std::vector<Link<BaseGamePlayElement>>& AllGamePlayElements() const { return _gamePlayElements; }
    std::vector<BaseGamePlayElement*> GetGamePlayElements(GamePlayElement kind) const;
    /// A kind is shown whatever its unlock rules say. `None` asks every element that is not always visible to apply
    /// them.
    void SetGamePlayElementActive(GamePlayElement kind, bool value);

    /// `OpenWindow` has opened it at once; not raised for one that had to wait.
    Event<BaseWindow&> WindowOpenedEvent;
    /// `CloseWindow` has begun to close it; not raised when a window closes itself.
    Event<BaseWindow&> WindowClosedEvent;

private:
    BaseWindow* Find(const std::type_info& type) const;
    BaseWindow* FindForLocation(const std::type_info& type) const;
    bool IsGoodWindowForLevel(const BaseWindow& window) const;

    BaseWindow* Open(BaseWindow* window, const Arguments& arguments);
    /// Puts an over window in front of the stacked windows that are up.
    void RaiseOverShown(BaseWindow& window);
    void Show(BaseWindow& window, const Arguments& arguments);
    void StartStack(BaseWindow& window, const Arguments& arguments);
    void Enqueue(BaseWindow& window, const Arguments& arguments);
    void ReplaceShown(BaseWindow* window, const Arguments& arguments);
    void OpenNextWindow();
    void OpenFromStack();
    void OnCloseButtonPressed(BaseWindow& window);

    void HideMainWindow();
    void RestoreMainWindow();
    /// Closes the side windows and brings back the world and the main window.
    void RestoreScreen();
    void SetWorldDrawn(bool drawn);

    void UpdateLevel();
    void OnFlagSet(GameFlag flag);

    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<LevelSystem> _levels;
    Inject<SceneData> _sceneData;

    std::function<void(bool)> _drawWorld;
    std::function<bool()> _adIsShowing;
    std::vector<Link<BaseWindow>> _all;
    std::vector<Link<BaseWindow>> _windowsStack;
    std::vector<Link<BaseGamePlayElement>> _gamePlayElements;
    Link<BaseWindow> _openedWindow;
    bool _allowedOpenWindows = true;
};

} // namespace qa
