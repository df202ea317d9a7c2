#include "playtest/Encounters.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/Strings.h"
#include "engine/scene/FrameClock.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/BaseWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// What lies on the map is looked at once a second of play: nothing there lasts less.
constexpr int StepsBetweenLooks = FrameClock::StepsPerSecond;

/// The kind of the point, and the name of its balance row when it has one.
std::string MapEventName(const MapEventPointView& point) {
    std::string name = TypeName(typeid(point));
    if (point.Config() != nullptr && !point.Config()->Name.empty()) {
        name += " " + point.Config()->Name;
    }
    return name;
}

template <class Numbers>
nlohmann::ordered_json AsStrings(const Numbers& numbers) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto number : numbers) {
        list.push_back(std::to_string(number));
    }
    return list;
}

} // namespace

Encounters::Encounters(SimulatedApp& app) : _app(&app), _watch(app.WatchSteps([this] { OnStep(); })) {}

Encounters::~Encounters() {
    _app->StopWatching(_watch);
}

nlohmann::ordered_json Encounters::ToJson() const {
    return {{"windows", _windows},
            {"tutorials", AsStrings(_tutorials)},
            {"flags", _flags},
            {"time_offers", AsStrings(_timeOffers)},
            {"map_events", _mapEvents}};
}

nlohmann::ordered_json Encounters::LeftBehind() const {
    return _leftBehind;
}

nlohmann::ordered_json Encounters::Arrivals() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Arrival& arrival : _arrivals) {
        list.push_back({{"location", arrival.location},
                        {"play_minutes", std::round(arrival.playMinutes * 10) / 10},
                        {"left_at_task", arrival.leftAtTask}});
    }
    return list;
}

void Encounters::OnStep() {
    if (!_app->IsRunning()) {
        return;
    }
    if (_windowsSystem != &Resolve<WindowsSystem>()) {
        StartLife();
    }
    // A window that had to wait for another opens with no word of it.
    for (const BaseWindow* window : _windowsSystem->AllWindows()) {
        if (window->IsOpened() && _openedHere.insert(window).second) {
            _windows.insert(TypeName(typeid(*window)));
        }
    }
    // An offer counts when its window showed it, not when it merely ran.
    const auto* offers = _windowsSystem->GetWindow<TimeOffersWindow>();
    if (offers != nullptr && offers->IsOpened() && offers->CurrentEntity() != nullptr) {
        _timeOffers.insert(offers->CurrentEntity()->Id);
    }
    if (++_steps % StepsBetweenLooks == 0) {
        Look();
    }
}

void Encounters::StartLife() {
    auto& windows = Resolve<WindowsSystem>();
    _windowsSystem = &windows;
    _openedHere.clear();
    Resolve<GameFlags>().OnFlagSet += {this, &Encounters::OnFlagSet};
    // One cut short by a kill has not ended; one of a single step may start and end within a frame.
    Resolve<TutorialSystem>().OnFinish += {this, &Encounters::OnTutorialFinished};
    Resolve<AppEventProvider>().Channel(AppEventType::Tasks) += {this, &Encounters::OnTaskEvent};
}

void Encounters::Look() {
    const auto& flags = Resolve<GameFlags>();
    for (const GameFlag flag : EnumValues<GameFlag>()) {
        if (flag != GameFlag::None && flags.Has(flag)) {
            _flags.insert(EnumName(flag));
        }
    }
    LookAtRooms();
    const auto& events = Resolve<LevelEventsFactory>();
    for (const Handle<MapEventPointView>& point : events.EventsQueue()) {
        if (point) {
            _mapEvents.insert(MapEventName(*point));
        }
    }
    for (const Owned<LevelAdEvent>& event : events.AdEvents()) {
        if (event && event->State != LevelAdEvent::EventState::None) {
            _mapEvents.insert(TypeName(typeid(*event)));
        }
    }
}

void Encounters::OnTutorialFinished(int tutorialId) {
    if (tutorialId >= TutorialIds::First) {
        _tutorials.insert(tutorialId);
    }
}

void Encounters::OnFlagSet(GameFlag flag) {
    _flags.insert(EnumName(flag));
}

void Encounters::OnTaskEvent(GameEvents event, const Arguments& arguments) {
    // A pile of trash is only seen by the one who clears it.
    if (event == GameEvents::CollectTrash) {
        _mapEvents.insert("ClickableTrashView");
    }
    // A room bought just before the move is seen by its event, as the next look comes in the next location.
    const LevelInfoData here = Resolve<SaveSystem>().GetCurrentLocation();
    if (event == GameEvents::BuyRoom && here.Type == LevelType::Main && here.Id == _lastMain) {
        if (const std::optional<int> type = arguments.Get<int>(0)) {
            _stays[here.Id].bought[static_cast<RoomType>(*type)] = true;
        }
    }
}

void Encounters::LookAtRooms() {
    // While a level loads or goes, its rooms and the location need not agree.
    if (Resolve<GameSystem>().GamePaused()) {
        return;
    }
    const LevelInfoData here = Resolve<SaveSystem>().GetCurrentLocation();
    if (here.Type != LevelType::Main) {
        return;
    }
    const auto& rooms = Resolve<RoomsFactory>().GetRooms();
    if (rooms.empty()) {
        return;
    }
    if (here.Id > _lastMain && _lastMain != 0) {
        Leave(_lastMain);
        _arrivals.push_back({fmt::format("Main {}", here.Id),
                             static_cast<double>(_steps) / FrameClock::StepsPerSecond / 60, _stays[_lastMain].task});
    }
    _lastMain = std::max(_lastMain, here.Id);
    if (here.Id != _lastMain) {
        return;
    }
    Stay& stay = _stays[here.Id];
    for (const Handle<RoomView>& room : rooms) {
        if (room) {
            bool& bought = stay.bought[room->Type()];
            bought = bought || room->Level() > 0;
        }
    }
    stay.task = Resolve<TaskSystem>().LastTaskId();
}

void Encounters::Leave(int location) {
    for (const auto& [type, bought] : _stays[location].bought) {
        if (!bought) {
            _leftBehind.push_back(fmt::format("Main {}: {}", location, EnumName(type)));
        }
    }
}

} // namespace qa
