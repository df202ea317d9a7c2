/*
 * Checks the event data of the default balance against itself and against the templates, windows,
 * sprites and texts that show it. Rows are reported at their own source, and faults that belong to
 * no row at the top of a file. The calendar is walked first, because it gathers the reward groups
 * whose ladders are checked next; skills and fixed texts follow. The calendar warning is a free
 * function that takes the day as a parameter, so it can be called without the rest.
 */
#include "check-content/EventChecks.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/content/ContentLibrary.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Sprites.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationRewardProgressView.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/save/LevelInfoData.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

/// The texts that the event's buttons and windows show, whatever the event.
constexpr auto EventTokens = std::to_array<std::string_view>(
    {"EVENT_BUTTON_WAIT_TEXT", "EVENT_BUTTON_EVENT_TEXT", "EVENT_BUTTON_COLLECT_TEXT", "EVENT_WAIT_TEXT_1",
     "EVENT_WAIT_TEXT_2", "EVENT_TEXT_1", "EVENT_TEXT_2", "EVENT_WAIT", "EVENT_REWARD", "EVENT_FINISH",
     "EVENT_END_TITLE", "EVENT_END_BUTTON", "RELOCATE", "COLLECT", "REWARD", "SKILL_LABEL", "SKILL_LEVEL",
     "SKILL_BUTTON_TEXT", "SKILL_MAX_LEVEL_TEXT"});

SourceLocation TopOf(std::string_view file) {
    return {InternFileName((Resolve<ContentLibrary>().Folder() / file).string()), 1};
}

// Holds one run of the checks. It keeps a reference to the balance and to the mistakes, so it must
// not outlive either; CheckEvents uses it as a temporary.
class EventCheck {
public:
    explicit EventCheck(Mistakes& mistakes)
        : _balance(Resolve<GameBalanceConfigs>().DefaultBalance()), _mistakes(mistakes) {}

    void Run() {
        // With events switched off in the balance nothing below is checked, so unfinished event
        // rows cause no mistakes.
        if (!_balance.IsEventEnabled) {
            return;
        }
        // Must come before the loop over _groups, which it fills. In the other order the set would
        // still be empty and no ladder would be checked.
        CheckCalendar();
        for (const int group : _groups) {
            CheckLadder(group);
        }
        CheckSkills();
        const SourceLocation texts = TopOf("localization.csv");
        for (const std::string_view token : EventTokens) {
            RequireToken(token, texts, _mistakes);
        }
    }

private:
    // The message is built by the caller before the call, even when the rule holds. Whatever is
    // formatted into it must therefore be valid to read in both cases.
    void Require(bool holds, SourceLocation where, std::string_view message) {
        if (!holds) {
            _mistakes.Add(where, message);
        }
    }

    void CheckCalendar() {
        const std::vector<LongTimeEventConfig>& events = _balance.LongTimeEventConfigs;
        // Leaving early keeps events.back() below from being called on an empty table. It also
        // leaves _groups empty, so no ladder is checked.
        if (events.empty()) {
            _mistakes.Add(TopOf("balance/LongTimeEventConfigs.csv"),
                          "LongTimeEventConfigs needs a row: a new player's first event copies it");
            return;
        }
        // A set, so that a town used by several events is checked, and reported, once.
        std::set<int> regions;
        for (const LongTimeEventConfig& event : events) {
            Require(event.EventId != 0 && event.EventId != EventLocationSystem::TutorialEventId, event.Source,
                    "an EventId is neither 0, which is no event, nor -1, the first event of a new player");
            // The count includes the row itself, so 1 means unique. If two rows share the EventId
            // 7, the count is 2 for both and each of them is reported.
            Require(std::ranges::count(events, event.EventId, &LongTimeEventConfig::EventId) == 1, event.Source,
                    fmt::format("another row has the EventId {}", event.EventId));
            // Without a value there are no dates to compare, so the order of the dates is tested
            // only in the else branch.
            const std::optional<EventSchedule> schedule = EventSchedule::From(event);
            if (!schedule) {
                _mistakes.Add(event.Source, "the dates are written MM/dd/yyyy HH:mm:ss");
            } else {
                // Both comparisons are strict: a button shown at the very moment of the start is a
                // mistake, and so is an event that ends as it starts.
                Require(schedule->StartShowButtonDate < schedule->StartDate && schedule->StartDate < schedule->EndDate,
                        event.Source, "the button is shown before the start, which comes before the end");
            }
            // Region and group are noted even when the row has mistakes, so one run also reports
            // what is wrong with its town and ladder.
            regions.insert(event.RegionId);
            _groups.insert(event.RewardGroupId);
        }
        for (const int region : regions) {
            CheckTown(region);
        }
        // A warning, not a mistake, as the rows themselves may be right. It is placed at the last
        // row of the table, where new rows would be added, even if another row ends later.
        if (const std::optional<std::string> warning = CalendarWarning(events, _mistakes.Today)) {
            _mistakes.Warn(events.back().Source, *warning);
        }
    }

