// The actions of the tutorial's steps: each row of the balance becomes one function that acts and says what to wait
// for.
#include <algorithm>
#include <string>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/vehicles/VisitorBusBehaviour.h"
#include "game/characters/view/CharacterView.h"
#include "game/characters/visitors/FarewellVisitors.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/crashes/HelicopterCrashView.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/events/map/CorpsePointView.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/monetization/adwindows/VideoBoostWindow.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/offers/OneTimeEventOffer.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StarterPackWindow.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/hud/MainWindowButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoItem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/system/RateGameWindow.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/points/GravePointView.h"
#include "game/world/points/HallViews.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/OrderPoints.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

using enum TutorialStepAction;
using Await = TutorialAwait;

constexpr float FocusSeconds = 0.5F;
constexpr float ItemFocusSeconds = 1;
constexpr float FollowSeconds = 0.5F;
/// The first item of a room type is item `type * ItemsPerRoom + id` in a `FocusOnItem` row.
constexpr int ItemsPerRoom = 1000;
constexpr int EmbalmingTableId = 1;
constexpr int GarageCarItem = 1;
constexpr int VisitorCarItem = 1;

InputSystem& Input() {
    return Resolve<InputSystem>();
}
GameCamera& Cam() {
    return Resolve<GameCamera>();
}
WindowsSystem& Windows() {
    return Resolve<WindowsSystem>();
}
TutorialArrow& Arrow() {
    return Resolve<TutorialArrow>();
}
RoomsFactory& Rooms() {
    return Resolve<RoomsFactory>();
}
MapPointsFactory& Points() {
    return Resolve<MapPointsFactory>();
}
CharactersFactory& Characters() {
    return Resolve<CharactersFactory>();
}

void SpeedUp() {
    Windows().SetGamePlayElementActive(GamePlayElement::SpeedUpButton, true);
}

/// The arrow on the button, which alone reacts until it is clicked.
Await PointAt(BaseButton* button) {
    if (button == nullptr) {
        return Await::Next();
    }
    Arrow().Show(button->GetRectTransform());
    BaseButton::SetAllowedButton(button);
    return Await::Press(nullptr);
}

/// Waits for that very button, unless there is none.
Await PointAtAndPress(BaseButton* button) {
    if (button == nullptr) {
        return Await::Next();
    }
    PointAt(button);
    return Await::Press(button);
}

void FocusOn(Vec3 point, float seconds, bool action) {
    Cam().SetMinScale();
    Cam().Focus(point, seconds, Ease::InOutSine, action, false);
}

void Follow(Node& target, bool min) {
    Cam().FollowObject(target, false);
    if (min) {
        Cam().SetMinScale();
    }
}

RoomView* RoomOf(const std::string& text, int value) {
    if (text == "CanUpgrade") {
        return Rooms().GetRoom(Rooms().RoomTypeNextUpgrade);
    }
    return Rooms().GetRoom(static_cast<RoomType>(value));
}

/// The room's worker: its first character of type `Default`.
CharacterView* Worker(RoomType room) {
    return Characters().GetCharacter(room, CharacterType::Default);
}

CarView* VisitorBus() {
    return Resolve<VehicleFactory>().GetCar<VisitorBusBehaviour>();
}

/// The level's map event points, available or not, in the order of the registry.
MapEventPointView* MapEventPoint(std::size_t index) {
    const auto points = Points().GetAllPoints(MapPoints::Type::MapEvent, RoomType::None, false);
    return index < points.size() ? dynamic_cast<MapEventPointView*>(points[index]) : nullptr;
}

BaseWindow* CurrentWindow() {
    return Windows().CurrentWindow();
}

Await FollowMapEvent(std::size_t index, GameEvents ended) {
    Input().BlockTouch();
    Windows().CloseAllWindows();
    MapEventPointView* point = MapEventPoint(index);
    if (point == nullptr) {
        return Await::Next();
    }
    point->EndCycle();
    CharacterView* character = point->GetEventCharacter();
    if (character == nullptr) {
        return Await::Next();
    }
    Cam().MoveTo(character->GetNode().Position());
    Follow(character->GetNode(), true);
    SpeedUp();
    return Await::Wait(ended);
}

} // namespace

