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
/// How far above the donations the arrow points.
constexpr float PopupArrowRise = 0.5F;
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

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowTips>(const StepArgs& args) {
    return [this, text = args.Text, type = args.Type] {
        _windows->CloseAllWindows();
        _input->BlockTouch();
        _input->BlockScroll();
        _camera->KillFollow();
        Tips().Open(PrettyPrint::ToLocalized(text), type);
        _windows->SetGamePlayElementActive(GamePlayElement::SpeedUpButton, false);
        return Await::Tap();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnRoom>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
        RoomView* room = RoomOf(text, value);
        if (room == nullptr) {
            const RoomType type = text == "CanUpgrade" ? Rooms().RoomTypeNextUpgrade : static_cast<RoomType>(value);
            _events->ReportError("TutorialSystem", "SetTutorialAction", "room not Found " + EnumName(type));
            // No camera moves, so nothing would ever say that it arrived.
            return Await::Next();
        }
        const Node* point = Points().GetFocusPoint(room->Type());
        const Vec3 target = point != nullptr ? point->Position() : room->GetNode().Position();
        FocusOn(target, FocusSeconds, true);
        _arrow->Show(target);
        return Await::Wait(GameEvents::CameraFocused);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnItem>(const StepArgs& args) {
    return [value = args.Value] {
        const RoomItemView* item =
            Rooms().GetRoomItem(static_cast<RoomType>(value / ItemsPerRoom), value % ItemsPerRoom);
        if (item == nullptr) {
            return Await::Next();
        }
        FocusOn(item->GetNode().Position(), ItemFocusSeconds, true);
        return Await::Wait(GameEvents::CameraFocused);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialFocusOnRoom>(const StepArgs& args) {
    return [value = args.Value] {
        const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        if (room == nullptr) {
            return Await::Next();
        }
        const Node* point = Points().GetFocusPoint(room->Type(), true);
        FocusOn(point != nullptr ? point->Position() : room->GetNode().Position(), FocusSeconds, true);
        return Await::Wait(GameEvents::CameraFocused);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<SetCameraScale>(const StepArgs& args) {
    return [number = args.Number] {
        Cam().SetScale(number, 1);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowArrowOnPopup>(const StepArgs& /*args*/) {
    return [this] {
        CollectPopup& popup = Resolve<CollectPopup>();
        BaseView* view = popup.View();
        if (view == nullptr || !popup.GetNode().IsActive()) {
            // Nothing to collect: the donations have been picked up already.
            return Await::Next();
        }
        const Vec3 position = view->GetNode().Position();
        _camera->SetMinScale();
        _camera->Focus(position, FocusSeconds, Ease::InOutSine, false, true);
        _arrow->Show(position + Vec3(0, PopupArrowRise, 0));
        _input->SetAllowedToTouch(view);
        return Await::Wait(GameEvents::CollectDonates);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<HideArrow>(const StepArgs& /*args*/) {
    return [this] {
        _arrow->Hide();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoOpen>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
        RoomView* room = RoomOf(text, value);
        if (room == nullptr) {
            return Await::Next();
        }
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        return Await::Opens<RoomInfoWindow>();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoSelectItem>(const StepArgs& args) {
    return [this, value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoPressCharacter>(const StepArgs& /*args*/) {
    return [this] {
        auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoClose>(const StepArgs& /*args*/) {
    return [this] {
        _windows->CloseWindow<RoomInfoWindow>();
        _windows->CloseWindow<CardInfoWindow>();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryOpen>(const StepArgs& /*args*/) {
    return [this] {
        RoomView* room = Rooms().GetRoom(RoomType::Cemetery);
        if (room == nullptr) {
            return Await::Next();
        }
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        return Await::Opens<CemeteryWindow>();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<CemeteryWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        return PointAt(value >= 1 ? &window->MorticianHireButton() : window->GetTutorialButton(value));
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryClose>(const StepArgs& /*args*/) {
    return [this] {
        _windows->CloseWindow<CemeteryWindow>();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BuyRoomOpen>(const StepArgs& args) {
    return [this, value = args.Value] {
        RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        if (room == nullptr) {
            return Await::Next();
        }
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        return Await::Opens<NewBuildingWindow>();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BuyRoomPressButton>(const StepArgs& /*args*/) {
    return [this] {
        auto* window = _windows->GetLocationWindow<NewBuildingWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<OrderWindowPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<CorpseOrdersWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(value)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<VideoBoostPressButton>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(0)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<VideoBoostCloseButton>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
        return window != nullptr ? PointAt(window->CloseButton()) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<TaskInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<StorePressBox>(const StepArgs& /*args*/) {
    return [this] {
        _flags->Set(GameFlag::CharactersOpened);
        auto* window = _windows->GetLocationWindow<StoreWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        InvokeSystem::NextFrame({window, [window] { window->FocusOnElement(StoreGroupId::BoxGroup); }});
        window->Repaint();
        return PointAt(window->GetTutorialButton(0));
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CardInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<WindowClose>(const StepArgs& args) {
    return [value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CurrentWindowPressButton>(const StepArgs& args) {
    return [value = args.Value] {
        BaseWindow* window = CurrentWindow();
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RateGameOpen>(const StepArgs& /*args*/) {
    return [this] {
        if (!_flags->Has(GameFlag::RateGameCompleted)) {
            _windows->OpenWindow<RateGameWindow>();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowCurrentTaskWindow>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        if (_windows->GetLocationWindow<TaskListWindow>() != nullptr) {
            TaskSystem& tasks = Resolve<TaskSystem>();
            _windows->OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<OpenStarterPackWindow>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        if (_windows->GetLocationWindow<StarterPackWindow>() != nullptr) {
            _windows->OpenWindow<StarterPackWindow>({true});
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<HideGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
        _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), false);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
        _windows->OpenWindow<MainWindow>();
        _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), true);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowMainWindowOffer>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        return PointAtAndPress(Resolve<OffersFactory>().StartTutorialOffer());
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<SetFlags>(const StepArgs& args) {
    return [this, text = args.Text] {
        for (const std::string_view part : Split(text, ';')) {
            _flags->Set(ParseEnum<GameFlag>(Trim(part), LetterCase::Ignore).value_or(GameFlag::None));
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<AddCurrency>(const StepArgs& args) {
    return [value = args.Value, value2 = args.Value2] {
        const GameParamType currency = value == 1 ? GameParamType::Hard : GameParamType::Soft;
        Resolve<GameSystem>().AddCurrency(currency, static_cast<float>(value2), GetCurrencyPlace::Tutorial);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BoxReceive>(const StepArgs& /*args*/) {
    return [] { return Await::Wait(GameEvents::BoxOpened); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CollectionItemDelivered>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        return Await::Wait(GameEvents::CollectionDelivered);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<PlayCharacterEffect>(const StepArgs& /*args*/) {
    return [] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<SkillTutorial>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<EventPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        _input->BlockTouch();
        // Button 0 is the HUD's event button, which opens the window; the others are in the window.
        auto* window = _windows->GetLocationWindow<EventLocationRewardWindow>();
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<StartEventTutorial>(const StepArgs& /*args*/) {
    return [] {
        Resolve<EventLocationSystem>().StartTutorialEvent();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RestorePurchases>(const StepArgs& /*args*/) {
    return [] {
        Resolve<InAppSystem>().RestorePurchases();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomAvailableEvent>(const StepArgs& args) {
    return [this, value = args.Value] {
        RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        if (room != nullptr && !room->Unlocked()) {
            room->Unlock();
            const LevelView& level = *_levels->CurrentLevel();
            _events->TriggerEvent(AppEventType::Analytics, GameEvents::OpenRoom,
                                  {level.Id(), level.LevelName(), value, "room " + EnumName(room->Type())});
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialFinish>(const StepArgs& /*args*/) {
    return [this] {
        Resolve<LevelEventsFactory>().InitIncident(true);
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::TutorialFinish);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<StartTimelineEvents>(const StepArgs& /*args*/) {
    return [] { return Await::Next(); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RunAdOfferTutorial>(const StepArgs& /*args*/) {
    return [] {
        Resolve<TimelineSystem>().StartAdEvent();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckIsBought>(const StepArgs& args) {
    return [this, value = args.Value, value2 = args.Value2] {
        const RoomItemView* item = Rooms().GetRoomItem(RoomType::Embalming, value);
        if (item != nullptr && item->IsBought()) {
            _currentStepIndex = value2;
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckHasManager>(const StepArgs& args) {
    return [this, value2 = args.Value2] {
        const CardUI* card = Resolve<CardsFactory>().GetCardByRoomType(RoomType::Embalming);
        if (card == nullptr) {
            return Await::Next();
        }
        const bool jump =
            _currentTutorialId == CardUpgradeTutorialId ? !card->Assigned() || card->Level() > 1 : card->Assigned();
        if (jump) {
            _currentStepIndex = value2;
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckTutorial100Complete>(const StepArgs& /*args*/) {
    return [this] {
        if (_flags->Has(GameFlag::CharactersOpened)) {
            FinishTutorial();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckTutorial116Complete>(const StepArgs& /*args*/) {
    return [this] {
        const auto& cards = Resolve<CardsFactory>().All();
        if (std::ranges::any_of(cards, [](const CardUI* card) { return card != nullptr && card->Level() > 1; })) {
            FinishTutorial();
        }
        return Await::Next();
    };
}

// The business at work.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<WaitEmbalmCorpses>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowPhoneCall>(const StepArgs& args) {
    return [value = args.Value] {
        const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        auto* phone = room != nullptr ? room->GetNode().FindInChildren<TutorialPhoneView>() : nullptr;
        if (phone == nullptr) {
            return Await::Next();
        }
        phone->StartAnimation();
        return Await::Wait(GameEvents::PhoneCalled);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstEventCall>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        Resolve<LevelEventsFactory>().AddTutorialEvent();
        if (CharacterView* worker = Worker(RoomType::Hall)) {
            Follow(worker->GetNode(), false);
        }
        SpeedUp();
        // Nothing says that the call is over: the tutorial goes on at once.
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseDelivery>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseReadyToEmbalm>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseEmbalm>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<PortCorpseToGrave>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FirstCorpseBury>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<GardenGrave>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowClearGrave>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        GravePointView* grave = Points().GetTutorialGrave();
        if (grave == nullptr) {
            return Await::Next();
        }
        const Node* point = Points().GetFocusPoint(RoomType::Cemetery, true);
        const RoomView* cemetery = Rooms().GetRoom(RoomType::Cemetery);
        if (point != nullptr || cemetery != nullptr) {
            FocusOn(point != nullptr ? point->Position() : cemetery->GetNode().Position(), ItemFocusSeconds, false);
        }
        grave->StartTutorialReset();
        // The first burial may have been in another grave: this one then has no reset to end, and is only
        // let go.
        if (grave->CurrentState() != GravePointView::State::Reset) {
            return Await::Next();
        }
        return Await::Wait(GameEvents::GraveCleared);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ElectricianEvent>(const StepArgs& /*args*/) {
    return [] { return FollowMapEvent(1, GameEvents::ElectricianEventEnded); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowPianoCrash>(const StepArgs& /*args*/) {
    return [] { return FollowMapEvent(2, GameEvents::PianoCrashEnded); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCrashEvent>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        HelicopterCrashView* crash = Resolve<LevelEventsFactory>().InitTutorialCrashEvent();
        if (crash == nullptr) {
            return Await::Next();
        }
        Follow(crash->HelicopterTransform(), true);
        return Await::Wait(GameEvents::CrashEventEnded);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<AcceptCrashEvent>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCorpseSpawn>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CorpsePointView* point = Resolve<LevelEventsFactory>().InitIncident(true);
        if (point == nullptr || point->GetEventCharacter() == nullptr) {
            return Await::Next();
        }
        FocusOn(point->GetNode().Position(), ItemFocusSeconds, false);
        return Await::Wait(GameEvents::CorpseSpawned);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowCorpseOrder>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowFarewellCycle>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CharacterView* worker = Worker(RoomType::Farewell);
        if (worker == nullptr) {
            return Await::Next();
        }
        worker->ForceMoveTo();
        worker->UnBlock();
        Follow(worker->GetNode(), true);
        SpeedUp();
        // Counted first: each mourner takes a place as it is spawned.
        const std::size_t places =
            Points().GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true).size();
        for (std::size_t i = 0; i < places; ++i) {
            Characters().SpawnCustomCharacter(MakeBehaviour<TutorialVisitorBehaviour>());
        }
        return Await::Wait(GameEvents::FarewellCycleEnded);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorCar>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorBus>(const StepArgs& /*args*/) {
    return [this] {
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FollowVisitorPay>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        CarView* bus = VisitorBus();
        auto* behaviour = bus != nullptr ? dynamic_cast<VisitorBusBehaviour*>(bus->CurrentBehaviour()) : nullptr;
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
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnCharacter>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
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
            character =
                Characters().GetCharacter([room](const CharacterView& each) { return each.Config.Room == room; });
        }
        if (character != nullptr) {
            _camera->FollowObject(character->GetNode(), true);
            _camera->SetMinScale();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BlockCharacter>(const StepArgs& args) {
    return [value = args.Value] {
        if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
            worker->Block();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<UnblockCharacter>(const StepArgs& args) {
    return [value = args.Value] {
        if (CharacterView* worker = Worker(static_cast<RoomType>(value))) {
            worker->UnBlock();
        }
        return Await::Next();
    };
}

const TutorialSystem::StepMaker TutorialSystem::StepMakers[] = {
    {None, &TutorialSystem::MakeStep<ShowTips>},
    {ShowTips, &TutorialSystem::MakeStep<ShowTips>},
    {FocusOnRoom, &TutorialSystem::MakeStep<FocusOnRoom>},
    {FocusOnItem, &TutorialSystem::MakeStep<FocusOnItem>},
    {TutorialFocusOnRoom, &TutorialSystem::MakeStep<TutorialFocusOnRoom>},
    {SetCameraScale, &TutorialSystem::MakeStep<SetCameraScale>},
    {ShowArrowOnPopup, &TutorialSystem::MakeStep<ShowArrowOnPopup>},
    {HideArrow, &TutorialSystem::MakeStep<HideArrow>},
    {RoomInfoOpen, &TutorialSystem::MakeStep<RoomInfoOpen>},
    {RoomInfoPressButton, &TutorialSystem::MakeStep<RoomInfoPressButton>},
    {RoomInfoSelectItem, &TutorialSystem::MakeStep<RoomInfoSelectItem>},
    {RoomInfoPressCharacter, &TutorialSystem::MakeStep<RoomInfoPressCharacter>},
    {RoomInfoClose, &TutorialSystem::MakeStep<RoomInfoClose>},
    {CemeteryOpen, &TutorialSystem::MakeStep<CemeteryOpen>},
    {CemeteryPressButton, &TutorialSystem::MakeStep<CemeteryPressButton>},
    {CemeteryClose, &TutorialSystem::MakeStep<CemeteryClose>},
    {BuyRoomOpen, &TutorialSystem::MakeStep<BuyRoomOpen>},
    {BuyRoomPressButton, &TutorialSystem::MakeStep<BuyRoomPressButton>},
    {OrderWindowPressButton, &TutorialSystem::MakeStep<OrderWindowPressButton>},
    {VideoBoostPressButton, &TutorialSystem::MakeStep<VideoBoostPressButton>},
    {VideoBoostCloseButton, &TutorialSystem::MakeStep<VideoBoostCloseButton>},
    {TaskInfoPressButton, &TutorialSystem::MakeStep<TaskInfoPressButton>},
    {StorePressBox, &TutorialSystem::MakeStep<StorePressBox>},
    {CardInfoPressButton, &TutorialSystem::MakeStep<CardInfoPressButton>},
    {WindowClose, &TutorialSystem::MakeStep<WindowClose>},
    {CurrentWindowPressButton, &TutorialSystem::MakeStep<CurrentWindowPressButton>},
    {RateGameOpen, &TutorialSystem::MakeStep<RateGameOpen>},
    {ShowCurrentTaskWindow, &TutorialSystem::MakeStep<ShowCurrentTaskWindow>},
    {OpenStarterPackWindow, &TutorialSystem::MakeStep<OpenStarterPackWindow>},
    {FocusGamePlayElement, &TutorialSystem::MakeStep<FocusGamePlayElement>},
    {HideGamePlayElement, &TutorialSystem::MakeStep<HideGamePlayElement>},
    {ShowGamePlayElement, &TutorialSystem::MakeStep<ShowGamePlayElement>},
    {ShowMainWindowOffer, &TutorialSystem::MakeStep<ShowMainWindowOffer>},
    {SetFlags, &TutorialSystem::MakeStep<SetFlags>},
    {AddCurrency, &TutorialSystem::MakeStep<AddCurrency>},
    {BoxReceive, &TutorialSystem::MakeStep<BoxReceive>},
    {CollectionItemDelivered, &TutorialSystem::MakeStep<CollectionItemDelivered>},
    {PlayCharacterEffect, &TutorialSystem::MakeStep<PlayCharacterEffect>},
    {SkillTutorial, &TutorialSystem::MakeStep<SkillTutorial>},
    {EventPressButton, &TutorialSystem::MakeStep<EventPressButton>},
    {StartEventTutorial, &TutorialSystem::MakeStep<StartEventTutorial>},
    {RestorePurchases, &TutorialSystem::MakeStep<RestorePurchases>},
    {RoomAvailableEvent, &TutorialSystem::MakeStep<RoomAvailableEvent>},
    {TutorialFinish, &TutorialSystem::MakeStep<TutorialFinish>},
    {StartTimelineEvents, &TutorialSystem::MakeStep<StartTimelineEvents>},
    {RunAdOfferTutorial, &TutorialSystem::MakeStep<RunAdOfferTutorial>},
    {CheckIsBought, &TutorialSystem::MakeStep<CheckIsBought>},
    {CheckHasManager, &TutorialSystem::MakeStep<CheckHasManager>},
    {CheckTutorial100Complete, &TutorialSystem::MakeStep<CheckTutorial100Complete>},
    {CheckTutorial116Complete, &TutorialSystem::MakeStep<CheckTutorial116Complete>},
    {WaitEmbalmCorpses, &TutorialSystem::MakeStep<WaitEmbalmCorpses>},
    {ShowPhoneCall, &TutorialSystem::MakeStep<ShowPhoneCall>},
    {FirstEventCall, &TutorialSystem::MakeStep<FirstEventCall>},
    {FirstCorpseDelivery, &TutorialSystem::MakeStep<FirstCorpseDelivery>},
    {FirstCorpseReadyToEmbalm, &TutorialSystem::MakeStep<FirstCorpseReadyToEmbalm>},
    {FirstCorpseEmbalm, &TutorialSystem::MakeStep<FirstCorpseEmbalm>},
    {PortCorpseToGrave, &TutorialSystem::MakeStep<PortCorpseToGrave>},
    {FirstCorpseBury, &TutorialSystem::MakeStep<FirstCorpseBury>},
    {GardenGrave, &TutorialSystem::MakeStep<GardenGrave>},
    {ShowClearGrave, &TutorialSystem::MakeStep<ShowClearGrave>},
    {ElectricianEvent, &TutorialSystem::MakeStep<ElectricianEvent>},
    {FollowPianoCrash, &TutorialSystem::MakeStep<FollowPianoCrash>},
    {FollowCrashEvent, &TutorialSystem::MakeStep<FollowCrashEvent>},
    {AcceptCrashEvent, &TutorialSystem::MakeStep<AcceptCrashEvent>},
    {FollowCorpseSpawn, &TutorialSystem::MakeStep<FollowCorpseSpawn>},
    {FollowCorpseOrder, &TutorialSystem::MakeStep<FollowCorpseOrder>},
    {FollowFarewellCycle, &TutorialSystem::MakeStep<FollowFarewellCycle>},
    {FollowVisitorCar, &TutorialSystem::MakeStep<FollowVisitorCar>},
    {FollowVisitorBus, &TutorialSystem::MakeStep<FollowVisitorBus>},
    {FollowVisitorPay, &TutorialSystem::MakeStep<FollowVisitorPay>},
    {FocusOnCharacter, &TutorialSystem::MakeStep<FocusOnCharacter>},
    {BlockCharacter, &TutorialSystem::MakeStep<BlockCharacter>},
    {UnblockCharacter, &TutorialSystem::MakeStep<UnblockCharacter>},
};

void TutorialSystem::SetTutorialAction(const TutorialConfig& row) {
    // Rows whose action makes no step of its own are left out of the tutorial.
    const auto* maker = std::ranges::find(StepMakers, row.StepAction, &StepMaker::first);
    if (maker == std::end(StepMakers)) {
        return;
    }
    const StepArgs args{ParseInt(row.StepActionParam1).value_or(0), ParseInt(row.StepActionParam2).value_or(0),
                        ParseFloat(row.StepActionParam1).value_or(0), row.StepActionParam1, row.TutorialType};
    _steps.push_back((this->*maker->second)(args));
}
} // namespace qa
