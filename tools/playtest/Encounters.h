#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace qa {

class Arguments;
class BaseWindow;
class SimulatedApp;
class WindowsSystem;
enum class GameEvents : int;
enum class GameFlag : int;
enum class RoomType : int;

/// What a game showed its player over all its launches: the windows that opened, the tutorials that ended, the flags
/// held, the time offers started and the events seen on the map, each by its name or id. It watches the app's steps
/// from its construction to its end, and only looks: the game's luck and state are left as they are.
class Encounters : public Object {
public:
    explicit Encounters(SimulatedApp& app);
    ~Encounters() override;
    Encounters(const Encounters&) = delete;
    Encounters& operator=(const Encounters&) = delete;

    /// An object of sorted lists of strings: `windows`, `tutorials`, `flags`, `time_offers` and `map_events`.
    nlohmann::ordered_json ToJson() const;
    /// The rooms of each main location that were never bought when the player first came to the next one, as
    /// "Main 2: RestService", in the order in which the locations were left.
    nlohmann::ordered_json LeftBehind() const;
    /// Each first arrival in a main location after another: `location`, the `play_minutes` so far and the task of the
    /// chain at which the one before was left (`left_at_task`).
    nlohmann::ordered_json Arrivals() const;

private:
    void OnStep();
    void StartLife();
    void Look();
    void OnTutorialFinished(int tutorialId);
    void OnFlagSet(GameFlag flag);
    void OnTaskEvent(GameEvents event, const Arguments& arguments);
    void LookAtRooms();
    void Leave(int location);

    /// A main location as last seen: its rooms, whether each has been bought, and the task of its chain.
    struct Stay {
        std::map<RoomType, bool> bought;
        int task = 0;
    };

    SimulatedApp* _app;
    int _watch = 0;
    Handle<WindowsSystem> _windowsSystem;
    std::int64_t _steps = 0;
    /// The tutorial that ran at the last step of this launch.
    /// The windows of this launch that have been open.
    std::set<const BaseWindow*> _openedHere;
    std::set<std::string> _windows;
    std::set<int> _tutorials;
    std::set<std::string> _flags;
    std::set<int> _timeOffers;
    std::set<std::string> _mapEvents;
    std::map<int, Stay> _stays;
    /// The id of the main location seen last, 0 before the first.
    int _lastMain = 0;
    std::vector<std::string> _leftBehind;
    struct Arrival {
        std::string location;
        double playMinutes = 0;
        int leftAtTask = 0;
    };
    std::vector<Arrival> _arrivals;
};

} // namespace qa
