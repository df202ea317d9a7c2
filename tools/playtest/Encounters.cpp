#include "playtest/Encounters.h"

#include <nlohmann/json.hpp>

#include "engine/object/Strings.h"
#include "engine/scene/FrameClock.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/ui/framework/windows/BaseWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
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
    if (tutorialId >= TutorialSystem::FirstTutorialId) {
        _tutorials.insert(tutorialId);
    }
}

void Encounters::OnFlagSet(GameFlag flag) {
    _flags.insert(EnumName(flag));
}

void Encounters::OnTaskEvent(GameEvents event, const Arguments& /*arguments*/) {
    // A pile of trash is only seen by the one who clears it.
    if (event == GameEvents::CollectTrash) {
        _mapEvents.insert("ClickableTrashView");
    }
}

} // namespace qa
