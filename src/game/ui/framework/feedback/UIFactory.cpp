/*
 * Builds the pools on construction, gathers the HUD's badges and timers in `Init`, then redraws
 * badges and stacks toasts on request. Badge redraws come from direct callers, from the flag that
 * ends the tutorial and from changes of the token value. A toast goes from `SpawnMessage` into
 * `_messages`, and its own finish event sends it to `RemoveMessage`. Until `Init` has run the
 * lists are empty, and lookups of badges and timers give null.
 */
#include "game/ui/framework/feedback/UIFactory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/Strings.h"
#include "game/core/SceneData.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Prefabs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/ui/framework/feedback/IRoomInfoItems.h"
#include "game/ui/framework/feedback/MessageUI.h"
#include "game/ui/framework/feedback/PoofFx.h"
#include "game/ui/framework/feedback/ProgressBarView.h"
#include "game/ui/framework/feedback/ResourceBubbleUI.h"
#include "game/ui/framework/feedback/TextFxView.h"
#include "game/ui/framework/hud/OrderCounts.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/ui/framework/hud/TimerUI.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

constexpr int SmallPool = 10;
constexpr int LargePool = 20;

// Turns a missing prefab into an exception that names the type, so construction fails at once and
// no pool is built on a null reference.
template <class T>
T& PrefabOf() {
    T* prefab = Resolve<Prefabs>().LoadPrefab<T>();
    if (prefab == nullptr) {
        throw std::runtime_error("There is no prefab with a " + TypeName(typeid(T)));
    }
    return *prefab;
}

// The order badge is drawn from counts fetched at each redraw, so callers need not know that it
// differs from the others.
void Redraw(BadgeNotification& badge) {
    if (badge.Type() == BadgeNotificationType::CorpseOrders) {
        badge.RedrawOrders(OrderCounts::Current());
    } else {
        badge.Redraw();
    }
}

} // namespace

// The initialisers already resolve `Prefabs` and `IRoomInfoItems`, so both must be available
// before the factory is made.
UIFactory::UIFactory()
    : _bubblePool(PrefabOf<Bubble>(), LargePool, "Bubbles"),
      _progressBarPool(PrefabOf<ProgressBarView>(), LargePool, "Bubbles"),
      _messagePool(PrefabOf<MessageUI>(), SmallPool, "Messages"),
      _resourceBubblePool(PrefabOf<ResourceBubbleUI>(), SmallPool, "ResourceBubbles"),
      _textPool(PrefabOf<TextFxView>(), LargePool, "Bubbles"),
      _poofFxPool(PrefabOf<PoofFx>(), SmallPool, "FX"),
      // The room windows bind the pool of their rows; it is made here, with the others.
      _roomItemPool(Resolve<IRoomInfoItems>()) {}

// Meant to run once: it appends to the lists and adds handlers, so a second run would enter each
// badge and timer twice. Inactive nodes are searched too, so that a badge hidden at the start can
// still be redrawn later.
void UIFactory::Init() {
    const Node& root = _sceneData->UI();
    std::ranges::copy(root.FindAllInChildren<BadgeNotification>(Inactive::Include), std::back_inserter(_badges));
    std::ranges::copy(root.FindAllInChildren<TimerUI>(Inactive::Include), std::back_inserter(_timerUI));
    _flags->OnFlagSet += {this, &UIFactory::OnFlagSet};
    _params->GetParam<GameSystem>(GameParamType::Tokens)->UpdatedEvent +=
        {this, [this] { UpdateBadges(BadgeNotificationType::Cards); }};
}

void UIFactory::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::TutorialFinished) {
        // With no type given this is `None`, which redraws the whole list.
        UpdateBadges();
    }
}

void UIFactory::UpdateBadges(BadgeNotificationType type) {
    // A failed redraw is reported and goes no further, so an error in a badge does not break the
    // action that asked for the update.
    try {
        if (type == BadgeNotificationType::None) {
            for (BadgeNotification* badge : _badges) {
                Redraw(*badge);
            }
        } else if (BadgeNotification* badge = FindBadge(type)) {
            Redraw(*badge);
        }
    } catch (const std::exception&) {
        _eventProvider->ReportError("UIFactory", "UpdateBadges", "Error");
    }
}

void UIFactory::HideOrderNotification() {
    if (BadgeNotification* badge = FindBadge(BadgeNotificationType::CorpseOrders)) {
        badge->TutorialHide();
    }
}

BadgeNotification* UIFactory::FindBadge(BadgeNotificationType type) const {
    // The first badge of the type wins, should the HUD hold several.
    const auto found = std::ranges::find(_badges, type, &BadgeNotification::Type);
    return found != _badges.end() ? found->Get() : nullptr;
}

TimerUI* UIFactory::GetTimerUI(TimerType type) const {
    const auto found = std::ranges::find(_timerUI, type, &TimerUI::Type);
    return found != _timerUI.end() ? found->Get() : nullptr;
}

ProgressBarButton* UIFactory::GetProgressBarButton() const {
    return dynamic_cast<ProgressBarButton*>(_windows->GetGamePlayElement(GamePlayElement::CorpseOrdersButton));
}

void UIFactory::SpawnMessage(std::string_view text) {
    // With two toasts up this starts at three spacings: the oldest moves to three, the next to
    // two, and one spacing is left for the new toast. That relies on `_messages` being ordered
    // oldest first.
    float height = MessageUI::Spacing * static_cast<float>(_messages.size() + 1);
    for (MessageUI* older : _messages) {
        older->Move(height);
        height -= MessageUI::Spacing;
    }
    MessageUI& message = _messagePool.Take();
    message.SetConfig(_sceneData->UI(), text);
    message.OnFinished += {this, &UIFactory::RemoveMessage};
    // Added only after the loop, so the new toast is not moved along with the older ones.
    _messages.emplace_back(&message);
}

void UIFactory::SpawnLockedMessage() {
    SpawnMessage(PrettyPrint::ToLocalized("PLAY_TO_UNLOCK"));
}

void UIFactory::RemoveMessage(MessageUI& message) {
    // The pool hands the same object out again, and `SpawnMessage` adds a handler each time;
    // without this they would pile up.
    message.OnFinished.Clear();
    std::erase(_messages, &message);
    _messagePool.Return(message);
}

RoomInfoItem& UIFactory::RoomItemSpawn(Node& parent, RoomItemView* item) {
    return _roomItemPool.Take(parent, item);
}

void UIFactory::RemoveItem(RoomInfoItem& row) {
    _roomItemPool.Return(row);
}

} // namespace qa
