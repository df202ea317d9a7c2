#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Handle.h"
#include "engine/object/Log.h"
#include "engine/object/Object.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/GameParamType.h"
#include "platform/DateTime.h"
#include "playtest/CorpseLedger.h"

namespace qa {

class Arguments;
class SaveSystem;
class SimulatedApp;
enum class GameEvents : int;

/// What the game has in hand that a start must bring back from its files, gathered at a write and again at the next
/// start. Each entry is a count or a level, which the start must not bring back smaller.
struct Holdings {
    static constexpr double FinishedTask = 1e9;

    /// Gathered from the running game.
    static Holdings Gather();

    /// The location, and for the event's town the event: each event builds its town anew.
    std::string place;
    /// Kept for the player: collection items and privileges.
    std::map<std::string, double> everywhere;
    /// Of this location: rooms, their items, staff, research, managers and tasks. A task is named by its id, with its
    /// count or, once finished, `FinishedTask`; "tasks done" counts the finished ones, or names the chain's last.
    std::map<std::string, double> here;
    double soft = 0;
    double hard = 0;
    double burials = 0;
};

/// Follows one game across all its launches, and keeps the accounts that a player who leaves at any moment relies on:
/// how long play went on between two writes of the files, what a start did not bring back of the last write, which
/// claim was paid in two launches, what got stuck, and what the game warned of. A launch's play counts only as far as
/// a write kept it: what came after the last write was never on the disk. It watches the app's steps and the log from
/// its construction to its end.
class Ledger : public Object {
public:
    /// Seconds of play without a write; the longest over a stretch of play, and the one going on.
    struct Unsaved {
        double any = 0;
        /// While a tutorial holds saving off.
        double inTutorial = 0;
        /// While none runs.
        double outsideTutorial = 0;
        /// The tutorial of the longest `inTutorial`.
        int tutorial = -1;
    };

    explicit Ledger(SimulatedApp& app);
    ~Ledger() override;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// From now on `Longest` starts again, from the spans going on.
    void StartStretch() { _longest = _current; }
    /// Since `StartStretch`.
    const Unsaved& Longest() const { return _longest; }
    const Unsaved& Current() const { return _current; }

    /// "what it was → what the start brought back", one line each.
    const std::vector<std::string>& Lost() const { return _lost; }
    /// The claims that launches kept paying for, each once.
    std::vector<std::string> Twice() const;
    /// Each tutorial step that waited with nothing on the screen to say for what, and the corpses that a launch lost.
    std::vector<std::string> Stuck() const;
    /// Of all launches: those that a launch had lost when it ended, and those of the launch going on.
    int LostCorpses() const { return _lostCorpses + _life.corpsesLostBefore; }
    /// Launches that were compared with the write before them.
    int Starts() const { return _starts; }
    /// Paid and kept by a write.
    int Claims() const;
    /// The warnings and errors logged so far, and the first few of them.
    int Warnings() const;
    std::vector<std::string> FirstWarnings() const;
    /// Adds the accounts to a report: `starts`, `claims`, `lost`, `twice`, `stuck`, `lost_corpses`, `warnings` and
    /// `first_warnings`.
    void AddTo(nlohmann::ordered_json& report) const;

private:
    /// Hears the log on whatever thread writes it.
    class WarningWatch : public Log::Listener {
    public:
        bool OnLine(Log::Level level, std::string_view text) override;
        int Count() const;
        std::vector<std::string> First() const;

    private:
        mutable std::mutex _mutex;
        int _count = 0;
        std::vector<std::string> _first;
    };

    struct Life {
        int number = 0;
        std::int64_t steps = 0;
        bool isPlaying = false;
        bool isCompared = false;
        /// The place compared with its last write; empty while none stands.
        std::string comparedHere;
        bool hasWritten = false;
        /// The time away owed at the start, from the save time in the files to the start.
        DateTime awayFrom;
        double awaySeconds = 0;
        bool awayOwed = false;
        /// Paid since the last write, and when: each is kept by the next write.
        std::vector<std::pair<std::string, DateTime>> unwritten;
        /// The tutorial step that shows nothing, and for how long.
        std::string unseenStep;
        double unseenSeconds = 0;
        /// Corpses lost, as counted at the last look, and as two looks running have found them.
        int corpsesLost = 0;
        int corpsesLostBefore = 0;
    };

    void OnStep();
    void StartLife();
    void EndLife();
    void OnStarted();
    /// Once in each launch after the first, at its first write or when it starts to play: what is kept everywhere.
    void CompareWithLastWrite();
    /// Once at each arrival in a location, at its first write or once its level stands in play: what the location
    /// holds, against the last write made there, in this launch or an earlier one.
    void CompareWithLastWriteHere();
    /// "name: was → is" for each that fell; a task that is gone once more are done is not lost.
    void CompareHoldings(const std::map<std::string, double>& before, const std::map<std::string, double>& after);
    void OnWrite();
    void OnCurrencyAdded(GameParamType type, float amount, GetCurrencyPlace place);
    void OnAnalytics(GameEvents event, const Arguments& arguments);
    /// A claim whose name starts with # may be paid again.
    void Pay(const std::string& claim);
    std::string AwayClaim() const;
    /// Of the launch going on.
    std::string CorpsesLost() const;
    void LookForUnseenTutorial(bool isInTutorial);

    SimulatedApp* _app;
    int _watch = 0;
    Handle<SaveSystem> _save;
    Life _life;
    int _lives = 0;
    int _starts = 0;
    Unsaved _current;
    Unsaved _longest;
    bool _hasWritten = false;
    Holdings _written;
    /// The last write in each place.
    std::map<std::string, Holdings> _writtenIn;
    DateTime _writtenAt;
    std::vector<std::string> _lost;
    std::vector<std::string> _stuck;
    std::set<std::string> _reportedStuck;
    /// Each claim that is paid once at most, and the launches in which a write kept a payment of it, with the time of
    /// the first such payment.
    std::map<std::string, std::map<int, DateTime>> _claims;
    int _repeatableClaims = 0;
    CorpseLedger _corpses;
    int _lostCorpses = 0;
    WarningWatch _warnings;
};

} // namespace qa