    void CheckTown(int region) {
        // The region was taken from these same rows, so FindBy has one to find and its result is
        // dereferenced without a test. When several events share the town, the mistake stands at
        // the row that FindBy returns.
        const SourceLocation where =
            FindBy(_balance.LongTimeEventConfigs, &LongTimeEventConfig::RegionId, region)->Source;
        // Numbers below FirstEventLocationId belong to main locations, as the level checks also
        // hold. Returning here and after a missing template avoids further mistakes that follow
        // from the first.
        if (region < FirstEventLocationId) {
            _mistakes.Add(where, fmt::format("an event's RegionId is {} or more", FirstEventLocationId));
            return;
        }
        const auto& templates = Resolve<Templates>();
        const std::string name = LevelSystem::TemplateOf(region);
        if (!templates.Has(name)) {
            _mistakes.Add(where, fmt::format("there is no template {}", name));
            return;
        }
        for (const std::string& token : {fmt::format("MAP{}", region), fmt::format("MAP{}_DESC", region)}) {
            RequireToken(token, where, _mistakes);
        }
        RequireSprite(fmt::format("Map{}", region), where, _mistakes);
    }

    // Checks one reward group: that it has steps, that the window and the HUD's bar have room for
    // them all, and that the steps are numbered and ordered as a ladder.
    void CheckLadder(int group) {
        const EventLocationSystem& system = Resolve<EventLocationSystem>();
        const std::vector<const EventLocationProgressConfig*> ladder = system.Ladder(group);
        if (ladder.empty()) {
            // The group came from an event row, so that row exists and carries the mistake. The
            // return matters, since ladder.back() is used below.
            _mistakes.Add(FindBy(_balance.LongTimeEventConfigs, &LongTimeEventConfig::RewardGroupId, group)->Source,
                          fmt::format("RewardGroupId {} has no steps in EventLocationProgressConfig", group));
            return;
        }
        const auto& windows = Resolve<WindowsSystem>();
        for (const EventLocationRewardWindow* window : windows.GetWindows<EventLocationRewardWindow>()) {
            Require(ladder.size() <= window->ItemCount(), ladder.back()->Source,
                    fmt::format("the reward window shows {} steps", window->ItemCount()));
        }
        for (const auto* element : windows.GetGamePlayElements(GamePlayElement::EventLocationProgressReward)) {
            // Other views may be registered for the same element. The cast gives null for those
            // and they are passed over.
            if (const auto* bar = dynamic_cast<const EventLocationRewardProgressView*>(element)) {
                Require(ladder.size() <= bar->MarkerCount(), ladder.back()->Source,
                        fmt::format("the HUD's bar has {} markers", bar->MarkerCount()));
            }
        }
        // Starting at -1 lets the first step ask for 0 corpses, while a negative number is still
        // reported.
        int previous = -1;
        for (std::size_t k = 0; k < ladder.size(); ++k) {
            const EventLocationProgressConfig& step = *ladder[k];
            // The RewardId must equal the position in the ladder. With the RewardIds 0, 1, 3 the
            // third step is reported, and the message says it should be 2.
            Require(step.RewardId == static_cast<int>(k), step.Source,
                    fmt::format("the steps of a ladder have the RewardIds 0, 1, 2 and on: this is {}", k));
            Require(step.RewardCorpse > previous, step.Source, "each step asks for more corpses than the one before");
            // Updated even after a mistake, so each step is compared with its direct neighbour:
            // for 10, 5, 7 only the 5 is reported.
            previous = step.RewardCorpse;
            Require(step.FirstReward.has_value(), step.Source, "a step needs a reward");
            // Reads as "if the first reward is a collection card, there is a second one". The
            // leading test guards the dereference, and a step with no first reward gets only the
            // mistake above.
            Require(!step.FirstReward || step.FirstReward->Type != GameParamType::CollectionCard ||
                        step.SecondReward.has_value(),
                    step.Source, "a collection item needs a second reward, for a player who has it already");
        }
    }

