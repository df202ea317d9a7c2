#include "playtest/KillSweep.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"
#include "engine/scene/FrameClock.h"
#include "game/core/state/GameSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "playtest/Ledger.h"
#include "playtest/SimulatedApp.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

constexpr double StepSeconds = 1.0 / FrameClock::StepsPerSecond;
/// Each stretch in which a tutorial holds saving off is killed once that long into it, at random: the stretches between
/// two tips last a few seconds.
constexpr float EarliestHeldKill = 0.3F;
constexpr float LatestHeldKill = 4;
/// The player comes back at most that much later.
constexpr float LongestAbsence = 300;

/// Thrown from a step, to end the game there.
struct KillNow {};

double Rounded(double seconds) {
    return std::round(seconds * 10) / 10;
}

class Sweep {
public:
    Sweep(SimulatedApp& app, const SweepOptions& options)
        : _app(&app), _options(options), _rng(options.seed), _ledger(app) {
        for (int kill = 0; kill < options.kills; ++kill) {
            _moments.push_back(_rng.Range(0.0F, static_cast<float>(options.seconds)));
        }
        // The next one last.
        std::ranges::sort(_moments, std::greater{});
        _watch = app.WatchSteps([this] { OnStep(); });
    }

    ~Sweep() { _app->StopWatching(_watch); }
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;

    void Play() {
        while (_played < _options.seconds) {
            try {
                if (!_app->IsRunning()) {
                    _app->Launch();
                }
                Autoplay(*_app, _options.seconds - _played,
                         {.tipDelay = _options.tipDelay,
                          .seed = _rng.Next(),
                          .dawdledTips = &_dawdledTips,
                          .townVisits = &_townVisits});
            } catch (const KillNow&) {
                ++_kills;
                _app->KillAndRestart(_rng.Range(0.0F, LongestAbsence));
            }
        }
    }

    std::string Report() const {
        nlohmann::ordered_json held = nlohmann::ordered_json::object();
        for (const auto& [tutorial, kills] : _heldKills) {
            held[std::to_string(tutorial)] = kills;
        }
        const Ledger::Unsaved& unsaved = _ledger.Longest();
        nlohmann::ordered_json report{{"kills", _kills},
                                      {"held_kills", held},
                                      {"unsaved_s", Rounded(unsaved.any)},
                                      {"unsaved_in_tutorial_s", Rounded(unsaved.inTutorial)},
                                      {"unsaved_tutorial", unsaved.tutorial},
                                      {"unsaved_outside_tutorial_s", Rounded(unsaved.outsideTutorial)}};
        _ledger.AddTo(report);
        return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

private:
    void OnStep() {
        _played += StepSeconds;
        if (!_app->IsRunning() || Resolve<GameSystem>().GamePaused()) {
            return;
        }
        const TutorialSystem& tutorials = Resolve<TutorialSystem>();
        const bool isHeld = tutorials.HoldsSaving();
        const int tutorial = tutorials.CurrentTutorialId();
        if (!_moments.empty() && _played >= _moments.back()) {
            _moments.pop_back();
            Kill(isHeld, tutorial);
        }
        // Each stretch between two tips of a tutorial that holds saving off is killed once, in place of the last kill
        // at random while there is one left: so is the one after its grant.
        if (!isHeld) {
            _heldStretch.reset();
            return;
        }
        if (!_heldStretch) {
            _heldStretch = {{tutorial, tutorials.CurrentStepIndex()}, 0.0};
            _heldStretchKillAt = _rng.Range(EarliestHeldKill, LatestHeldKill);
        }
        _heldStretch->second += StepSeconds;
        if (_heldStretch->second >= _heldStretchKillAt && _killedStretches.insert(_heldStretch->first).second) {
            if (!_moments.empty()) {
                _moments.erase(_moments.begin());
            }
            Kill(true, tutorial);
        }
    }

    void Kill(bool isHeld, int tutorial) {
        if (isHeld) {
            ++_heldKills[tutorial];
        }
        throw KillNow{};
    }

    SimulatedApp* _app;
    SweepOptions _options;
    Rng _rng;
    Ledger _ledger;
    int _watch = 0;
    double _played = 0;
    /// Of play, at which to kill.
    std::vector<float> _moments;
    int _kills = 0;
    std::map<int, int> _heldKills;
    /// The tutorial and the step at which saving was last held off, and for how long it has been.
    std::optional<std::pair<std::pair<int, int>, double>> _heldStretch;
    float _heldStretchKillAt = 0;
    std::set<std::pair<int, int>> _killedStretches;
    /// A tip that the player has left for a while is answered at once when it comes again after a kill.
    std::set<std::pair<int, int>> _dawdledTips;
    /// A kill does not send the player into town again.
    TownVisits _townVisits;
};

} // namespace

std::string KillSweep(SimulatedApp& app, const SweepOptions& options) {
    Sweep sweep(app, options);
    sweep.Play();
    return sweep.Report();
}

} // namespace qa
