/*
 * Follows a simulated game through its launches and keeps account of what was lost, paid twice or
 * left stuck. The app's steps reach `OnStep`, which notices a new launch, settles the last one and
 * subscribes to the new game's saves, currency and analytics. A save takes a snapshot of the
 * holdings and turns the payments gathered since the save before into claims on record. Later
 * launches, and later visits to a place, are compared with those snapshots. What belongs to one
 * launch sits in `_life` and is replaced with it; snapshots, claims and findings outlive it.
 */
#include "playtest/Ledger.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Arguments.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

constexpr double StepSeconds = 1.0 / FrameClock::StepsPerSecond;
/// A tutorial that shows nothing for so long has lost the player.
constexpr double UnseenSeconds = 120;
/// A corpse handed to a client is missing for half a second before the client is told: the count is taken later.
constexpr int StepsBetweenCorpseLooks = FrameClock::StepsPerSecond;
/// Money is a float in the game.
constexpr double MoneyTolerance = 1;
/// Warnings that are kept word for word; the rest are only counted.
constexpr std::size_t WarningsKept = 5;

double Held(GameParamType type) {
    return Resolve<GameParamFactory>().GetParamValue<GameSystem>(type);
}

/// The tip, the arrow, the one button let through, or the window or button that the step waits for.
bool ShowsWhatItWaitsFor() {
    const auto* tip = Resolve<WindowsSystem>().GetWindow<TutorialWindow>();
    if ((tip != nullptr && tip->GetNode().IsActive()) || Resolve<TutorialArrow>().Pointer() != nullptr ||
        BaseButton::AllowedButton() != nullptr) {
        return true;
    }
    // With no tip, arrow or allowed button, the step still counts as shown if the very thing it
    // waits for is on the screen. Conditions other than the two below give false, so the caller's
    // clock runs on for them.
    const TutorialAwait& awaited = Resolve<TutorialSystem>().Awaited();
    if (awaited.Condition == TutorialNextStepCondition::PressedButton) {
        return awaited.Button && awaited.Button->GetNode().IsActive();
    }
    if (awaited.Condition == TutorialNextStepCondition::UIClosed && awaited.Window != nullptr) {
        const auto& windows = Resolve<WindowsSystem>().AllWindows();
        return std::ranges::any_of(windows, [&awaited](const BaseWindow* window) {
            // The exact class has to match: an open window of a derived class does not count.
            return window->IsOpened() && typeid(*window) == *awaited.Window;
        });
    }
    return false;
}

std::string LocationName() {
    const LevelInfoData location = Resolve<SaveSystem>().GetCurrentLocation();
    return fmt::format("{} {}", EnumName(location.Type), location.Id);
}

// The key under which a place's holdings are kept and compared. The event's id is part of it, so
// that the holdings of one event are not measured against those of another held in the same
// location.
std::string PlaceName() {
    std::string name = LocationName();
    if (Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent) {
        const EventSchedule* event = Resolve<EventLocationSystem>().CurrentConfig();
        name += event != nullptr ? fmt::format(" of event {}", event->Config.EventId) : " of no event";
    }
    return name;
}

void GatherTasks(std::map<std::string, double>& here) {
    // The reference stays good while `add` puts more entries into the map, since a `std::map` does
    // not move its elements.
    double& done = here["tasks done"];
    const auto add = [&here](int id, float count, bool finished) {
        here[fmt::format("task {}", id)] = finished ? Holdings::FinishedTask : count;
    };
    if (Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent) {
        for (const TaskData& task : Resolve<EventLocationTaskSystem>().GetData()) {
            add(task.Id, task.CurrentCount, task.Finished);
            // An event has no running chain number here, so its finished tasks are counted;
            // elsewhere the id of the last task stands for progress. `CompareHoldings` needs just
            // a number that rises as tasks are done.
            done += task.Finished ? 1 : 0;
        }
        return;
    }
    const auto& tasks = Resolve<TaskSystem>();
    done = tasks.LastTaskId();
    for (const auto& task : tasks.Tasks()) {
        add(task->ID(), task->CurrentCount(), task->IsFinished());
    }
}

