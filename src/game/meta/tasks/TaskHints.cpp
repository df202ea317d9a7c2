#include "game/meta/tasks/TaskHints.h"

#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskHudButton.h"
#include "game/meta/tasks/TaskHudWindow.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float FocusSeconds = 1;

const Node* NodeOf(const Component* component) {
    return component != nullptr ? &component->GetNode() : nullptr;
}

template <class Window>
void CloseIfOpen(WindowsSystem& windows) {
    if (Window* window = windows.GetWindow<Window>(); window != nullptr && window->IsOpened()) {
        windows.CloseWindow(window);
    }
}

} // namespace

void TaskHints::Show(const GameTask& task, int position) {
    CloseIfOpen<RoomInfoWindow>(*_windows);
    CloseIfOpen<TaskListWindow>(*_windows);
    ShowPlace(task, position);
    InvokeSystem::StartInvoke({_arrow.Get(), &TutorialArrow::Hide}, ArrowSeconds);
}

void TaskHints::ShowPlace(const GameTask& task, int position) {
    const Node* firstPlot = NodeOf(_rooms->GetRoomItem(RoomType::Cemetery, RoomItemView::FirstGravePlotId));
    switch (task.Type()) {
        case GameEvents::UpgradeCard:
            Say("UPGRADE_MANAGER");
            if (position == TaskSystem::UpgradeCardTaskId) {
                PointAt(GamePlayElement::CardsButton);
            }
            break;
        case GameEvents::EmbalmCorpses:
            LookAt(_points->GetFocusPoint(RoomType::Embalming));
            break;
        case GameEvents::BoxOpened:
            Say("OPEN_CHESTS");
            if (const auto* store = _windows->GetWindow<StoreWindow>(); store != nullptr &&
                                                                        store->GetFirstBoxOffer() != nullptr &&
                                                                        store->GetFirstBoxOffer()->IsBoxTimerActive()) {
                // The free box is on its cooldown: a box can also be won at the crematorium.
                PointAt(NodeOf(_rooms->GetRoom(RoomType::Cremation)));
            } else {
                PointAt(GamePlayElement::StoreButton);
            }
            break;
        case GameEvents::BuyRoomItem:
        case GameEvents::UpgradeRoomItem:
        case GameEvents::ReachItemLevel:
            PointAt(NodeOf(task.FindItem()));
            break;
        case GameEvents::UpgradeRoom:
        case GameEvents::BuyRoom:
            PointAt(_points->GetFocusPoint(task.GetRoomId()));
            break;
        case GameEvents::BuyGravePlaces:
            PointAt(NodeOf(_rooms->GetLockedRoomItem(RoomType::Cemetery)));
            break;
        case GameEvents::BuryCorpses:
        case GameEvents::ReachBuriedCorpses:
            LookAt(firstPlot);
            break;
        case GameEvents::BuyMortician:
        case GameEvents::TrainMortician:
        case GameEvents::BuyGardener:
        case GameEvents::TrainGardener:
            PointAt(firstPlot);
            break;
        case GameEvents::GotTokens:
            Say("GET_TOKENS");
            if (position == TaskSystem::GetTokensTaskId) {
                ShowTokensSource();
            }
            break;
        default:
            break;
    }
}

void TaskHints::ShowTokensSource() {
    if (_rooms->IsBoughtRoom(RoomType::Cremation)) {
        PointAt(GamePlayElement::CorpseOrdersButton);
    } else {
        PointAt(NodeOf(_rooms->GetRoom(RoomType::Cremation)));
    }
}

void TaskHints::PresentRoom(RoomType roomType) {
    _windows->CloseOpenedWindow();
    const Node* focus = _points->GetFocusPoint(roomType);
    if (const Node* target = focus != nullptr ? focus : NodeOf(_rooms->GetRoom(roomType))) {
        _camera->SetMinScale();
        _camera->Focus(target->Position(), FocusSeconds, Ease::InOutSine, true, false);
    }
}

void TaskHints::LookAt(const Node* target) {
    if (target != nullptr) {
        _camera->Focus(target->Position(), FocusSeconds, Ease::InOutSine, false, true);
    }
}

void TaskHints::PointAt(const Node* target) {
    if (target != nullptr) {
        _arrow->Show(target->Position());
        LookAt(target);
    }
}

void TaskHints::PointAt(GamePlayElement kind) {
    if (const BaseGamePlayElement* element = _windows->GetGamePlayElement(kind)) {
        _arrow->Show(element->GetRectTransform());
    }
}

void TaskHints::Say(std::string_view token) {
    if (const auto* hud = _windows->GetWindow<TaskHudWindow>()) {
        hud->TaskButton().ShowText(PrettyPrint::ToLocalized(token));
    }
}

} // namespace qa
