#pragma once

#include <vector>

#include "engine/object/Arguments.h"
#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/GameSoundType.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/SwipeToClose.h"
#include "game/ui/framework/windows/WindowTabType.h"

namespace qa {

class BaseButton;
class BaseUIAnimation;
class CloseWindowButton;
class GameFlags;
class SceneData;
class WindowTabView;
struct LevelInfoData;

/// A window stands in the scene from the start and is only ever shown and hidden, by `WindowsSystem`. Its body is its
/// child "Window". An override of `Init`, `Open` or `Close` calls its base's.
class BaseWindow : public BaseUIView {
public:
    /// A window with animations is `PlayingAnim` from the start of its opening to the end of its closing.
    QA_NESTED_ENUM(WindowState, Opened, Closed, PlayingAnim);

    static constexpr std::string_view INNER_WINDOW = "Window";

    void Describe(Fields& fields) override;
    void Validate() const override;

    virtual bool IsCanOpen() const { return true; }
    /// Once, while the game first loads and before there is a level. Finds the window's parts and hides it.
    virtual void Init();
    virtual void Open(const Arguments& arguments);
    virtual void SelectTab(WindowTabView& tab);
    /// Also plays, and raises `Closed`, for a window that is closed already.
    virtual void Close();
    /// After every window's `Init`.
    virtual void UpdateLocalization() {}
    /// Each step of play, while it is the current window.
    virtual void Tick(float deltaTime);
    virtual BaseButton* GetTutorialButton(int /*index*/) { return nullptr; }
    /// It was waiting for its turn in the stack, and will not open after all.
    virtual void OnDropped() {}
    /// True for a lasting part of the screen: it comes and goes without a sound, leaves the world open to touches and
    /// stays when all windows are closed.
    virtual bool IsHud() const { return false; }
    /// True for a window about one thing that opens over the others for a moment (a price, a card, a research): it goes
    /// whenever the screen is restored, also from under the stack.
    virtual bool IsSideWindow() const { return false; }

    /// Also while it is closing.
    bool IsOpened() const { return _state != WindowState::Closed; }
    bool IsClosed() const { return _state == WindowState::Closed; }
    bool IsClosing() const { return _closing; }
    void SetState(WindowState state) { _state = state; }

    bool AddToOpenedStack() const { return _addToOpenedStack; }
    bool ToOpenOverStack() const { return _toOpenedOverStack; }
    /// Makes it open at once on top of the others, or else wait its turn in the stack.
    void SetOver(bool isOver);
    bool RenderUiOnly() const { return _renderUiOnly; }
    bool IsShownIn(const LevelInfoData& location) const;

    /// What it will be opened with when its turn in the stack comes.
    const Arguments& LastParametersList() const { return _lastParametersList; }
    void SetParameters(Arguments arguments) { _lastParametersList = std::move(arguments); }

    /// The body; null when it has none.
    RectTransform* WindowRect() const { return _windowRect; }
    CloseWindowButton* CloseButton() const { return _closeButton; }
    WindowTabType SelectedTab() const;

    static void PlaySound(GameSoundType type);

    /// Raised by each of its animations as it ends, or at once when it has none.
    Event<BaseWindow&> Opened;
    Event<BaseWindow&> Closed;

protected:
    /// For a window with pages: the list, if any, that must be at its top before a swipe pulls the window down.
    void SetScrollView(ScrollView* scrollView) { _swipe.SetScrollView(scrollView); }

    Inject<GameFlags> Flags;
    /// In the order of the scene.
    std::vector<Link<WindowTabView>> Tabs;

private:
    void InitAnimations();
    void InitCloseButton();
    void InitTabs();
    void SelectFirstTab();
    void RevealQueuedObjects();
    void HideQueuedObjects();
    RectTransform& Body() const;
    void OnOpened();
    void OnClosed();

    Inject<SceneData> _sceneData;

    bool _addToOpenedStack = true;
    bool _toOpenedOverStack = false;
    bool _ignoreAnimations = false;
    bool _ignoreInitClose = false;
    bool _isVerticalClosing = false;
    bool _renderUiOnly = false;
    bool _opensSilently = false;
    std::vector<Link<Node>> _openObjectsQueue; ///< Revealed one a frame after each opening.
    bool _isShowInAllMainLocation = true;
    bool _isShowInAllEventLocation = true;
    std::vector<int> _isShowInConcreteLocation;

    Arguments _lastParametersList;
    WindowState _state = WindowState::Closed;
    bool _closing = false;
    Link<CloseWindowButton> _closeButton;
    Link<RectTransform> _windowRect;
    Vec2 _openedPosition{0};
    std::vector<Link<BaseUIAnimation>> _windowAnimations;
    SwipeToClose _swipe;
};

} // namespace qa