/// The gift and the quests of the day come again at midnight by the game's timeline: the time due of the next renewal
/// names the day of a claim.
std::string DayBefore(TimelineSystem::EventType renewal) {
    // The first entry of that type decides. Two claims before the same renewal get the same words,
    // which is how a gift paid again after a kill is recognised in `Twice`.
    for (const TimelineSystem::TimeLineInvokeClass& entry : Resolve<TimelineSystem>().Data()) {
        if (entry.Type == renewal) {
            return fmt::format("before its renewal at {:.0f} s", entry.Time);
        }
    }
    return "with no renewal due";
}

} // namespace

// Flattens the state into named numbers where less means a loss, so that one comparison serves all
// kinds. What depends on the place goes into `here`, what the player keeps wherever he is into
// `everywhere`. The names are the keys of the comparison: they must come out the same in each
// launch.
Holdings Holdings::Gather() {
    Holdings holdings;
    holdings.place = PlaceName();

    const auto& rooms = Resolve<RoomsFactory>();
    for (const RoomView* room : rooms.GetRooms()) {
        holdings.here[fmt::format("room {}", EnumName(room->Type()))] = room->Level();
    }
    for (const RoomItemView* item : rooms.GetRoomItems()) {
        holdings.here[fmt::format("item {} {}", EnumName(item->RoomType()), item->Id())] = item->Level();
    }
    for (const CharacterData& staff : Resolve<CharactersFactory>().GetData()) {
        // Staff have no key of their own here, so they are counted by room and type: a new entry
        // starts at 0, and three alike make 3.
        ++holdings.here[fmt::format("staff {} {}", EnumName(staff.RoomType), EnumName(staff.Type))];
    }
    for (const ImprovementData& research : Resolve<ImprovementsSystem>().GetData()) {
        holdings.here[fmt::format("research {}", research.Id)] = research.IsBought ? 1 : 0;
    }

    // The managers belong to the kind of location: the event's town has its own.
    for (const CardUI* card : Resolve<CardsFactory>().All()) {
        holdings.here[fmt::format("manager {}", card->Id())] = card->Level();
    }
    GatherTasks(holdings.here);
    for (const CollectionItemData& item : Resolve<CollectionFactory>().GetData()) {
        holdings.everywhere[fmt::format("collection item {} of {}", item.Id, item.Region)] = 1;
    }
    const auto& flags = Resolve<GameFlags>();
    for (const GameFlag flag : EnumValues<GameFlag>()) {
        // It says what is going on, not what the player has.
        if (flag != GameFlag::TutorialRunning && flag != GameFlag::None && flags.Has(flag)) {
            // A flag that is not set gets no entry; one that was set and is gone is then read as 1
            // → 0.
            holdings.everywhere[fmt::format("flag {}", EnumName(flag))] = 1;
        }
    }

    holdings.soft = Held(GameParamType::Soft);
    holdings.hard = Held(GameParamType::Hard);
    holdings.burials = Held(GameParamType::Corpses);
    return holdings;
}

Ledger::Ledger(SimulatedApp& app) : _app(&app), _watch(app.WatchSteps([this] { OnStep(); })) {}

Ledger::~Ledger() {
    // The watcher holds `this`, so it must not outlive the ledger.
    _app->StopWatching(_watch);
}

// A claim is filed under the launches whose saves kept it. More than one launch means that it was
// paid, saved, and then paid and saved again.
std::vector<std::string> Ledger::Twice() const {
    std::vector<std::string> twice;
    for (const auto& [claim, lives] : _claims) {
        if (lives.size() > 1) {
            std::string line = claim + ", in launches";
            for (const auto& [life, paidAt] : lives) {
                line += fmt::format(" {} at {},", life, paidAt.ToString());
            }
            // Takes off the comma after the last launch.
            line.pop_back();
            twice.push_back(line);
        }
    }
    return twice;
}

std::vector<std::string> Ledger::Stuck() const {
    std::vector<std::string> stuck = _stuck;
    // The running launch has not been through `EndLife` yet, so its corpses are added to the copy
    // here; `_stuck` itself stays as it was and they are not listed twice later.
    if (_life.corpsesLostBefore > 0) {
        stuck.push_back(CorpsesLost());
    }
    return stuck;
}

std::string Ledger::CorpsesLost() const {
    return fmt::format("{} corpses lost on the way in launch {}, within {:.0f} s of its start", _life.corpsesLostBefore,
                       _life.number, static_cast<double>(_life.steps) * StepSeconds);
}

