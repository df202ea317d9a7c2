/*
 * Takes one window through opening and closing. Init finds the body, the animations, the close
 * button and the tabs; Open and Close then start the animations, whose callbacks OnOpened and
 * OnClosed finish the change. The node stays active until OnClosed, so a closing window still
 * counts as opened. Without animations both callbacks run inside Open and Close themselves. Tick
 * feeds the swipe, which can end in Close as well.
 */
#include "game/ui/framework/windows/BaseWindow.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/SceneData.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/save/LevelInfoData.h"
#include "game/ui/framework/animations/ScaleGuiAnim.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowBack.h"
#include "game/ui/framework/windows/WindowTabView.h"

namespace qa {

QA_COMPONENT(BaseWindow);

namespace {

// Looks only at direct children and takes the first with the right name.
RectTransform* FindBody(const Node& window) {
    for (const std::unique_ptr<Node>& child : window.Children()) {
        if (child->Name() == BaseWindow::INNER_WINDOW) {
            return child->Get<RectTransform>();
        }
    }
    return nullptr;
}

} // namespace

void BaseWindow::Describe(Fields& fields) {
    fields("addToOpenedStack", _addToOpenedStack);
    fields("toOpenedOverStack", _toOpenedOverStack);
    fields("ignoreAnimations", _ignoreAnimations);
    fields("ignoreInitClose", _ignoreInitClose);
    fields("isVerticalClosing", _isVerticalClosing);
    fields("renderUiOnly", _renderUiOnly);
    fields("opensSilently", _opensSilently);
    fields("openObjectsQueue", _openObjectsQueue);
    fields("isShowInAllMainLocation", _isShowInAllMainLocation);
    fields("isShowInAllEventLocation", _isShowInAllEventLocation);
    fields("isShowInConcreteLocation", _isShowInConcreteLocation);
}

void BaseWindow::Validate() const {
    BaseUIView::Validate();
    // Body() would otherwise fall back to the window's own rectangle, and the swipe would drag the
    // whole window.
    if (_isVerticalClosing && FindBody(GetNode()) == nullptr) {
        throw ContentError(Source(), "a window that is swiped shut needs a widget \"Window\" as its child");
    }
}

void BaseWindow::Init() {
    _state = WindowState::Closed;
    _windowRect = FindBody(GetNode());
    // Open and the swipe both bring the body back to this position, so it is read before anything
    // moves it.
    _openedPosition = Body().AnchoredPosition();
    _swipe.SetScrollView(GetNode().FindInChildren<ScrollView>(Inactive::Include));
    if (!_ignoreAnimations) {
        InitAnimations();
    }
    InitCloseButton();
    // With this flag the node stays visible, yet the state is Closed, so a later Open through
    // WindowsSystem is not refused.
    if (!_ignoreInitClose) {
        GetNode().SetActive(false);
    }
    InitTabs();
    HideQueuedObjects();
}

void BaseWindow::InitAnimations() {
    const std::vector<BaseUIAnimation*> authored = GetNode().FindAllInChildren<BaseUIAnimation>();
    _windowAnimations.assign(authored.begin(), authored.end());
    // This holds for an empty list too. An accompaniment gets no callback, so a window with
    // nothing else would never report the end of its opening or closing; the added animation does
    // that.
    if (std::ranges::all_of(authored, &BaseUIAnimation::IsAccompaniment)) {
        const auto* sceneDefault = _sceneData->GetNode().FindInChildren<ScaleGuiAnim>();
        _windowAnimations.emplace_back(&GetNode().Add<ScaleGuiAnim>().CopyFrom(sceneDefault));
    }
    for (BaseUIAnimation* animation : _windowAnimations) {
        animation->Init();
    }
}

void BaseWindow::InitCloseButton() {
    _closeButton = GetNode().FindInChildren<CloseWindowButton>(Inactive::Include);
    if (!_closeButton) {
        // Without a close button the WindowBack is left without a callback as well, as it has
        // nothing to click.
        return;
    }
    _closeButton->SetCallback({this, &BaseWindow::Close});
    if (auto* back = GetNode().FindInChildren<WindowBack>(Inactive::Include)) {
        back->Init(*_closeButton);
    }
}

void BaseWindow::InitTabs() {
    for (WindowTabView* tab : GetNode().FindAllInChildren<WindowTabView>(Inactive::Include)) {
        tab->Init();
        Tabs.emplace_back(tab);
    }
    SelectFirstTab();
}

void BaseWindow::Open(const Arguments& /*arguments*/) {
    // Stored parameters serve one opening. A caller that passes them by reference would see its
    // arguments emptied here.
    _lastParametersList = {};
    _swipe.Reset();
    Body().SetAnchoredPosition(_openedPosition);
    _state = WindowState::Opened;
    _closing = false;
    SelectFirstTab();
    GetNode().SetActive(true);
    if (_windowAnimations.empty()) {
        OnOpened();
    } else {
        // OnOpened does not set the state back, so it stays PlayingAnim until OnClosed; test
        // IsOpened rather than compare with Opened.
        _state = WindowState::PlayingAnim;
        const Delegate<> onOpened(this, &BaseWindow::OnOpened);
        for (BaseUIAnimation* animation : _windowAnimations) {
            // With two main animations and one accompaniment, Opened is raised twice.
            animation->PlayOpenAnimation(_windowRect, animation->IsAccompaniment() ? nullptr : onOpened);
        }
    }
    if (!IsHud() && !_opensSilently) {
        PlaySound(GameSoundType::Window);
    }
    RevealQueuedObjects();
}

void BaseWindow::Close() {
    // Tested before the state changes, so closing a window that is already closed makes no sound.
    if (!IsHud() && IsOpened()) {
        PlaySound(GameSoundType::Window);
    }
    if (_windowAnimations.empty()) {
        OnClosed();
        return;
    }
    _state = WindowState::PlayingAnim;
    _closing = true;
    const Delegate<> onClosed(this, &BaseWindow::OnClosed);
    for (BaseUIAnimation* animation : _windowAnimations) {
        animation->PlayCloseAnimation(_windowRect, animation->IsAccompaniment() ? nullptr : onClosed);
    }
}

void BaseWindow::OnOpened() {
    Opened(*this);
}

void BaseWindow::OnClosed() {
    GetNode().SetActive(false);
    HideQueuedObjects();
    // The state is settled before Closed is raised, so a handler sees a closed window and may open
    // it again.
    _state = WindowState::Closed;
    _closing = false;
    Closed(*this);
}

void BaseWindow::Tick(float /*deltaTime*/) {
    // Without the test of _closing, a swipe during the closing animation would start the closing
    // over again.
    const bool swipes = _isVerticalClosing && !_closing && !Flags->Has(GameFlag::TutorialRunning);
    if (swipes && _swipe.CheckVerticalDrag(Body(), _openedPosition)) {
        Close();
    }
}

void BaseWindow::SelectTab(WindowTabView& tab) {
    // A tab of another window is ignored, and the present selection stays.
    if (std::ranges::find(Tabs, &tab, &Link<WindowTabView>::Get) == Tabs.end()) {
        return;
    }
    for (WindowTabView* other : Tabs) {
        other->Select(other == &tab);
    }
}

void BaseWindow::SelectFirstTab() {
    if (!Tabs.empty()) {
        SelectTab(*Tabs.front());
    }
}

WindowTabType BaseWindow::SelectedTab() const {
    const auto selected = std::ranges::find_if(Tabs, [](const WindowTabView* tab) { return tab->IsSelected(); });
    return selected != Tabs.end() ? (*selected)->Type() : WindowTabType::None;
}

void BaseWindow::SetOver(bool isOver) {
    _addToOpenedStack = !isOver;
    _toOpenedOverStack = isOver;
}

bool BaseWindow::IsShownIn(const LevelInfoData& location) const {
    // A location of type None accepts every window. Otherwise one match is enough: with both flags
    // off and a list of 3, the window is shown in location 3 alone.
    return location.Type == LevelType::None || (location.Type == LevelType::Main && _isShowInAllMainLocation) ||
           (location.Type == LevelType::LongTimeEvent && _isShowInAllEventLocation) ||
           std::ranges::count(_isShowInConcreteLocation, location.Id) > 0;
}

void BaseWindow::PlaySound(GameSoundType type) {
    Resolve<SoundEvents>().SoundEvent(type);
}

void BaseWindow::RevealQueuedObjects() {
    int frames = 0;
    for (Node* node : _openObjectsQueue) {
        // The counter is raised before use, so three nodes get 1, 2 and 3.
        InvokeSystem::NextFrame({node, [node] { node->SetActive(true); }}, ++frames);
    }
}

void BaseWindow::HideQueuedObjects() {
    for (Node* node : _openObjectsQueue) {
        node->SetActive(false);
    }
}

// Lets the swipe and Open work on a window without a body; the animations get _windowRect itself,
// which may be null.
RectTransform& BaseWindow::Body() const {
    return _windowRect ? *_windowRect : GetRectTransform();
}

} // namespace qa
