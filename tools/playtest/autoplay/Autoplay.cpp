/*
 * Plays the game in turns until the time is up. Each turn tries the habits in their order of
 * urgency and stops at the first that reports it acted; a turn without one closes the windows and
 * glances. A diary, begun once the loading is over, is told of each turn that acted and ends as
 * the JSON line returned.
 */
#include "playtest/autoplay/Autoplay.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/object/Numbers.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/SimulatedApp.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// The most urgent first. With none to follow, the player closes whatever is open and watches.
constexpr auto Habits = std::to_array<bool (*)(Player&)>({
    &FollowTutorial,  &OpenBox,         &TakeDailyGift,         &ClaimTask,           &ClaimEventTask,
    &LearnEventSkill, &ClaimDailyQuest, &ApplyFinishedBuilding, &LookAfterManagers,   &MoveOn,
    &VisitEventTown,  &UnlockTownPoint, &ClaimCollectible,      &RentCollectionBoost, &StartResearch,
    &ServeOrders,     &DevelopCemetery, &BuySomething,          &SpinWheel,
});

/// When things happened, for balancing.
class Diary {
public:
    // Takes in the levels that the rooms start with, so that they are not reported as milestones.
    Diary() { NoteRooms(false); }

    double Elapsed() const { return Player::Now() - _start; }

    void NoteAction() {
        if (_actions++ == 0) {
            _firstAction = Elapsed();
        }
        // Measured before `_lastAction` moves on, or the gap that just ended would count as zero.
        _longestWait = LongestWait();
        _lastAction = Elapsed();
        NoteRooms(true);
    }

    std::string ToJson(const GameReport& report, const Player& player) const {
        return nlohmann::ordered_json{{"actions", _actions},
                                      {"setbacks", player.Setbacks()},
                                      {"first_action", RoundToInt(_firstAction)},
                                      {"longest_wait", RoundToInt(LongestWait())},
                                      {"task", report.task},
                                      {"rooms", _milestones}}
            .dump();
    }

private:
    // Includes the gap still open, so that being stuck at the end shows too. After actions at 5
    // and 20 seconds 15 is kept; asked at 50, the answer is 30.
    double LongestWait() const { return std::max(_longestWait, Elapsed() - _lastAction); }

    void NoteRooms(bool isNews) {
        for (const RoomView* room : Resolve<RoomsFactory>().GetRooms()) {
            // The level is stored even when it is no news. A room that went from 1 to 3 since the
            // last look gets one entry, for level 3, timed at the action that noticed it.
            if (std::exchange(_levels[room->Type()], room->Level()) < room->Level() && isNews) {
                _milestones[EnumName(room->Type()) + " " + std::to_string(room->Level())] = RoundToInt(Elapsed());
            }
        }
    }

    double _start = Player::Now();
    int _actions = 0;
    // Still -1 in the report when no habit ever acted.
    double _firstAction = -1;
    double _lastAction = 0;
    double _longestWait = 0;
    std::map<RoomType, int> _levels;
    nlohmann::ordered_json _milestones = nlohmann::ordered_json::object();
};

} // namespace

std::string Autoplay(SimulatedApp& app, double seconds, const AutoplayOptions& options) {
    app.PlayUntilLoaded();
    Player player(app);
    player.DawdleOnTips(options.tipDelay, options.seed, options.dawdledTips);
    player.KeepTownVisits(options.townVisits);
    Diary diary;
    // Checked between turns, so the last turn may run past `seconds`.
    while (diary.Elapsed() < seconds) {
        if (options.meanwhile) {
            options.meanwhile(player);
        }
        if (std::ranges::any_of(Habits, [&player](auto habit) { return habit(player); })) {
            diary.NoteAction();
        } else {
            player.CloseWindows();
            player.Glance();
        }
        // A kill may end the play at any step.
        player.CountPlay();
    }
    return diary.ToJson(app.GetGame().Describe(), player);
}

} // namespace qa
