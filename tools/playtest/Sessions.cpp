#include "playtest/Sessions.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Rng.h"
#include "engine/scene/FrameClock.h"
#include "game/save/SaveSystem.h"
#include "playtest/Encounters.h"
#include "playtest/Ledger.h"
#include "playtest/SimulatedApp.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

constexpr double StepSeconds = 1.0 / FrameClock::StepsPerSecond;
constexpr double Minute = 60;
constexpr int FewestSessionsADay = 3;
constexpr int MostSessionsADay = 5;
constexpr float ShortestSession = 3 * Minute;
constexpr float LongestSession = 12 * Minute;
/// The waking hours, in which the sessions of a day are spread.
constexpr double WakingHour = 7;
constexpr double BedHour = 23;
/// One session in so many ends with a kill.
constexpr int OneKillIn = 5;

/// Thrown from a step, to end the game there.
struct KillNow {};

enum class Ending { None, Background, Quit, Kill };

struct Session {
    DateTime at;
    double seconds = 0;
};

double Rounded(double value) {
    return std::round(value * 10) / 10;
}

bool IsInTown() {
    return Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
}

class SessionPlayer {
public:
    SessionPlayer(SimulatedApp& app, const SessionsOptions& options)
        : _app(&app), _options(options), _rng(options.seed), _ledger(app), _met(app) {
        // After the ledger's watch, which then misses the step of a kill as it would in the sweep.
        _watch = app.WatchSteps([this] { OnStep(); });
    }

    ~SessionPlayer() { _app->StopWatching(_watch); }
    SessionPlayer(const SessionPlayer&) = delete;
    SessionPlayer& operator=(const SessionPlayer&) = delete;

    void Play() {
        if (!_app->IsRunning()) {
            _app->Launch();
        }
        const DateTime start = Clock().Now();
        std::vector<Session> sessions;
        for (int day = 0; day < _options.days; ++day) {
            PlanDay(start.Date().AddDays(day), start, sessions);
        }
        // The player has just opened the game.
        if (sessions.empty()) {
            sessions.push_back({start, _rng.Range(ShortestSession, LongestSession)});
        }
        sessions.front().at = start;
        for (std::size_t each = 0; each < sessions.size(); ++each) {
            PlaySession(sessions[each], each + 1 == sessions.size());
        }
    }

    std::string Report() const {
        nlohmann::ordered_json report{
            {"days", _options.days},
            {"sessions", _sessions},
            {"ended", {{"background", _endings[1]}, {"quit", _endings[2]}, {"kill", _endings[3]}}},
            {"play_minutes", Rounded(_played / Minute)},
            {"town_minutes", Rounded(_playedInTown / Minute)},
            {"town_sessions", _townSessions},
            {"met", _met.ToJson()},
            {"left_behind", _met.LeftBehind()},
            {"arrivals", _met.Arrivals()}};
        _ledger.AddTo(report);
        return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

private:
    SimulatedClock& Clock() { return _app->GetPlatform().GetClock(); }

    /// Spreads the day's sessions over its waking hours, each at random in its share of them, from `from` on.
    void PlanDay(DateTime midnight, DateTime from, std::vector<Session>& sessions) {
        const DateTime begin = std::max(midnight.AddHours(WakingHour), from);
        const double waking = (midnight.AddHours(BedHour) - begin).TotalSeconds();
        if (waking <= 0) {
            return;
        }
        const int count = _rng.Range(FewestSessionsADay, MostSessionsADay + 1);
        const double share = waking / count;
        for (int each = 0; each < count; ++each) {
            const double seconds = _rng.Range(ShortestSession, LongestSession);
            const double slack = std::max(0.0, share - seconds);
            const double offset = each * share + _rng.Range(0.0F, static_cast<float>(slack));
            sessions.push_back({begin.AddSeconds(offset), seconds});
        }
    }

    void PlaySession(const Session& session, bool isLast) {
        // Sessions planned close together follow each other at once.
        const double gap = std::max(0.0, (session.at - Clock().Now()).TotalSeconds());
        if (_ending == Ending::Background) {
            _app->Away(gap);
        } else if (_ending != Ending::None) {
            _app->Restart(gap);
        }
        ++_sessions;
        _sessionPlayed = 0;
        _isInSession = true;
        _wasInTown = false;
        _killAt.reset();
        if (_rng.Range(0, OneKillIn) == 0) {
            _killAt = _rng.Range(0.0F, static_cast<float>(session.seconds));
        }
        try {
            Autoplay(*_app, session.seconds,
                     {.tipDelay = _options.tipDelay,
                      .seed = _rng.Next(),
                      .dawdledTips = &_dawdledTips,
                      .townVisits = &_townVisits});
            _ending = isLast ? Ending::None : _rng.Range(0, 2) == 0 ? Ending::Background : Ending::Quit;
        } catch (const KillNow&) {
            _app->Kill();
            _ending = Ending::Kill;
        }
        _isInSession = false;
        _townSessions += _wasInTown ? 1 : 0;
        ++_endings.at(static_cast<std::size_t>(_ending));
        if (_ending == Ending::Quit) {
            _app->Quit();
        } else if (_ending == Ending::Kill && isLast) {
            // The game is left running, and its start is compared with what the kill left.
            _app->Launch();
            _app->PlayUntilLoaded();
        }
    }

    void OnStep() {
        if (!_isInSession || !_app->IsRunning()) {
            return;
        }
        _played += StepSeconds;
        _sessionPlayed += StepSeconds;
        if (IsInTown()) {
            _playedInTown += StepSeconds;
            _wasInTown = true;
        }
        if (_killAt && _sessionPlayed >= *_killAt) {
            _killAt.reset();
            throw KillNow{};
        }
    }

    SimulatedApp* _app;
    SessionsOptions _options;
    Rng _rng;
    Ledger _ledger;
    Encounters _met;
    int _watch = 0;
    int _sessions = 0;
    int _townSessions = 0;
    /// By `Ending`.
    std::array<int, 4> _endings{};
    Ending _ending = Ending::None;
    bool _isInSession = false;
    bool _wasInTown = false;
    double _played = 0;
    double _playedInTown = 0;
    double _sessionPlayed = 0;
    /// Of the session's play, at which the phone ends the game.
    std::optional<double> _killAt;
    /// A tip that the player has left for a while is answered at once when it comes again.
    Player::Tips _dawdledTips;
    TownVisits _townVisits;
};

} // namespace

std::string PlaySessions(SimulatedApp& app, const SessionsOptions& options) {
    SessionPlayer player(app, options);
    player.Play();
    return player.Report();
}

} // namespace qa