// A claim that two launches kept counts once here; the repeatable ones are counted each time.
int Ledger::Claims() const {
    return static_cast<int>(_claims.size()) + _repeatableClaims;
}

int Ledger::Warnings() const {
    return _warnings.Count();
}

std::vector<std::string> Ledger::FirstWarnings() const {
    return _warnings.First();
}

void Ledger::AddTo(nlohmann::ordered_json& report) const {
    report["starts"] = Starts();
    report["claims"] = Claims();
    report["lost"] = Lost();
    report["twice"] = Twice();
    report["stuck"] = Stuck();
    report["lost_corpses"] = LostCorpses();
    report["warnings"] = Warnings();
    report["first_warnings"] = FirstWarnings();
}

bool Ledger::WarningWatch::OnLine(Log::Level level, std::string_view text) {
    if (level != Log::Level::Info) {
        const std::scoped_lock lock(_mutex);
        // The count goes on past the lines kept: with 5 kept, the sixth warning raises the count
        // to 6 and its text is dropped. Count and list change under one lock, so lines may come
        // from several threads.
        if (_count++ < static_cast<int>(WarningsKept)) {
            _first.emplace_back(text);
        }
    }
    return false;
}

int Ledger::WarningWatch::Count() const {
    const std::scoped_lock lock(_mutex);
    return _count;
}

std::vector<std::string> Ledger::WarningWatch::First() const {
    const std::scoped_lock lock(_mutex);
    return _first;
}

void Ledger::OnStep() {
    if (!_app->IsRunning()) {
        return;
    }
    // A different `SaveSystem` object means that the game was started anew. The old launch is
    // settled first, because `StartLife` overwrites `_life`.
    if (_save != &Resolve<SaveSystem>()) {
        EndLife();
        StartLife();
    }
    // The corpses are followed through the game's events, and looked at now and then.
    if (++_life.steps % StepsBetweenCorpseLooks == 0) {
        _corpses.Follow();
        // Only what two looks running find gone: a corpse handed to a client is told of a moment later.
        const int lost = _corpses.Lost();
        // The smaller of the last two looks: 0 then 2 gives 0, and another 2 gives 2, while 2 then
        // 0 gives 0 again.
        _life.corpsesLostBefore = std::min(_life.corpsesLost, lost);
        _life.corpsesLost = lost;
    }
    if (Resolve<GameSystem>().GamePaused()) {
        return;
    }
    if (!_life.isPlaying) {
        _life.isPlaying = true;
        OnStarted();
    }
    if (!_save->LevelStands()) {
        // Forgets the place while no level stands, so that the player's return is compared again
        // even if it is to the same place.
        _life.comparedHere.clear();
    } else if (_life.comparedHere != PlaceName()) {
        CompareWithLastWriteHere();
    }

    _current.any += StepSeconds;
    const bool isInTutorial = Resolve<GameFlags>().Has(GameFlag::TutorialRunning);
    const TutorialSystem& tutorials = Resolve<TutorialSystem>();
    // Most tutorials save as they go: those count as neither.
    const bool isHeld = tutorials.HoldsSaving();
    // A running tutorial that lets the game save leaves both of these at 0; `any` goes on growing
    // until the next write.
    _current.inTutorial = isHeld ? _current.inTutorial + StepSeconds : 0;
    _current.outsideTutorial = isInTutorial ? 0 : _current.outsideTutorial + StepSeconds;
    _longest.any = std::max(_longest.any, _current.any);
    if (isHeld) {
        _current.tutorial = tutorials.CurrentTutorialId();
    }
    if (_current.inTutorial > _longest.inTutorial) {
        _longest.inTutorial = _current.inTutorial;
        _longest.tutorial = _current.tutorial;
    }
    _longest.outsideTutorial = std::max(_longest.outsideTutorial, _current.outsideTutorial);
    LookForUnseenTutorial(isInTutorial);
}

