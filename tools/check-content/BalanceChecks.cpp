/*
 * Checks the tables of each game balance for values and references that the game can't work with,
 * and records every broken rule as a mistake with its place in the source. CheckBalance runs a
 * BalanceCheck over the default balance and then over each variant, all adding to the same
 * Mistakes. Within one BalanceCheck the groups of rules share nothing but the balance they read,
 * and ids are looked up in that same balance. Nothing stops at the first mistake, so one run lists
 * them all.
 */
#include "check-content/BalanceChecks.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/object/Inject.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

/// At 0 these would fire without end, or be divided by.
constexpr auto PositiveConstants = std::to_array<std::string_view>(
    {"IncomeDelay", "MaxAdResetTime", "DailyQuestsTargetPoints", "CorpseSpawnPeriod", "CorpseOrderDelay",
     "AdCashPeriod", "ReaperPeriod", "GraveCleanerEventTime", "OneTimeEventPeriod", "ClickableTrashPeriod",
     "WheelOfFortuneTime", "SecondRespawnBus", "DelayBetweenOffers", "DelayBetweenOffersWithoutAds",
     "ReachItemLevelsForAd"});

// Each of these needs a row in Progressions. A type added here becomes mandatory for the default
// balance and for every variant.
constexpr std::array RequiredProgressions{GameParamType::BaseFriction,
                                          GameParamType::PriceFriction,
                                          GameParamType::IncomeFriction,
                                          GameParamType::PriceMorticianHireFriction,
                                          GameParamType::PriceMorticianTrainFriction,
                                          GameParamType::CycleDelay,
                                          GameParamType::MorticianCycle,
                                          GameParamType::Income};

/// The rules for one balance.
class BalanceCheck {
public:
    BalanceCheck(const BalanceConfig& balance, Mistakes& mistakes) : _balance(balance), _mistakes(mistakes) {}

    // No check relies on an earlier one, so their order decides just the order in which mistakes
    // are added.
    void Run() {
        CheckConstants();
        CheckRequiredRows();
        CheckKeys();
        CheckRooms();
        CheckBoosts();
        CheckRewardTexts();
    }

private:
    // The arguments are worked out before the call, so the place and the message are built even
    // when the rule holds.
    void Require(bool holds, SourceLocation where, std::string_view message) {
        if (!holds) {
            _mistakes.Add(where, message);
        }
    }

    // Precondition: the balance's source has a constant by this name. That goes for rules that
    // hold as well, since Require's arguments are always evaluated.
    SourceLocation ConstantAt(std::string_view name) const { return _balance.Source.Find(name)->where; }

    SourceLocation TableAt(std::string_view table) const { return TableOf(_balance, table); }

    void CheckConstants() {
        for (const std::string_view name : PositiveConstants) {
            Require(ParseDouble(_balance.Source.Value(name)) > 0, ConstantAt(name),
                    fmt::format("{} must be above 0", name));
        }
        // A crash that leaves nobody would wait for its hearses, and keep the next crash away, for ever.
        Require(_balance.OneTimeEventCorpses > 0, ConstantAt("OneTimeEventCorpses"),
                "OneTimeEventCorpses must be above 0");
        // Equal bounds are allowed: they fix the number instead of giving a range.
        Require(_balance.MinVisitorBus <= _balance.MaxVisitorBus, ConstantAt("MinVisitorBus"),
                "MinVisitorBus is above MaxVisitorBus");
        Require(FindBy(_balance.Offers, &OfferConfig::Id, _balance.BoostRewardId) != nullptr,
                ConstantAt("BoostRewardId"), "BoostRewardId names no row of Offers");
    }

    void CheckRequiredRows() {
        // A missing row has no place of its own, so the mistake points to the table. Each missing
        // type is reported separately.
        for (const GameParamType type : RequiredProgressions) {
            Require(FindBy(_balance.Progressions, &ProgressionConfig::ParamType, type) != nullptr,
                    TableAt("Progressions"), fmt::format("the row {} is missing", EnumName(type)));
        }
        Require(!_balance.OfflineCorpses.empty(), TableAt("OfflineCorpses"), "the table needs a row");
        Require(!_balance.PiggyBankConfig.empty(), TableAt("PiggyBankConfig"), "the table needs a row");
        // Both no such row and a second one break this rule, which is why the rows are counted
        // rather than searched.
        Require(std::ranges::count(_balance.Boosts, AdPlacement::VideoBoost, &BoostConfig::Placement) == 1,
                TableAt("Boosts"), "exactly one row must have the placement VideoBoost");
    }