    void CheckSkills() {
        for (const EventSkillsConfig& skill : _balance.EventSkillsConfigs) {
            Require(std::ranges::count(_balance.EventSkillsConfigs, skill.SkillId, &EventSkillsConfig::SkillId) == 1,
                    skill.Source, fmt::format("another skill has the SkillId {}", skill.SkillId));
            Require(skill.MaxLevel >= 1, skill.Source, "a skill has at least one level");
            const BoostConfig* boost = FindBy(_balance.Boosts, &BoostConfig::Id, skill.BoostId);
            // The null test comes first, so the fields are read only from a boost that was found.
            // The first level needs no stacking: a skill with MaxLevel 5 asks for a MaxCount of at
            // least 4.
            Require(boost == nullptr || (boost->Duration == 0 && boost->MaxCount >= skill.MaxLevel - 1), skill.Source,
                    "a skill's boost lasts for ever (Duration 0) and stacks once a level (MaxCount >= MaxLevel - 1)");
            RequireToken(skill.NameKey, skill.Source, _mistakes);
            RequireToken(skill.DeskKey, skill.Source, _mistakes);
            const std::string text = PrettyPrint::ToLocalized(skill.DeskKey);
            // Only opening braces are counted, not what stands inside them. "+{0}%" has one and
            // passes, while a text with {0} and {1} has two and is reported.
            Require(std::ranges::count(text, '{') == 1, skill.Source,
                    fmt::format("the text of {} has one {{0}}, for the effect", skill.DeskKey));
            RequireSprite(skill.IconName, skill.Source, _mistakes);
        }
    }

    const BalanceConfig& _balance;
    Mistakes& _mistakes;
    // The distinct reward groups of the calendar, filled by CheckCalendar and read by Run. A group
    // shared by several events has its ladder checked once.
    std::set<int> _groups;
};

} // namespace

// Looks for the latest end among all rows, whatever their order. With 365 days or more left there
// is no warning; with 364 there is one, and also when the last event is already over, as the
// difference is then negative.
std::optional<std::string> CalendarWarning(const std::vector<LongTimeEventConfig>& events, DateTime today) {
    std::optional<DateTime> last;
    for (const LongTimeEventConfig& event : events) {
        // A date that does not parse is skipped here, since CheckCalendar reports it as a mistake.
        // If no row has a readable end, last stays empty and there is no warning.
        if (const std::optional<DateTime> end = DateTime::Parse(event.EndDateString); end && (!last || *end > *last)) {
            last = end;
        }
    }
    if (!last || (*last - today).TotalDays() >= CalendarWarningDays) {
        return std::nullopt;
    }
    return fmt::format("the last event ends on {}: after that no event comes again, so add rows before then",
                       last->ToString());
}

void CheckEvents(Mistakes& mistakes) {
    EventCheck(mistakes).Run();
}

} // namespace qa