void TutorialSystem::SetTutorialAction(const TutorialConfig& row) {
    const int value = ParseInt(row.StepActionParam1).value_or(0);
    const int value2 = ParseInt(row.StepActionParam2).value_or(0);
    const float number = ParseFloat(row.StepActionParam1).value_or(0);
    const std::string text = row.StepActionParam1;
    const TutorialType type = row.TutorialType;
    Step step;
    switch (row.StepAction) {
        case None:
        case ShowTips:
            step = [this, text, type] {
                _windows->CloseAllWindows();
                _input->BlockTouch();
                _input->BlockScroll();
                _camera->KillFollow();
                Tips().Open(PrettyPrint::ToLocalized(text), type);
                _windows->SetGamePlayElementActive(GamePlayElement::SpeedUpButton, false);
                return Await::Tap();
            };
            break;
        case FocusOnRoom:
            step = [this, text, value] {
                RoomView* room = RoomOf(text, value);
                if (room == nullptr) {
                    _events->ReportError("TutorialSystem", "SetTutorialAction",
                                         "room not Found " + std::to_string(value));
                    // No camera moves, so nothing would ever say that it arrived.
                    return Await::Next();
                }
                const Node* point = Points().GetFocusPoint(room->Type());
                const Vec3 target = point != nullptr ? point->Position() : room->GetNode().Position();
                FocusOn(target, FocusSeconds, true);
                _arrow->Show(target);
                return Await::Wait(GameEvents::CameraFocused);
            };
            break;
        case FocusOnItem:
            step = [value] {
                const RoomItemView* item =
                    Rooms().GetRoomItem(static_cast<RoomType>(value / ItemsPerRoom), value % ItemsPerRoom);
                if (item == nullptr) {
                    return Await::Next();
                }
                FocusOn(item->GetNode().Position(), ItemFocusSeconds, true);
                return Await::Wait(GameEvents::CameraFocused);
            };
            break;
        case TutorialFocusOnRoom:
            step = [value] {
                const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
                if (room == nullptr) {
                    return Await::Next();
                }
                const Node* point = Points().GetFocusPoint(room->Type(), true);
                FocusOn(point != nullptr ? point->Position() : room->GetNode().Position(), FocusSeconds, true);
                return Await::Wait(GameEvents::CameraFocused);
            };
            break;
        case SetCameraScale:
            step = [number] {
                Cam().SetScale(number, 1);
                return Await::Next();
            };
            break;
        case ShowArrowOnPopup:
            step = [this] {
                CollectPopup& popup = Resolve<CollectPopup>();
                BaseView* view = popup.View();
                if (view == nullptr || !popup.GetNode().IsActive()) {
                    // PENDING: nothing to collect: the donations have been picked up already.
                    return Await::Next();
                }
                const Vec3 position = view->GetNode().Position();
                _camera->SetMinScale();
                _camera->Focus(position, FocusSeconds, Ease::InOutSine, false, true);
                _arrow->Show(position + Vec3(0, FocusSeconds, 0));
                _input->SetAllowedToTouch(view);
                return Await::Wait(GameEvents::CollectDonates);
            };
            break;
        case HideArrow:
            step = [this] {
                _arrow->Hide();
                return Await::Next();
            };
            break;

        case RoomInfoOpen:
            step = [this, text, value] {
                RoomView* room = RoomOf(text, value);
                if (room == nullptr) {
                    return Await::Next();
                }
                _input->SetAllowedToTouch(room);
                _arrow->ShowCenterOfScreen();
                return Await::Opens<RoomInfoWindow>();
            };
            break;
        case RoomInfoPressButton:
            step = [this, value] {
                auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                if (value >= 1) {
                    if (window->GetButton(value) == nullptr) {
                        return Await::Next();
                    }
                    window->PressButton(value);
                    return PointAt(&window->UpgradeButton());
                }
                return PointAt(window->GetTutorialButton(value));
            };
            break;
        case RoomInfoSelectItem:
            step = [this, value] {
                auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
                RoomInfoItem* row = window != nullptr ? window->GetButton(value) : nullptr;
                if (row == nullptr) {
                    return Await::Next();
                }
                _arrow->Show(row->GetRectTransform());
                window->FocusOnItem(*row);
                BaseButton::SetAllowedButton(&row->Button());
                return Await::Press(&row->Button());
            };
            break;
        case RoomInfoPressCharacter:
            step = [this] {
                auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
                return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
            };
            break;
        case RoomInfoClose:
            step = [this] {
                _windows->CloseWindow<RoomInfoWindow>();
                _windows->CloseWindow<CardInfoWindow>();
                return Await::Next();
            };
            break;
        case CemeteryOpen:
            step = [this] {
                RoomView* room = Rooms().GetRoom(RoomType::Cemetery);
                if (room == nullptr) {
                    return Await::Next();
                }
                _input->SetAllowedToTouch(room);
                _arrow->ShowCenterOfScreen();
                return Await::Opens<CemeteryWindow>();
            };
            break;
        case CemeteryPressButton:
            step = [this, value] {
                auto* window = _windows->GetLocationWindow<CemeteryWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                return PointAt(value >= 1 ? &window->MorticianHireButton() : window->GetTutorialButton(value));
            };
            break;
        case CemeteryClose:
            step = [this] {
                _windows->CloseWindow<CemeteryWindow>();
                return Await::Next();
            };
            break;
        case BuyRoomOpen:
            step = [this, value] {
                RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
                if (room == nullptr) {
                    return Await::Next();
                }
                _input->SetAllowedToTouch(room);
                _arrow->ShowCenterOfScreen();
                return Await::Opens<NewBuildingWindow>();
            };
            break;
        case BuyRoomPressButton:
            step = [this] {
                auto* window = _windows->GetLocationWindow<NewBuildingWindow>();
                return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
            };
            break;
        case OrderWindowPressButton:
            step = [this, value] {
                auto* window = _windows->GetLocationWindow<CorpseOrdersWindow>();
                return window != nullptr ? PointAt(window->GetTutorialButton(value)) : Await::Next();
            };
            break;
        case VideoBoostPressButton:
            step = [this] {
                _input->BlockTouch();
                auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
                return window != nullptr ? PointAtAndPress(window->GetTutorialButton(0)) : Await::Next();
            };
            break;
        case VideoBoostCloseButton:
            step = [this] {
                _input->BlockTouch();
                auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
                return window != nullptr ? PointAt(window->CloseButton()) : Await::Next();
            };
            break;
        case TaskInfoPressButton:
            step = [this, value] {
                _input->BlockTouch();
                auto* window = _windows->GetLocationWindow<TaskListWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                if (window->IsClosed()) {
                    TaskSystem& tasks = Resolve<TaskSystem>();
                    _windows->OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
                }
                window->Repaint();
                BaseButton* button = window->GetTutorialButton(0);
                if (button == nullptr) {
                    return Await::Next();
                }
                _arrow->Show(button->GetRectTransform());
                if (value == 0) {
                    return Await::Next();
                }
                BaseButton::SetAllowedButton(button);
                return Await::Press(button);
            };
            break;
        case StorePressBox:
            step = [this] {
                _flags->Set(GameFlag::CharactersOpened);
                auto* window = _windows->GetLocationWindow<StoreWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                InvokeSystem::NextFrame({window, [window] { window->FocusOnElement(StoreGroupId::BoxGroup); }});
                window->Repaint();
                return PointAt(window->GetTutorialButton(0));
            };
            break;
        case CardInfoPressButton:
            step = [this, value] {
                auto* window = _windows->GetLocationWindow<CardInfoWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                if (_currentTutorialId == CardUpgradeTutorialId && !window->IsCanUpgrade()) {
                    _currentStepIndex = 10;
                    _arrow->Hide();
                    return Await::Next();
                }
                return PointAt(window->GetTutorialButton(value));
            };
            break;
        case WindowClose:
            step = [value] {
                BaseWindow* window = CurrentWindow();
                if (window == nullptr) {
                    return Await::Next();
                }
                if (value < 0) {
                    Windows().CloseWindow(window);
                    return Await::Next();
                }
                return PointAtAndPress(window->CloseButton());
            };
            break;
        case CurrentWindowPressButton:
            step = [value] {
                BaseWindow* window = CurrentWindow();
                return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
            };
            break;
        case RateGameOpen:
            step = [this] {
                if (!_flags->Has(GameFlag::RateGameCompleted)) {
                    _windows->OpenWindow<RateGameWindow>();
                }
                return Await::Next();
            };
            break;
        case ShowCurrentTaskWindow:
            step = [this] {
                _input->BlockTouch();
                if (_windows->GetLocationWindow<TaskListWindow>() != nullptr) {
                    TaskSystem& tasks = Resolve<TaskSystem>();
                    _windows->OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
                }
                return Await::Next();
            };
            break;
        case OpenStarterPackWindow:
            step = [this] {
                _input->BlockTouch();
                if (_windows->GetLocationWindow<StarterPackWindow>() != nullptr) {
                    _windows->OpenWindow<StarterPackWindow>({true});
                }
                return Await::Next();
            };
            break;

        case FocusGamePlayElement:
            step = [this, value] {
                _input->BlockTouch();
                auto* main = _windows->GetWindow<MainWindow>();
                if (main != nullptr && main->IsClosed()) {
                    _windows->OpenWindow<MainWindow>();
                }
                BaseGamePlayElement* element = _windows->GetGamePlayElement(static_cast<GamePlayElement>(value));
                if (element == nullptr) {
                    return Await::Next();
                }
                element->SetActive(true);
                if (auto* button = dynamic_cast<MainWindowButton*>(element)) {
                    button->SetActiveColor(true);
                }
                return PointAtAndPress(element->GetButton());
            };
            break;
        case HideGamePlayElement:
            step = [this, value] {
                _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), false);
                return Await::Next();
            };
            break;
        case ShowGamePlayElement:
            step = [this, value] {
                _windows->OpenWindow<MainWindow>();
                _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), true);
                return Await::Next();
            };
            break;
        case ShowMainWindowOffer:
            step = [this] {
                _input->BlockTouch();
                return PointAtAndPress(Resolve<OffersFactory>().StartTutorialOffer());
            };
            break;
        case SetFlags:
            step = [this, text] {
                for (const std::string_view part : Split(text, ';')) {
                    _flags->Set(ParseEnum<GameFlag>(Trim(part), LetterCase::Ignore).value_or(GameFlag::None));
                }
                return Await::Next();
            };
            break;
        case AddCurrency:
            step = [value, value2] {
                const GameParamType currency = value == 1 ? GameParamType::Hard : GameParamType::Soft;
                Resolve<GameSystem>().AddCurrency(currency, static_cast<float>(value2), GetCurrencyPlace::Tutorial);
                return Await::Next();
            };
            break;

        case BoxReceive:
            step = [] { return Await::Wait(GameEvents::BoxOpened); };
            break;
        case CollectionItemDelivered:
            step = [this] {
                _input->BlockTouch();
                return Await::Wait(GameEvents::CollectionDelivered);
            };
            break;
        case PlayCharacterEffect:
            step = [] {
                CardsFactory& cards = Resolve<CardsFactory>();
                if (BaseWindow* window = CurrentWindow()) {
                    Windows().CloseWindow(window);
                }
                // Without a manager to fly to, the effect never plays, and nothing would end the step.
                const CardUI* card = cards.LastUpdatedCard();
                if (card == nullptr || Characters().GetCharacter(card->Config()) == nullptr) {
                    return Await::Next();
                }
                cards.StartUpgradeCardCharacterEffect();
                return Await::Wait(GameEvents::UpgradeEffectFinished);
            };
            break;
        case SkillTutorial:
            step = [this] {
                _input->BlockTouch();
                auto* window = _windows->GetLocationWindow<EventSkillWindow>();
                if (window == nullptr) {
                    return Await::Next();
                }
                if (window->IsClosed() && _windows->OpenWindow<EventSkillWindow>() == nullptr) {
                    return Await::Next();
                }
                // Closing the window ends the step, bought or not.
                window->StartTutorial();
                return Await::Wait(GameEvents::EndSkillTutorial);
            };
            break;
        case EventPressButton:
            step = [this, value] {
                _input->BlockTouch();
                // Button 0 is the HUD's event button, which opens the window; the others are in the window.
                auto* window = _windows->GetLocationWindow<EventLocationRewardWindow>();
                return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
            };
            break;
        case StartEventTutorial:
            step = [] {
                Resolve<EventLocationSystem>().StartTutorialEvent();
                return Await::Next();
            };
            break;
        case RestorePurchases:
            step = [] {
                Resolve<InAppSystem>().RestorePurchases();
                return Await::Next();
            };
            break;
        case RoomAvailableEvent:
            step = [this, value] {
                RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
                if (room != nullptr && !room->Unlocked()) {
                    room->Unlock();
                    const LevelView& level = *_levels->CurrentLevel();
                    _events->TriggerEvent(AppEventType::Analytics, GameEvents::OpenRoom,
                                          {level.Id(), level.LevelName(), value, "room " + EnumName(room->Type())});
                }
                return Await::Next();
            };
            break;
        case TutorialFinish:
            step = [this] {
                Resolve<LevelEventsFactory>().InitIncident(true);
                _events->TriggerEvent(AppEventType::Analytics, GameEvents::TutorialFinish);
                return Await::Next();
            };
            break;
        case StartTimelineEvents:
            step = [] { return Await::Next(); };
            break;
        case RunAdOfferTutorial:
            step = [] {
                Resolve<TimelineSystem>().StartAdEvent();
                return Await::Next();
            };
            break;

        case CheckIsBought:
            step = [this, value, value2] {
                const RoomItemView* item = Rooms().GetRoomItem(RoomType::Embalming, value);
                if (item != nullptr && item->IsBought()) {
                    _currentStepIndex = value2;
                }
                return Await::Next();
            };
            break;
        case CheckHasManager:
            step = [this, value2] {
                const CardUI* card = Resolve<CardsFactory>().GetCardByRoomType(RoomType::Embalming);
                if (card == nullptr) {
                    return Await::Next();
                }
                const bool jump = _currentTutorialId == CardUpgradeTutorialId ? !card->Assigned() || card->Level() > 1
                                                                              : card->Assigned();
                if (jump) {
                    _currentStepIndex = value2;
                }
                return Await::Next();
            };
            break;
        case CheckTutorial100Complete:
            step = [this] {
                if (_flags->Has(GameFlag::CharactersOpened)) {
                    FinishTutorial();
                }
                return Await::Next();
            };
            break;
        case CheckTutorial116Complete:
            step = [this] {
                const auto& cards = Resolve<CardsFactory>().All();
                if (std::ranges::any_of(cards,
                                        [](const CardUI* card) { return card != nullptr && card->Level() > 1; })) {
                    FinishTutorial();
                }
                return Await::Next();
            };
            break;

        // The business at work.
        case WaitEmbalmCorpses:
            step = [this] {
                _input->BlockTouch();
                _windows->SetGamePlayElementActive(GamePlayElement::None, false);
                CharacterView* worker = Worker(RoomType::Embalming);
                if (worker == nullptr) {
                    return Await::Next();
                }
                Follow(worker->GetNode(), true);
                SpeedUp();
                return Await::Wait(GameEvents::EmbalmCorpses);
            };
            break;
        case ShowPhoneCall:
            step = [value] {
                const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
                auto* phone = room != nullptr ? room->GetNode().FindInChildren<TutorialPhoneView>() : nullptr;
                if (phone == nullptr) {
                    return Await::Next();
                }
                phone->StartAnimation();
                return Await::Wait(GameEvents::PhoneCalled);
            };
            break;
        case FirstEventCall:
            step = [this] {
                _input->BlockTouch();
                Resolve<LevelEventsFactory>().AddTutorialEvent();
                if (CharacterView* worker = Worker(RoomType::Hall)) {
                    Follow(worker->GetNode(), false);
                }
                SpeedUp();
                // Nothing says that the call is over: the tutorial goes on at once.
                return Await::Next();
            };
            break;
        case FirstCorpseDelivery:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Garage);
                CarView* car = Resolve<VehicleFactory>().GetCar(RoomType::Garage, GarageCarItem);
                if (worker == nullptr || car == nullptr) {
                    return Await::Next();
                }
                Follow(car->GetNode(), true);
                worker->ForceMoveTo();
                worker->EndMoving();
                worker->Block();
                SpeedUp();
                return Await::Wait(GameEvents::CorpseDelivered);
            };
            break;
        case FirstCorpseReadyToEmbalm:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Garage);
                if (worker == nullptr) {
                    return Await::Next();
                }
                worker->UnBlock();
                Follow(worker->GetNode(), true);
                SpeedUp();
                return Await::Wait(GameEvents::CorpseDelivered);
            };
            break;
        case FirstCorpseEmbalm:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Embalming);
                if (worker == nullptr) {
                    return Await::Next();
                }
                worker->ForceMoveTo();
                if (worker->Blocked()) {
                    worker->UnBlock();
                    worker->NextBehaviourStep();
                } else {
                    worker->EndMoving();
                    worker->Block();
                }
                Follow(worker->GetNode(), true);
                SpeedUp();
                return Await::Wait(GameEvents::EmbalmCorpses);
            };
            break;
        case PortCorpseToGrave:
            step = [this] {
                _input->BlockTouch();
                const auto porters = Characters().GetCharactersByRoom(RoomType::CorpsePorter);
                if (porters.empty()) {
                    return Await::Next();
                }
                for (CharacterView* porter : porters) {
                    porter->ForceMoveTo();
                }
                Follow(porters.front()->GetNode(), true);
                SpeedUp();
                return Await::Wait(GameEvents::CorpseDeliveredToGrave);
            };
            break;
        case FirstCorpseBury:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Cemetery);
                if (worker == nullptr) {
                    return Await::Next();
                }
                worker->ForceMoveTo();
                if (GravePointView* grave = Points().GetTutorialGrave()) {
                    grave->Block();
                    Follow(grave->GetNode(), true);
                }
                SpeedUp();
                return Await::Wait(GameEvents::CorpseBuried);
            };
            break;
        case GardenGrave:
            step = [this] {
                _input->BlockTouch();
                CharacterView* gardener = Characters().GetCharacter(RoomType::Cemetery, CharacterType::Gardener);
                if (gardener == nullptr) {
                    return Await::Next();
                }
                gardener->ForceMoveTo();
                if (GravePointView* grave = Points().GetTutorialGrave()) {
                    Follow(grave->GetNode(), true);
                }
                SpeedUp();
                return Await::Wait(GameEvents::CorpseBuried);
            };
            break;
        case ShowClearGrave:
            step = [this] {
                _input->BlockTouch();
                GravePointView* grave = Points().GetTutorialGrave();
                if (grave == nullptr) {
                    return Await::Next();
                }
                const Node* point = Points().GetFocusPoint(RoomType::Cemetery, true);
                const RoomView* cemetery = Rooms().GetRoom(RoomType::Cemetery);
                if (point != nullptr || cemetery != nullptr) {
                    FocusOn(point != nullptr ? point->Position() : cemetery->GetNode().Position(), ItemFocusSeconds,
                            false);
                }
                grave->StartTutorialReset();
                // The first burial may have been in another grave: this one then has no reset to end, and is only
                // let go.
                if (grave->CurrentState() != GravePointView::State::Reset) {
                    return Await::Next();
                }
                return Await::Wait(GameEvents::GraveCleared);
            };
            break;
        case ElectricianEvent:
            step = [] { return FollowMapEvent(1, GameEvents::ElectricianEventEnded); };
            break;
        case FollowPianoCrash:
            step = [] { return FollowMapEvent(2, GameEvents::PianoCrashEnded); };
            break;
        case FollowCrashEvent:
            step = [this] {
                _input->BlockTouch();
                HelicopterCrashView* crash = Resolve<LevelEventsFactory>().InitTutorialCrashEvent();
                if (crash == nullptr) {
                    return Await::Next();
                }
                Follow(crash->HelicopterTransform(), true);
                return Await::Wait(GameEvents::CrashEventEnded);
            };
            break;
        case AcceptCrashEvent:
            step = [this] {
                _input->BlockTouch();
                auto* main = _windows->GetWindow<MainWindow>();
                if (main == nullptr) {
                    return Await::Next();
                }
                if (main->IsClosed()) {
                    _windows->OpenWindow<MainWindow>();
                }
                _flags->Set(GameFlag::OneTimeEventsOpened);
                auto* offer = main->OnTimeEventOffersContainer().FindInChildren<OneTimeEventOffer>();
                return offer != nullptr ? PointAtAndPress(&offer->GetButton()) : Await::Next();
            };
            break;
        case FollowCorpseSpawn:
            step = [this] {
                _input->BlockTouch();
                CorpsePointView* point = Resolve<LevelEventsFactory>().InitIncident(true);
                if (point == nullptr || point->GetEventCharacter() == nullptr) {
                    return Await::Next();
                }
                FocusOn(point->GetNode().Position(), ItemFocusSeconds, false);
                return Await::Wait(GameEvents::CorpseSpawned);
            };
            break;
        case FollowCorpseOrder:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Cremation);
                auto* slot = dynamic_cast<CorpseOrderWorkPointView*>(
                    Points().GetAnyPoint(MapPoints::Type::WorkPlace, RoomType::Cremation));
                if (worker == nullptr || slot == nullptr) {
                    return Await::Next();
                }
                worker->ForceMoveTo();
                Follow(worker->GetNode(), true);
                slot->AllowAccess();
                return Await::Wait(GameEvents::CremationEnded);
            };
            break;
        case FollowFarewellCycle:
            step = [this] {
                _input->BlockTouch();
                CharacterView* worker = Worker(RoomType::Farewell);
                if (worker == nullptr) {
                    return Await::Next();
                }
                worker->ForceMoveTo();
                worker->UnBlock();
                Follow(worker->GetNode(), true);
                SpeedUp();
                for (std::size_t i = 0;
                     i < Points()
                             .GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true)
                             .size();
                     ++i) {
                    Characters().SpawnCustomCharacter(MakeBehaviour<TutorialVisitorBehaviour>());
                }
                return Await::Wait(GameEvents::FarewellCycleEnded);
            };
            break;
        case FollowVisitorCar:
            step = [this] {
                _input->BlockTouch();
                CarView* car = Resolve<VehicleFactory>().GetCar(RoomType::FuneralVisitorParking, VisitorCarItem);
                if (car == nullptr) {
                    return Await::Next();
                }
                car->ForceMoveToPoint(Vec3(0));
                _camera->SetMinScale();
                Follow(car->GetNode(), true);
                return Await::Wait(GameEvents::VisitorCarArrived);
            };
            break;
        case FollowVisitorBus:
            step = [this] {
                _input->BlockTouch();
                _flags->Set(GameFlag::VisitorBusOpened);
                _input->BlockScroll();
                CarView* bus = VisitorBus();
                if (bus == nullptr) {
                    return Await::Next();
                }
                bus->ForceMoveToPoint(Vec3(0));
                FocusOn(bus->GetNode().Position(), ItemFocusSeconds, false);
                return Await::Wait(GameEvents::VisitorBusArrived);
            };
            break;
        case FollowVisitorPay:
            step = [this] {
                _input->BlockTouch();
                CarView* bus = VisitorBus();
                auto* behaviour =
                    bus != nullptr ? dynamic_cast<VisitorBusBehaviour*>(bus->CurrentBehaviour()) : nullptr;
                if (behaviour == nullptr) {
                    return Await::Next();
                }
                behaviour->ForceCall();
                CharacterView* first = behaviour->FirstCharacter();
                if (first == nullptr) {
                    return Await::Next();
                }
                Follow(first->GetNode(), false);
                SpeedUp();
                return Await::Wait(GameEvents::VisitorDonated);
            };
            break;
        case FocusOnCharacter:
            step = [this, text, value] {
                _input->BlockTouch();
                CharacterView* character = nullptr;
                if (text == "Gardener") {
                    character = Characters().GetCharacter(
                        [](const CharacterView& each) { return each.Config.Type == CharacterType::Gardener; });
                    if (character != nullptr) {
                        character->ForceMoveTo();
                    }
                } else {
                    const auto room = static_cast<RoomType>(value);
                    character = Characters().GetCharacter(
                        [room](const CharacterView& each) { return each.Config.Room == room; });
                }
                if (character != nullptr) {
                    _camera->FollowObject(character->GetNode(), true);
                    _camera->SetMinScale();
                }
                return Await::Next();
            };
            break;
        case BlockCharacter:
            step = [value] {
                if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
                    worker->Block();
                }
                return Await::Next();
            };
            break;
        case UnblockCharacter:
            step = [value] {
                if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
                    worker->UnBlock();
                }
                return Await::Next();
            };
            break;

        case StopCemeteryToGrave:
        case PlayCemeteryToGrave:
        case FocusOnCollectionRoom:
        case ImprovementsWindowOpen:
            return;
    }
    if (step) {
        _steps.push_back(std::move(step));
    }
}

} // namespace qa