    // Builds a tuple from the given columns of each row and tries to put it into a set; a failed
    // insertion means that the key was there before. The mistake lands on the later row, so three
    // rows with one key give two mistakes, on the second and the third.
    template <class Row, class... Keys>
    void RequireUnique(const std::vector<Row>& rows, Keys Row::*... keys) {
        std::set<std::tuple<Keys...>> seen;
        for (const Row& row : rows) {
            Require(seen.emplace(row.*keys...).second, row.Source, "an earlier row has the same key");
        }
    }

    void CheckKeys() {
        // The key is the pair of columns: one RoomType may appear in two regions, but not twice in
        // the same one.
        RequireUnique(_balance.Rooms, &RoomConfig::Region, &RoomConfig::RoomType);
        RequireUnique(_balance.Items, &RoomItemConfig::Region, &RoomItemConfig::RoomType, &RoomItemConfig::ItemId);
        RequireUnique(_balance.Progressions, &ProgressionConfig::ParamType);
        RequireUnique(_balance.Cards, &CardConfig::Id);
        RequireUnique(_balance.Boosts, &BoostConfig::Id);
        RequireUnique(_balance.Offers, &OfferConfig::Id);
        RequireUnique(_balance.Improvements, &ImprovementsConfig::Id);
        RequireUnique(_balance.Collections, &CollectionItemConfig::Region, &CollectionItemConfig::Id);
        RequireUnique(_balance.MapEventPoints, &MapEventPointConfig::Region, &MapEventPointConfig::Id);
        RequireUnique(_balance.OfflineCorpses, &OfflineCorpses::LocationId);
    }

    void CheckRooms() {
        // Levels include their upper bound, while ItemId below stays under IdsPerRoom. The
        // messages spell these bounds out as numbers, so they have to change along with the
        // constants.
        const auto isRoomLevel = [](int level) { return level >= 0 && level <= RoomConfig::MaxLevel; };
        for (const RoomConfig& room : _balance.Rooms) {
            Require(isRoomLevel(room.StartLevel) && isRoomLevel(room.OtherStartLevel), room.Source,
                    "a room's level is from 0 to 3");
        }
        for (const RoomItemConfig& item : _balance.Items) {
            Require(item.ItemId >= 0 && item.ItemId < RoomItemConfig::IdsPerRoom, item.Source,
                    "ItemId is from 0 to 999");
            Require(isRoomLevel(item.RequiredLevel), item.Source, "RequiredLevel is from 0 to 3");
        }
        // The room window holds an item by the last row at or below the manager's level, and only when that row is
        // the level's own: a missing level, or a lower cap after a higher one, would let the item out and then hold
        // it back again once the manager goes up.
        std::map<std::pair<RoomType, int>, const RoomItemCapConfig*> lastRows;
        for (const RoomItemCapConfig& row : _balance.ItemsCap) {
            // The first row of an item finds a null pointer, which the map has just created. Being
            // a reference, last also writes the current row back into the map at the end of the
            // loop body.
            const RoomItemCapConfig*& last = lastRows[{row.RoomType, row.Id}];
            // The first row must have level 0 and each later one the level after its
            // predecessor's. Levels 0, 1, 3 give one mistake, at 3; as that row still becomes the
            // last one, a following 4 passes. Caps of 5, 5, 8 are fine, but 8 followed by 5 is
            // not.
            Require(row.CharacterLevel == (last != nullptr ? last->CharacterLevel + 1 : 0) &&
                        (last == nullptr || row.LevelCap >= last->LevelCap),
                    row.Source, "an item's rows run from manager level 0, one a level, and their caps never fall");
            last = &row;
        }
    }

    void RequireBoost(int id, SourceLocation where) {
        Require(FindBy(_balance.Boosts, &BoostConfig::Id, id) != nullptr, where,
                fmt::format("there is no boost {}", id));
    }

