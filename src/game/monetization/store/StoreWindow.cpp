/*
 * Runs the shop window: a scrolled list of groups, the tabs that lead to them and a ticket
 * counter. Repaint redraws the groups and hides the empty ones with their tabs, so a scroll can
 * only be aimed at a group that has something to show. FocusOnElement starts a routine that waits
 * for the layout, moves the list and shakes the group. The tapped id, its resting position and the
 * routine's id are shared with GroupInView, which keeps the tapped tab lit meanwhile. Tick works
 * out the lit tab again on each call.
 */
#include "game/monetization/store/StoreWindow.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/animation/NodeTweens.h"
#include "engine/animation/UiTweens.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParam.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/store/BaseOffer.h"
#include "game/monetization/store/SliderContent.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindowGroup.h"
#include "game/monetization/timeoffers/TimeOffersPanels.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(StoreWindow);

namespace {

/// Room left above a group that is scrolled to.
constexpr float FocusMargin = 25;
/// Close enough not to scroll.
constexpr float FocusTolerance = 50;
constexpr float FocusSeconds = 0.5F;
constexpr float ShakeSeconds = 0.3F;
constexpr Shake FocusShake{.strength = 0.05F, .vibrato = 10, .randomness = 90};
/// A group is in view once its top has come this far down the view; at the end of the list, the further mark.
constexpr float InViewLine = 0.3F;
constexpr float InViewLineAtEnd = 0.6F;
/// The child of a tab that shows it is the one in view.
constexpr std::string_view TabMarker = "Selected";

} // namespace

void StoreWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("title", _title);
    fields("ticketsText", _ticketsText);
    fields.Required("rect", _rect);
    fields("navButton", _navButtons);
    fields("group", _groups);
}

void StoreWindow::Validate() const {
    BaseWindow::Validate();
    // `GetGroups` and the buttons find a group by its id.
    std::set<StoreGroupId> groups;
    for (const Link<StoreWindowGroup>& group : _groups) {
        // The second part of insert's result is false when the id is already in the set, which
        // makes a duplicate a content error.
        if (!groups.insert(group->GetStoreGroupId()).second) {
            throw ContentError(Source(), fmt::format("two groups are {}", EnumName(group->GetStoreGroupId())));
        }
    }
    std::set<StoreGroupId> buttons;
    for (const Link<WindowNavigationButton>& button : _navButtons) {
        if (!buttons.insert(button->GetStoreGroupId()).second) {
            throw ContentError(Source(), fmt::format("two buttons lead to {}", EnumName(button->GetStoreGroupId())));
        }
    }
}

void StoreWindow::Init() {
    // A carousel passes its drags on, so that the list still scrolls under it.
    for (SliderContent* slider : GetNode().FindAllInChildren<SliderContent>(Inactive::Include)) {
        slider->SetParrentContent(*_rect);
    }
    BaseWindow::Init();
    // Without a ticket parameter there is nothing to listen to, and the counter shows 0.
    if (GameParam* tickets = _params->GetParam<GameSystem>(GameParamType::AdTickets)) {
        tickets->UpdatedEvent += {this, &StoreWindow::UpdateTickets};
    }
    // The event reports only later changes, so the first value is drawn by hand.
    UpdateTickets();
    for (TimeOffersStorePanel* panel : GetNode().FindAllInChildren<TimeOffersStorePanel>(Inactive::Include)) {
        panel->Init(*this);
    }
    for (const Link<WindowNavigationButton>& button : _navButtons) {
        button->OnPressed += {this, &StoreWindow::FocusOnElement};
    }
}

void StoreWindow::UpdateTickets() {
    if (_ticketsText) {
        const GameParam* tickets = _params->GetParam<GameSystem>(GameParamType::AdTickets);
        _ticketsText->SetText("<sprite name=Tickets>" + PrettyPrint::ToFormattedString(tickets ? tickets->Value() : 0));
    }
}

void StoreWindow::UpdateLocalization() {
    if (_title) {
        _title->SetText(PrettyPrint::ToLocalized("STORE_WINDOW_TITLE"));
    }
    for (const Link<StoreWindowGroup>& group : _groups) {
        group->UpdateLocalization();
    }
    BaseWindow::UpdateLocalization();
}