void Ledger::StartLife() {
    auto& save = Resolve<SaveSystem>();
    _save = &save;
    _life = {.number = ++_lives};
    // The state in hand is the one that the files held, and the time away is owed from their save time.
    _current = {};
    // The last write gives the moment from which time away is owed. It is owed only if that write
    // already held the finished tutorial; the name must match the one that `Gather` builds.
    if (_hasWritten) {
        _life.awayFrom = _writtenAt;
        _life.awaySeconds = (_app->GetPlatform().GetClock().Now() - _writtenAt).TotalSeconds();
        _life.awayOwed = _written.everywhere.contains("flag TutorialFinished");
    }
    _corpses.Follow();
    save.Saved += {this, &Ledger::OnWrite};
    Resolve<GameSystem>().CurrencyAdded += {this, &Ledger::OnCurrencyAdded};
    Resolve<AppEventProvider>().Channel(AppEventType::Analytics) += {this, &Ledger::OnAnalytics};
}

void Ledger::EndLife() {
    // Before the first launch there is nothing to settle.
    if (_life.number == 0) {
        return;
    }
    _lostCorpses += _life.corpsesLostBefore;
    if (_life.corpsesLostBefore > 0) {
        _stuck.push_back(CorpsesLost());
    }
    // A write in this launch moved the save time on, so the next launch counts its absence from
    // there. If no write of this launch kept the payment, the earlier absence is gone for good.
    if (_life.awayOwed && _life.hasWritten && !_claims[AwayClaim()].contains(_life.number)) {
        _lost.push_back(fmt::format("the time away of {:.0f} s from {}, which a write no longer owed",
                                    _life.awaySeconds, _life.awayFrom.ToString()));
    }
    // Looking the claim up with `[]` may just have made an empty entry, which `Claims` would
    // count.
    if (_claims[AwayClaim()].empty()) {
        _claims.erase(AwayClaim());
    }
}

void Ledger::OnStarted() {
    CompareWithLastWrite();
}

void Ledger::CompareWithLastWrite() {
    // Runs once in a launch, whichever comes first, the first step of play or the first write. The
    // first launch has no earlier one to be held against.
    if (std::exchange(_life.isCompared, true) || !_hasWritten || _life.number == 1) {
        return;
    }
    ++_starts;
    const Holdings now = Holdings::Gather();
    CompareHoldings(_written.everywhere, now.everywhere);
    // With a tolerance of 1, a fall from 500 to 499.5 passes and one from 500 to 498 is a loss.
    if (now.hard < _written.hard - MoneyTolerance) {
        _lost.push_back(fmt::format("gems: {:.0f} → {:.0f}", _written.hard, now.hard));
    }
}

void Ledger::CompareWithLastWriteHere() {
    const Holdings now = Holdings::Gather();
    // Set before the lookup, so that a place without an earlier write is not gathered again at
    // each step.
    _life.comparedHere = now.place;
    const auto written = _writtenIn.find(now.place);
    if (written == _writtenIn.end()) {
        return;
    }
    const Holdings& before = written->second;
    const std::size_t lostBefore = _lost.size();
    CompareHoldings(before.here, now.here);
    // Cash and burials are counted in each location, and the event's town has its own.
    const auto money = [this](std::string_view name, double was, double is) {
        if (is < was - MoneyTolerance) {
            _lost.push_back(fmt::format("{}: {:.0f} → {:.0f}", name, was, is));
        }
    };
    money("cash", before.soft, now.soft);
    money("burials", before.burials, now.burials);
    // Only the lines added by this comparison get the place and the launch.
    for (std::size_t i = lostBefore; i < _lost.size(); ++i) {
        _lost[i] += fmt::format(" (in {}, launch {})", now.place, _life.number);
    }
}

void Ledger::CompareHoldings(const std::map<std::string, double>& before, const std::map<std::string, double>& after) {
    const auto count = [](const std::map<std::string, double>& holdings, const std::string& name) {
        const auto found = holdings.find(name);
        return found != holdings.end() ? found->second : 0;
    };
    const bool moreDone = count(after, "tasks done") > count(before, "tasks done");
    for (const auto& [name, was] : before) {
        // Example: "task 7" was finished and is now missing. If "tasks done" rose from 6 to 7, it
        // was claimed and is passed over; if not, it is reported as finished → 0. "tasks done"
        // lacks the space after "task", so a fall in it is still reported.
        const auto found = after.find(name);
        // A task finished and claimed gives way to the next, which may be the same last task of the chain again.
        if ((found == after.end() || was == Holdings::FinishedTask) && moreDone && name.starts_with("task ")) {
            continue;
        }
        const double is = found != after.end() ? found->second : 0;
        if (is < was) {
            _lost.push_back(was == Holdings::FinishedTask ? fmt::format("{}: finished → {}", name, is)
                                                          : fmt::format("{}: {} → {}", name, was, is));
        }
    }
}

