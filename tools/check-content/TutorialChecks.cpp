/*
 * Checks the tutorial steps of the balance, both alone and in their order. CheckTutorials groups
 * the rows by tutorial id in table order and gives each group to CheckTutorial, which runs each
 * step in its own Mistakes::Try: number, region and kind first, then the action's parameters, then
 * how it fits the steps before it. The rules throw, so a step reports only its first problem. The
 * same groups then serve the checks on unsaved tutorials, on repeated grants and on the tutorials
 * that the game starts.
 */
#include "check-content/TutorialChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/data/types/GameFlag.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/save/LevelInfoData.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"

namespace qa {

namespace {

using enum TutorialStepAction;

/// Actions that make no step at all.
constexpr std::array RefusedActions{StopCemeteryToGrave, PlayCemeteryToGrave, FocusOnCollectionRoom,
                                    ImprovementsWindowOpen};
/// Actions that wait for any button: the click that ended the step before must not be the one that ends them.
constexpr std::array PressAny{RoomInfoPressButton,    RoomInfoPressCharacter, CemeteryPressButton, BuyRoomPressButton,
                              OrderWindowPressButton, VideoBoostCloseButton,  StorePressBox,       CardInfoPressButton};
/// Actions whose first parameter is a room.
constexpr std::array RoomActions{FocusOnRoom, TutorialFocusOnRoom, ShowPhoneCall,  RoomInfoOpen,
                                 BuyRoomOpen, RoomAvailableEvent,  BlockCharacter, UnblockCharacter};
/// Where the step that reads the card's upgrade jumps while the manager's tutorial runs, and the check of the manager
/// with it: the step after it must be the last or none.
constexpr int ManagerJumpEnd = 12;

// Ends the check of the current step by throwing, so later lines can build on the condition. Calls
// must be made inside Mistakes::Try.
void Require(bool holds, std::string_view message) {
    if (!holds) {
        throw BadValue(std::string(message));
    }
}

// Returns the parsed number or throws with `what` in the message, so a caller can use the result
// without a test of its own.
int Whole(const std::string& text, std::string_view what) {
    const std::optional<int> value = ParseInt(text);
    Require(value.has_value(), fmt::format("{} '{}' is not a whole number", what, text));
    return *value;
}

void CheckRoom(const TutorialConfig& row, const BalanceConfig& balance) {
    // Only these two actions accept the word CanUpgrade in place of a room number. It names no
    // fixed room, so there is none to look up; for the other room actions it is reported as not a
    // number.
    if ((row.StepAction == FocusOnRoom || row.StepAction == RoomInfoOpen) && row.StepActionParam1 == "CanUpgrade") {
        return;
    }
    const auto room = static_cast<RoomType>(Whole(row.StepActionParam1, "the room"));
    Require(balance.FindRoom(room, row.Region) != nullptr, fmt::format("the location has no room {}", EnumName(room)));
}

// An element of the right kind but without a button does not count, since the step needs something
// to press. Inactive elements do count.
bool HasHudButton(GamePlayElement kind) {
    const auto elements = Resolve<SceneData>().UI().FindAllInChildren<BaseGamePlayElement>(Inactive::Include);
    return std::ranges::any_of(elements, [kind](const BaseGamePlayElement* element) {
        return element->Type() == kind && element->GetButton() != nullptr;
    });
}

void CheckParameters(const TutorialConfig& row, const BalanceConfig& balance, int position) {
    const TutorialStepAction action = row.StepAction;
    Require(std::ranges::count(RefusedActions, action) == 0, fmt::format("{} makes no step", EnumName(action)));
    // Runs in addition to the switch below, so an action that is in both gets both checks.
    if (std::ranges::count(RoomActions, action) > 0) {
        CheckRoom(row, balance);
    }
    switch (action) {
        // None is treated as a tip, just like ShowTips: its first parameter must be the key of an
        // existing text.
        case None:
        case ShowTips:
            Require(Resolve<Localization>().Has(row.StepActionParam1),
                    fmt::format("the tip's text {} is missing", row.StepActionParam1));
            break;
        case FocusOnItem: {
            // One number holds both ids: with 1000 ids per room, 3002 divides into room 3 and
            // leaves item 2.
            const int value = Whole(row.StepActionParam1, "the item");
            Require(balance.FindItem(static_cast<RoomType>(value / RoomItemConfig::IdsPerRoom),
                                     value % RoomItemConfig::IdsPerRoom, row.Region) != nullptr,
                    "the room × 1000 + item names no item");
            break;
        }
        // Tests the item in the first parameter and then falls through, because this action also
        // has a jump position in its second parameter.
        case CheckIsBought:
            Require(
                balance.FindItem(RoomType::Embalming, Whole(row.StepActionParam1, "the item"), row.Region) != nullptr,
                "the embalming room has no such item");
            [[fallthrough]];
        case CheckHasManager: {
            // Back again, the steps that need no waiting would run round for ever. Past the end ends the tutorial.
            Require(Whole(row.StepActionParam2, "the position") >= position, "a jump goes forward only");
            break;
        }
        case SetCameraScale:
            // Text that is no number is read as 0, and so fails the same test as a size of 0.
            Require(ParseFloat(row.StepActionParam1).value_or(0) > 0, "the camera's size must be above 0");
            break;
        case SetFlags:
            for (const std::string_view part : Split(row.StepActionParam1, ';')) {
                // Letter case and spaces around a name do not matter. An unknown name becomes
                // None, and None itself is refused too, so each part must name a real flag.
                Require(ParseEnum<GameFlag>(Trim(part), LetterCase::Ignore).value_or(GameFlag::None) != GameFlag::None,
                        fmt::format("'{}' is no flag", part));
            }
            break;
        case AddCurrency:
            Require(Whole(row.StepActionParam2, "the amount") > 0, "the amount must be above 0");
            break;
        case FocusGamePlayElement: {
            const auto kind = static_cast<GamePlayElement>(Whole(row.StepActionParam1, "the HUD element"));
            Require(kind != GamePlayElement::None && HasHudButton(kind),
                    fmt::format("the HUD has no button of the kind {}", EnumName(kind)));
            break;
        }
        case HideGamePlayElement:
        case ShowGamePlayElement:
            Require(IsDefined(static_cast<GamePlayElement>(Whole(row.StepActionParam1, "the HUD element"))),
                    "no such HUD element");
            break;
        case RoomInfoPressButton:
        case RoomInfoSelectItem:
        case CemeteryPressButton:
        case OrderWindowPressButton:
        case CardInfoPressButton:
        case WindowClose:
        case CurrentWindowPressButton:
        case TaskInfoPressButton:
        case EventPressButton:
            // An empty parameter is allowed and stands for 0. Only the parsing matters here, so
            // the result is dropped; the item behind a room window's button is looked up in
            // CheckPressedItem.
            Whole(row.StepActionParam1.empty() ? "0" : row.StepActionParam1, "the button");
            break;
        default:
            break;
    }
}

/// The item that a room window's step presses is in the room that the window was opened on last; an item that is at its
/// cap from the start has a button that never reacts, and the step would wait for it for ever.
void CheckPressedItem(const std::vector<const TutorialConfig*>& rows, int position, const BalanceConfig& balance) {
    const TutorialConfig& row = *rows[static_cast<std::size_t>(position)];
    const std::optional<int> item = ParseInt(row.StepActionParam1);
    // Values below 1 are not item numbers, so such buttons have no row to look up.
    if (row.StepAction != RoomInfoPressButton || !item || *item < 1) {
        return;
    }
    // A reverse iterator made from this position points at the step before it, so the search runs
    // backwards and stops at the nearest RoomInfoOpen. If rooms 2 and 5 were opened earlier in
    // that order, the item is looked for in room 5.
    const auto opened = std::find_if(std::make_reverse_iterator(rows.begin() + position), rows.rend(),
                                     [](const TutorialConfig* each) { return each->StepAction == RoomInfoOpen; });
    const std::optional<int> room = opened != rows.rend() ? ParseInt((*opened)->StepActionParam1) : std::nullopt;
    // Without an earlier RoomInfoOpen, or with one that says CanUpgrade, the room is not known and
    // the item cannot be judged.
    if (!room) {
        return;
    }
    const auto type = static_cast<RoomType>(*room);
    const RoomItemConfig* config = balance.FindItem(type, *item, row.Region);
    Require(config != nullptr, fmt::format("the window of the room {} has no item {}", EnumName(type), *item));
    const int start = row.Region == FirstLocation.Id ? config->StartLevel : config->OtherStartLevel;
    // An item bought for hard currency is done after one purchase, so its limit is 1 whatever its
    // Cap says. A soft item with Cap 5 passes with a start level of 4 and is reported with 5.
    Require(start < (config->BoughtForHard ? 1 : config->Cap),
            fmt::format("item {} is at its cap from the start: its button would never react", *item));
}

void CheckTutorial(const std::vector<const TutorialConfig*>& rows, const BalanceConfig& balance, Mistakes& mistakes) {
    // There is a first row, because a group is created only when a row is added to it.
    const TutorialConfig& first = *rows.front();
    const int steps = static_cast<int>(rows.size());
    for (int position = 0; position < steps; ++position) {
        const TutorialConfig& row = *rows[static_cast<std::size_t>(position)];
        mistakes.Try(row.Source, [&] {
            // The position comes from the table's order, so steps that are numbered rightly but
            // listed out of order are reported too.
            Require(row.StepId == position + 1,
                    fmt::format("a tutorial's steps are numbered from 1 with no gaps: this is {}", position + 1));
            Require(row.Region == first.Region && row.TutorialType == first.TutorialType,
                    "the steps of a tutorial are gathered by its id alone: one region and one kind for all of them");
            Require(row.Region >= 0, "the region is a location");
            CheckParameters(row, balance, position);
            CheckPressedItem(rows, position, balance);
            // Tests `position` before reading the step before it, as the first step has none.
            const bool afterTip =
                position > 0 && (rows[static_cast<std::size_t>(position) - 1]->StepAction == ShowTips ||
                                 rows[static_cast<std::size_t>(position) - 1]->StepAction == None);
            Require(!afterTip || std::ranges::count(PressAny, row.StepAction) == 0,
                    "the tap that ends a tip would end this step too: put a step that waits between them");
            // The orders window's GET belongs to a finished order, which none is before the tutorial has worked one.
            const auto worked = std::ranges::count(rows.begin(), rows.begin() + position, FollowCorpseOrder,
                                                   &TutorialConfig::StepAction);
            Require(row.StepAction != OrderWindowPressButton || row.StepActionParam1 != "1" || worked > 0,
                    "GET needs a finished order: point at the order to accept (any button but 1)");
        });
    }
    // Twelve steps take positions 0 to 11 and pass. A thirteenth sits at index 12, the end of the
    // jump, and is the row reported.
    if (first.Id == TutorialIds::CardUpgrade && steps > ManagerJumpEnd) {
        mistakes.Add(rows[ManagerJumpEnd]->Source, "the manager's checks jump past position 11: it must be the last");
    }
}

} // namespace

void CheckTutorials(Mistakes& mistakes) {
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    std::map<int, std::vector<const TutorialConfig*>> tutorials;
    for (const TutorialConfig& row : balance.Tutorial) {
        // Holds pointers into the balance's own table, so the rows must stay in place while the
        // groups are in use.
        tutorials[row.Id].push_back(&row);
    }
    for (const auto& [id, rows] : tutorials) {
        CheckTutorial(rows, balance, mistakes);
    }
    for (const TaskConfig& row : balance.Tasks) {
        const TaskAction start = row.ActionStart;
        if (start == TaskAction::RunCardTutorial || start == TaskAction::RunCemeteryTutorial ||
            start == TaskAction::RunFinishTutorial || start == TaskAction::RunGardenerTutorial) {
            mistakes.Add(row.Source, "ActionStart runs again at every load: start a tutorial from ActionFinish");
        }
    }
    std::set<int> unsaved;
    for (const UnsavedTutorial& row : balance.UnsavedTutorials) {
        // An id without steps is reported each time it is listed, and it is not put in `unsaved`;
        // only ids with steps can be reported as listed twice.
        if (!tutorials.contains(row.Id)) {
            mistakes.Add(row.Source, fmt::format("the tutorial {} has no steps", row.Id));
        } else if (!unsaved.insert(row.Id).second) {
            mistakes.Add(row.Source, fmt::format("the tutorial {} is listed twice", row.Id));
        }
    }
    // A grant that a replay after a kill would make again, unless saving waits for the tutorial's end.
    for (const auto& [id, rows] : tutorials) {
        const auto grant = std::ranges::find(rows, AddCurrency, &TutorialConfig::StepAction);
        // A grant in the last step is excused, as no later step is left in which the game could be
        // closed and the tutorial replayed. Only the first grant is found, so a tutorial is
        // reported once even if it has several.
        if (grant != rows.end() && std::next(grant) != rows.end() && !unsaved.contains(id)) {
            mistakes.Add((*grant)->Source,
                         "a replay after a kill would grant this again: list the tutorial in UnsavedTutorials.csv");
        }
    }
    for (const int id : TutorialIds::Started) {
        if (!tutorials.contains(id)) {
            // There is no row to point at when a tutorial is missing altogether, so this mistake
            // is added without a source and names the table in its text.
            mistakes.Add(fmt::format("Tutorial.csv: the game starts the tutorial {}, which has no steps", id));
        }
    }
}

} // namespace qa