// Clears what the last visit left, a running scroll, the offset and the tapped tab, before
// anything is drawn. Repaint must come before the focus, because FocusOnElement turns down a group
// that is still hidden.
void StoreWindow::Open(const Arguments& arguments) {
    StopFocus();
    RectTransform& content = _rect->Content();
    content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
    _rect->StopMovement();
    _tapped.reset();
    Repaint();
    // The group is optional. Its scroll is asked for a frame later, once the base window's Open
    // below has run.
    if (const std::optional<StoreGroupId> group = arguments.Get<StoreGroupId>(0)) {
        InvokeSystem::NextFrame({this, [this, id = *group] { FocusOnElement(id); }});
    }
    BaseWindow::Open(arguments);
    MarkTabs();
}

// The scroll is stopped first, so that neither the routine nor its tween goes on moving the list
// of a closed window.
void StoreWindow::Close() {
    StopFocus();
    BaseWindow::Close();
}

void StoreWindow::Repaint() {
    for (const Link<StoreWindowGroup>& group : _groups) {
        const auto button = std::ranges::find_if(_navButtons, [&](const Link<WindowNavigationButton>& nav) {
            return nav->GetStoreGroupId() == group->GetStoreGroupId();
        });
        // Redraw also takes the count that is read next, so the two can't change places.
        group->Redraw();
        const bool shown = group->CountElementsInGroup() > 0;
        // A group may have no tab; where there is one, it is shown and hidden together with its
        // group.
        if (button != _navButtons.end()) {
            (*button)->GetNode().SetActive(shown);
        }
        group->GetNode().SetActive(shown);
    }
}

void StoreWindow::RepaintNextFrame() {
    // The buyer hears of a purchase before its rewards are granted.
    InvokeSystem::NextFrame({&Resolve<WindowsSystem>(), [] {
                                 for (StoreWindow* window : Resolve<WindowsSystem>().GetWindows<StoreWindow>()) {
                                     window->Repaint();
                                 }
                             }});
}

// Redraws the cards and the group's count, but leaves the group and its tab shown or hidden as
// they were; that takes a Repaint.
void StoreWindow::UpdateHardOffers() {
    if (StoreWindowGroup* group = GetGroups(StoreGroupId::HardGroup)) {
        group->Redraw();
    }
}

StoreWindowGroup* StoreWindow::GetGroups(StoreGroupId id) const {
    for (const Link<StoreWindowGroup>& group : _groups) {
        if (group->GetStoreGroupId() == id) {
            return group.Get();
        }
    }
    return nullptr;
}

StoreOffer* StoreWindow::GetFirstBoxOffer() const {
    const StoreWindowGroup* group = GetGroups(StoreGroupId::BoxGroup);
    if (group == nullptr || group->Offers().empty()) {
        return nullptr;
    }
    // Gives null when the first card is another kind of BaseOffer.
    return dynamic_cast<StoreOffer*>(group->Offers().front().Get());
}

BaseButton* StoreWindow::GetTutorialButton(int /*index*/) {
    StoreOffer* offer = GetFirstBoxOffer();
    return offer != nullptr ? &offer->GetButton() : nullptr;
}

void StoreWindow::Tick(float deltaTime) {
    for (const Link<StoreWindowGroup>& group : _groups) {
        group->Tick(deltaTime);
    }
    MarkTabs();
    BaseWindow::Tick(deltaTime);
}

// Finds the last shown group with a tab whose top has passed a line across the view. With the list
// at 400 and a view 1000 high the line is at 700, so of tops at 0, 650 and 900 the second wins; at
// the end of the list the line is at 1000 and the third wins. This relies on the groups being
// listed from top to bottom.
std::optional<StoreGroupId> StoreWindow::GroupInView() const {
    const float position = _rect->Content().AnchoredPosition().y;
    // A tapped tab wins while its routine or move runs, and afterwards while the list rests within
    // one unit of where the tap left it.
    if (_tapped && (_focus != 0 || _focusMove.IsRunning() || std::abs(position - _tappedPosition) < 1)) {
        return _tapped;
    }
    const float viewHeight = RectTransform::Require(*_rect).Size().y;
    const bool atEnd = position >= _rect->Range().max.y - 1;
    const float line = position + viewHeight * (atEnd ? InViewLineAtEnd : InViewLine);
    std::optional<StoreGroupId> inView;
    for (const Link<StoreWindowGroup>& group : _groups) {
        const bool hasTab = std::ranges::any_of(_navButtons, [&](const Link<WindowNavigationButton>& nav) {
            return nav->GetStoreGroupId() == group->GetStoreGroupId();
        });
        // The first shown group with a tab is taken wherever it stands, so the result is empty
        // only when no such group exists.
        if (hasTab && group->GetNode().IsActiveSelf() && (!inView || TopPositionOf(*group) <= line)) {
            inView = group->GetStoreGroupId();
        }
    }
    return inView;
}

