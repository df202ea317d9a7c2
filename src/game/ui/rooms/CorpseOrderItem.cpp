/*
 * Shows one accepted order in its current state and passes the player's claim on to the window.
 * SetOrder subscribes to the order, which announces its timer through OnProgressAdded; the row
 * then follows that timer for the bar and the time text. RemoveOrder takes off both sets of
 * subscriptions. A claim first raises OnCompleted, so that the listener can detach the row, and
 * only then collects the rewards and shows them.
 */
#include "game/ui/rooms/CorpseOrderItem.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/corpses/CorpseFactory.h"

namespace qa {

QA_COMPONENT(CorpseOrderItem);

void StatusOrderIcon::Describe(Fields& fields) {
    fields.Required("icon", Icon);
    fields.Required("text", Label);
}

void CorpseOrderItem::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("preparingDesc", _preparingDesc);
    fields.Required("reward1", _reward1);
    fields.Required("reward2", _reward2);
    fields.Required("sliderText", _sliderText);
    fields.Required("sliderObj", _sliderObj);
    fields.Required("slider", _slider);
    fields.Required("characterImage", _characterImage);
    fields.Required("button", _button);
    fields.Required("statusOrderIcon", _statusOrderIcon);
    fields.Required("statusIconContainer", _statusIconContainer);
}

void CorpseOrderItem::Init() {
    _button->SetCallback({this, &CorpseOrderItem::OnPressedButton});
}

void CorpseOrderItem::SetOrder(CorpseOrder* order) {
    // Must come before _order is replaced, since it unsubscribes from the order and timer that the
    // fields still point at.
    RemoveOrder();
    _order = order;
    GetNode().SetActive(order != nullptr);
    if (order != nullptr) {
        order->OnProgressAdded += {this, &CorpseOrderItem::OnOrderProgressAdded};
        // The order may have been given its timer before this row subscribed, so the handler is
        // called once by hand. It also draws the row for the first time.
        OnOrderProgressAdded();
    }
}

// Leaves _order set, so Order() still returns it afterwards; only SetOrder replaces it.
void CorpseOrderItem::RemoveOrder() {
    if (_order != nullptr) {
        _order->OnProgressAdded -= {this, &CorpseOrderItem::OnOrderProgressAdded};
    }
    if (_progress != nullptr) {
        _progress->UpdatedEvent -= {this, &CorpseOrderItem::OnUpdateProgress};
        _progress->CompletedEvent -= {this, &CorpseOrderItem::OnProgressCompleted};
    }
    _progress = nullptr;
}

void CorpseOrderItem::OnOrderProgressAdded() {
    _progress = _order->Progress();
    if (_progress != nullptr) {
        _progress->UpdatedEvent.AddOnce({this, &CorpseOrderItem::OnUpdateProgress});
        _progress->CompletedEvent.AddOnce({this, &CorpseOrderItem::OnProgressCompleted});
    }
    Redraw();
}

void CorpseOrderItem::OnProgressCompleted() {
    // The room's worker completes the order on this same event, perhaps after the row has heard it.
    InvokeSystem::NextFrame({this, &CorpseOrderItem::Redraw});
}

void CorpseOrderItem::Redraw() {
    // OnProgressCompleted puts the redraw off by a frame, and by then the row may have lost its
    // order.
    if (_order == nullptr) {
        return;
    }
    const CorpseOrderState state = _order->State();
    _title->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(_order->RoomType()))));
    _characterImage->SetSprite(_order->Avatar());
    _statusOrderIcon.Label->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(state))));
    _statusOrderIcon.Icon->SetSprite(_resources->GetSprite(_order->RoomType()));

    // The state alone decides what is visible: Preparing shows its description, any other state
    // the status icon, InProgress adds the slider and Completed adds the button.
    _preparingDesc->GetNode().SetActive(state == CorpseOrderState::Preparing);
    _statusIconContainer->SetActive(state != CorpseOrderState::Preparing);
    _sliderObj->SetActive(state == CorpseOrderState::InProgress);
    _button->GetNode().SetActive(state == CorpseOrderState::Completed);
    RedrawRewards();
    OnUpdateProgress();
}

// An empty reward text hides its label, so an order with one reward shows one line. Both labels
// also stay hidden while the order is being prepared.
void CorpseOrderItem::RedrawRewards() {
    const auto draw = [this](Text& label, int reward, std::string_view color) {
        const std::string text = _order->GetRewardText(reward);
        label.SetText(fmt::format("{}: <color={}>{}</color>", PrettyPrint::ToLocalized("ORDER_VALUE"), color, text));
        label.GetNode().SetActive(!text.empty() && _order->State() != CorpseOrderState::Preparing);
    };
    draw(*_reward1, 0, "#54AD5A");
    draw(*_reward2, 1, "#FFB242");
}

void CorpseOrderItem::OnUpdateProgress() {
    if (_progress != nullptr) {
        _sliderText->SetText(PrettyPrint::ToTimeStr(_progress->LeftValue()));
        _slider->SetFillAmount(_progress->ProgressValue());
    }
}

void CorpseOrderItem::OnPressedButton() {
    // A copy is needed because the listener, CorpseOrdersWindow, answers OnCompleted with
    // SetOrder(nullptr), which empties _order before the rewards are collected.
    CorpseOrder* order = _order;
    if (order == nullptr) {
        return;
    }
    // The window stops showing the order first; it can still be read to the end of the frame.
    OnCompleted(*this);
    for (const Reward& reward : _corpses->CollectOrder(*order)) {
        // A box gets no bubble, but the sound still plays for it: a soft currency reward and a box
        // give one bubble and two sounds.
        if (reward.Type != GameParamType::Box) {
            _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount);
        }
        BaseButton::PlaySound(GameSoundType::RewardReceive);
    }
}

} // namespace qa