    void CheckBoosts() {
        for (const BoostConfig& boost : _balance.Boosts) {
            // This reads as "if the flag is set, then both values must fit": a boost without
            // IncludePrevDuration passes whatever its Duration and MaxCount are.
            Require(!boost.IncludePrevDuration || (boost.Duration > 0 && boost.MaxCount >= 1), boost.Source,
                    "IncludePrevDuration needs a Duration above 0 and a MaxCount of at least 1");
        }
        for (const ImprovementsConfig& research : _balance.Improvements) {
            RequireBoost(research.BoostId, research.Source);
        }
        for (const EventSkillsConfig& skill : _balance.EventSkillsConfigs) {
            RequireBoost(skill.BoostId, skill.Source);
        }
        for (const CollectionItemConfig& item : _balance.Collections) {
            // Both columns must name an existing boost; there is no exemption for an item that has
            // no extra one.
            RequireBoost(item.BoostId, item.Source);
            RequireBoost(item.ExtraBoostId, item.Source);
        }
    }

    /// The game reads a mistyped reward as none, so the player would be paid less without anyone noticing.
    void CheckReward(std::string_view entry, SourceLocation where) {
        // The parsed reward alone doesn't tell whether a number was mistyped or a part was left
        // over, so the entry is also split by hand.
        const std::vector<std::string_view> parts = Split(entry, '-');
        const Reward reward = Reward::Parse(entry);
        // Parts that are absent pass; only those present have to be numbers. An entry with a type
        // and an amount is thus never blamed for its missing id.
        const bool hasNumbers = (parts.size() < 2 || ParseFloat(parts[1])) && (parts.size() < 3 || ParseInt(parts[2]));
        // A malformed entry gets this one mistake, and its id isn't looked up, as it may mean
        // nothing. Only a well-formed one goes on to the branches that check the id against
        // Boosts, Cards or the box tiers.
        if (reward.Type == GameParamType::None || parts.size() > 3 || !hasNumbers) {
            _mistakes.Add(where, fmt::format("'{}' is not a reward: write Type-Amount or Type-Amount-Id", entry));
        } else if (reward.Type == GameParamType::Boost) {
            RequireBoost(reward.Id, where);
        } else if (reward.Type == GameParamType::Card) {
            Require(FindBy(_balance.Cards, &CardConfig::Id, reward.Id) != nullptr, where,
                    fmt::format("there is no card {}", reward.Id));
        } else if (reward.Type == GameParamType::Box) {
            Require(OfferIds::IsBox(reward.Id), where,
                    fmt::format("a box is written Box-1-tier, with a tier from {} to {}", OfferIds::FreeBox,
                                OfferIds::LastBox));
        }
    }

    // The column defaults to RewardText, and that default is instantiated only where a call leaves
    // it out. A row type without such a member can therefore be used too, as long as its column is
    // passed.
    template <class Row>
    void CheckRewardColumn(const std::vector<Row>& rows, std::string Row::*column = &Row::RewardText) {
        for (const Row& row : rows) {
            // One cell may hold several rewards: "Box-1-2;Box-1-3" is checked as two entries, and
            // both would be reported at the same row.
            for (const std::string_view entry : SplitList(row.*column, ';')) {
                CheckReward(entry, row.Source);
            }
        }
    }

    void CheckRewardTexts() {
        CheckRewardColumn(_balance.Tasks);
        CheckRewardColumn(_balance.EventLocationTasks);
        CheckRewardColumn(_balance.DailyQuests);
        CheckRewardColumn(_balance.Offers);
        CheckRewardColumn(_balance.TimeOfferConfig);
        CheckRewardColumn(_balance.DailyRewards);
        CheckRewardColumn(_balance.FortuneRewards);
        // These rows carry two reward columns, so the table is walked once for each.
        CheckRewardColumn(_balance.EventLocationProgressConfig, &EventLocationProgressConfig::FirstRewardText);
        CheckRewardColumn(_balance.EventLocationProgressConfig, &EventLocationProgressConfig::SecondRewardText);
    }

    // Both are borrowed, so the balance and the mistakes have to outlive the check.
    const BalanceConfig& _balance;
    Mistakes& _mistakes;
};

} // namespace

SourceLocation TableOf(const BalanceConfig& balance, std::string_view table) {
    std::filesystem::path file(balance.Source.where.file);
    return {InternFileName(file.replace_filename(fmt::format("{}.csv", table)).string()), 1};
}

void CheckBalance(Mistakes& mistakes) {
    const auto& balances = Resolve<GameBalanceConfigs>();
    BalanceCheck(balances.DefaultBalance(), mistakes).Run();
    // A variant is held to the full set of rules by itself, so an id that exists only in the
    // default balance doesn't satisfy it.
    for (const GameBalanceConfigs::TableInfo& variant : balances.Variants()) {
        BalanceCheck(variant.BalanceAsset, mistakes).Run();
    }
}

} // namespace qa