void StoreWindow::MarkTabs() {
    const std::optional<StoreGroupId> inView = GroupInView();
    // Once another group has come into view the tap is forgotten, and the position alone decides.
    if (_tapped && inView != _tapped) {
        _tapped.reset();
    }
    for (const Link<WindowNavigationButton>& button : _navButtons) {
        if (Node* marker = button->GetNode().Find(TabMarker)) {
            // An empty result equals no id, so every marker is then off.
            marker->SetActive(inView == button->GetStoreGroupId());
        }
    }
}

// An unknown or hidden group is turned down before StopFocus, so a scroll already under way goes
// on.
void StoreWindow::FocusOnElement(StoreGroupId id) {
    StoreWindowGroup* group = GetGroups(id);
    if (group == nullptr || !group->GetNode().IsActiveSelf()) {
        return;
    }
    StopFocus();
    _tapped = id;
    // Focus waits before it does anything else, so the id is stored here before the routine can
    // set it back to 0.
    _focus = StartRoutine(Focus(group));
}

void StoreWindow::StopFocus() {
    if (_focus != 0) {
        // The id is cleared as it is handed over, so a second call finds no routine to stop.
        StopRoutine(std::exchange(_focus, 0));
    }
    _focusMove.Kill();
}

// Measures in world space and converts to the content's own units. Content 2 high in the world and
// 2000 in its own units gives a scale of 1000, so a group whose top is 0.5 lower stands at 500.
// Content without height uses a scale of 1 to avoid dividing by zero.
float StoreWindow::TopPositionOf(const StoreWindowGroup& group) const {
    const RectTransform& content = _rect->Content();
    const Rect contentRect = content.WorldRect();
    const Rect groupRect = RectTransform::Require(group).WorldRect();
    const float worldHeight = contentRect.max.y - contentRect.min.y;
    const float scale = worldHeight > 0 ? content.Size().y / worldHeight : 1;
    return (contentRect.max.y - groupRect.max.y) * scale;
}

// With a range of 0 to 1200, a top at 500 gives 475, a top at 0 gives -25 and is held at 0, and a
// top at 1500 is held at 1200.
float StoreWindow::ScrollPositionOf(const StoreWindowGroup& group) const {
    // A group near the end can only come as far as the end of the list allows.
    return std::clamp(TopPositionOf(group) - FocusMargin, _rect->Range().min.y, _rect->Range().max.y);
}

Routine StoreWindow::Focus(StoreWindowGroup* group) {
    // The group may be destroyed during the waits below, so it is held by a handle and checked
    // after them.
    Handle<StoreWindowGroup> target(group);
    // The groups have been shown or hidden this frame, and are placed at its end.
    co_await Wait::EndOfFrame();
    if (!target) {
        _focus = 0;
        co_return;
    }
    RectTransform& content = _rect->Content();
    const float position = ScrollPositionOf(*target);
    // Its tab stays lit where the move leaves the list, or where it stands when no move is needed.
    _tappedPosition =
        std::abs(position - content.AnchoredPosition().y) >= FocusTolerance ? position : content.AnchoredPosition().y;
    // A target of 475 seen from 440 is only 35 away, so the list stays put and the group is just
    // shaken.
    if (std::abs(position - content.AnchoredPosition().y) >= FocusTolerance) {
        _rect->StopMovement();
        _focusMove = TweenAnchoredPosition(content, Axis::Y, position, FocusSeconds).Eased(Ease::OutQuad).Unscaled();
        // One move, after which the finger has the list to itself again.
        while (_focusMove.IsRunning()) {
            co_await Wait::NextFrame();
        }
    }
    // Checked again, because the move above took many frames.
    if (target) {
        Node& node = target->GetNode();
        // The shake ends by setting the scale to exactly 1, so none of it is left on the group.
        _focusShake =
            TweenShakeScale(node, ShakeSeconds, FocusShake).Unscaled().OnComplete({&node, [&node] {
                                                                                       node.SetLocalScale(Vec3(1));
                                                                                   }});
    }
    // From here on the tapped tab holds by the list's position alone.
    _focus = 0;
}

} // namespace qa