void Ledger::OnWrite() {
    // A write made in the loading would otherwise be compared with itself.
    CompareWithLastWrite();
    if (_life.comparedHere != PlaceName()) {
        CompareWithLastWriteHere();
    }
    _current = {};
    _hasWritten = true;
    _life.hasWritten = true;
    _written = Holdings::Gather();
    // Kept for each place, so a town visited again much later is compared with the last write made
    // there, not with the latest write of all.
    _writtenIn[_written.place] = _written;
    _writtenAt = Resolve<SaveSystem>().SaveTime();
    for (const auto& [claim, paidAt] : _life.unwritten) {
        if (claim.starts_with('#')) {
            ++_repeatableClaims;
        } else {
            // The first payment in a launch stands: the same claim paid again in that launch
            // changes nothing, and only another launch adds an entry.
            _claims[claim].try_emplace(_life.number, paidAt);
        }
    }
    _life.unwritten.clear();
}

std::string Ledger::AwayClaim() const {
    return fmt::format("the time away from {}", _life.awayFrom.ToString());
}

void Ledger::OnCurrencyAdded(GameParamType /*type*/, float /*amount*/, GetCurrencyPlace place) {
    using enum GetCurrencyPlace;
    switch (place) {
        case DailyRewards:
            Pay(fmt::format("the gift of the day {}", DayBefore(TimelineSystem::EventType::GetDailyRewards)));
            break;
        case Offline:
            Pay(AwayClaim());
            break;
        case Store:
        case BoxStore:
        case TimeSkipStore:
        case StarterPack:
        case TimeOffers:
        // The "#" marks a claim that may rightly come again; `OnWrite` only counts those and never
        // looks for them in two launches.
        case GrowthFund:
        case PiggyBank:
            // An offer may be taken again: only that it was kept is counted.
            Pay(fmt::format("#offer {}", EnumName(place)));
            break;
        default:
            // Quests and tasks are counted by their ids, and the rest is earned in play.
            break;
    }
}

void Ledger::OnAnalytics(GameEvents event, const Arguments& arguments) {
    if (event == GameEvents::TaskFinished && arguments.At(0) != nullptr) {
        const std::string id = arguments.At(0)->ToString();
        if (arguments.Get<std::string>(2) == "daily") {
            Pay(fmt::format("the daily quest {} {}", id, DayBefore(TimelineSystem::EventType::RestartDailyQuests)));
        } else {
            // The last task of a location comes again and again.
            Pay(fmt::format("the task {} ({} of the chain) in {}", id, Resolve<TaskSystem>().LastTaskId(),
                            LocationName()));
        }
    } else if (event == GameEvents::RewardFinish || event == GameEvents::RewardGetWithoutAd) {
        Pay("#ad reward");
    }
}

// Held back until a write. If the game is killed before that, the payment goes with `_life`, since
// the files never held it and paying it again is right.
void Ledger::Pay(const std::string& claim) {
    _life.unwritten.emplace_back(claim, _app->GetPlatform().GetClock().Now());
}

void Ledger::LookForUnseenTutorial(bool isInTutorial) {
    if (!isInTutorial || ShowsWhatItWaitsFor()) {
        // Clearing the step makes the next unseen moment start from 0, so only an unbroken stretch
        // counts. Paused time is left out, as `OnStep` returns before it gets here.
        _life.unseenStep.clear();
        return;
    }
    const auto& tutorials = Resolve<TutorialSystem>();
    const std::string step =
        fmt::format("tutorial {} step {}", tutorials.CurrentTutorialId(), tutorials.CurrentStepIndex() + 1);
    if (step != _life.unseenStep) {
        _life.unseenStep = step;
        _life.unseenSeconds = 0;
    }
    _life.unseenSeconds += StepSeconds;
    // The insertion is tried only once the time is up, and succeeds once for each step, so a step
    // that stays blank through several launches gives one line.
    if (_life.unseenSeconds >= UnseenSeconds && _reportedStuck.insert(step).second) {
        _stuck.push_back(fmt::format("{} shows nothing for {:.0f} s", step, UnseenSeconds));
    }
}

} // namespace qa
