/*
 * Chooses how a reward looks: the inline icon and text for labels, and the sprite for pictures.
 * The public methods first turn the location argument into a real location id, then helpers map
 * type, id, amount and location to a resource name, which is looked up or wrapped in a sprite tag.
 * An empty name stands for no picture and travels through as an empty string or an empty Sprite.
 * Cards, boosts and collection cards skip the name tables and take their pictures from balance
 * rows instead.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

// The amounts from which a reward is shown as a bigger heap.
constexpr double BigEventSoft = 300;
// Token amounts are compared inclusively: exactly 25 is already small and exactly 100 already big.
constexpr double SmallEventTokens = 25;
constexpr double BigEventTokens = 100;
// These three are seconds of income, not amounts of cash, and each limit still belongs to the
// smaller heap.
constexpr double MediumSoftTime = 600;
constexpr double BigSoftTime = 1800;
constexpr double LongestSoftTime = 3600;

// Finds the balance row with this Id and throws when there is none or more than one, so a
// duplicated Id fails loudly instead of letting the first row win. The result refers into the
// vector passed in, so it must not outlive those rows.
template <class Row>
const Row& OnlyRow(const std::vector<Row>& rows, int id) {
    if (std::ranges::count(rows, id, &Row::Id) != 1) {
        throw std::runtime_error(fmt::format("The balance needs exactly one {} with Id {}", TypeName(typeid(Row)), id));
    }
    return *std::ranges::find(rows, id, &Row::Id);
}

// Every id from FirstEventLocationId upwards counts as an event; an ordinary location must keep a
// lower id or its names gain the event suffix.
bool IsEvent(int location) {
    return location >= FirstEventLocationId;
}

/// Each event location has its own look of the currencies and boxes.
std::string ForLocation(std::string_view name, int location) {
    return IsEvent(location) ? fmt::format("{}_Event_{}", name, location) : std::string(name);
}

// The number in the name is the tier, not the reward id. A box of tier 2 is box-2 at home and,
// were 1001 an event location, box-2_Event_1001 there.
std::string BoxName(int id, int location) {
    return ForLocation(fmt::format("box-{}", GameSystem::BoxTier(id)), location);
}

// These names are a separate set from those in SpriteName: hard currency is Hard here and diamonds
// there. Income and cash for a time share the icon of plain cash. A type that is not listed gives
// an empty name, which GetIconText turns into no tag at all.
std::string IconName(GameParamType type, int id, int location) {
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::Income:
        case GameParamType::SoftTime:
            return ForLocation("Soft", location);
        case GameParamType::Hard:
            return "Hard";
        case GameParamType::Tokens:
            return ForLocation("Tokens", location);
        case GameParamType::Corpses:
            return "Corpses";
        case GameParamType::AdTickets:
            return "Tickets";
        case GameParamType::Box:
            return BoxName(id, location);
        case GameParamType::EventSkillTokens:
            return "Event_Skill_Token";
        default:
            return {};
    }
}

// Only events tell amounts apart: 299 gives the plain event name and 300 the one ending in _Big,
// while at home any amount is cash-1.
std::string SoftSpriteName(double value, int location) {
    return IsEvent(location) ? ForLocation("Soft", location) + (value >= BigEventSoft ? "_Big" : "") : "cash-1";
}

// At an event 24 tokens keep the plain name, 25 to just under 100 add _Small, and 100 or more add
// _Big. At home the amount is ignored.
std::string TokensSpriteName(double value, int location) {
    std::string name = ForLocation("Tokens", location);
    if (IsEvent(location) && value >= SmallEventTokens) {
        name += value >= BigEventTokens ? "_Big" : "_Small";
    }
    return name;
}

/// Takings for a time are paid in the location's own cash; at home the heap grows with the time.
std::string SoftTimeSpriteName(double seconds, int location) {
    // Here the limit is exclusive, unlike the cash amount in SoftSpriteName: 1800 seconds keep the
    // plain name and 1801 get _Big.
    if (IsEvent(location)) {
        return ForLocation("Soft", location) + (seconds > BigSoftTime ? "_Big" : "");
    }
    // At home 600 seconds give cash-1, 1800 give cash-2 and 3600 give cash-3; anything longer is
    // cash-1 again.
    if (seconds <= MediumSoftTime || seconds > LongestSoftTime) {
        return "cash-1";
    }
    return seconds <= BigSoftTime ? "cash-2" : "cash-3";
}

/// Empty for a reward whose picture is not a general icon.
std::string SpriteName(GameParamType type, int id, double value, int location) {
    switch (type) {
        case GameParamType::Soft:
            return SoftSpriteName(value, location);
        case GameParamType::Hard:
            return "diamonds";
        case GameParamType::Tokens:
            return TokensSpriteName(value, location);
        case GameParamType::AdTickets:
            return "tickets";
        case GameParamType::MaxOfflineTime:
            return "stopwatch";
        case GameParamType::Corpses:
            return "BURYCORPSES";
        case GameParamType::Box:
            return BoxName(id, location);
        case GameParamType::EventSkillTokens:
            return "Event_skill_icon";
        case GameParamType::NoAds:
            return "no-ads";
        case GameParamType::Scientist:
            return "character-chimic";
        case GameParamType::SoftTime:
            return SoftTimeSpriteName(value, location);
        default:
            return {};
    }
}

} // namespace

std::string GameSystem::GetIconText(GameParamType type, int id, int locationId) const {
    const std::string name = IconName(type, id, LocationOr(locationId));
    // Without the check for an empty name the text would hold a sprite tag that names nothing.
    return name.empty() ? name : fmt::format("<sprite name={}>", name);
}

// Writes the icon, a plus sign and the amount. For cash of a time the amount is in seconds and is
// converted first. A boost builds its whole text elsewhere, icon included, so iconActive and
// amount have no effect on it; an unlisted type gives an empty text, without even the plus.
std::string GameSystem::GetRewardText(GameParamType type, double amount, int id, bool iconActive) const {
    const std::string prefix = (iconActive ? GetIconText(type, id) : "") + "+";
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::Hard:
            return prefix + PrettyPrint::ToFormattedString(amount);
        case GameParamType::Tokens:
        case GameParamType::EventSkillTokens:
        case GameParamType::Box:
        case GameParamType::AdTickets:
        case GameParamType::Corpses:
            return prefix + PrintNumber(amount);
        case GameParamType::SoftTime:
            // The cash of that time, as the cash counter writes it.
            return prefix + PrettyPrint::ToFormattedString(_calculation->GetIncomeByTime(amount));
        case GameParamType::Boost:
            return GetBoostRewardText(id);
        default:
            return {};
    }
}

// Can throw for a card or boost whose id does not match exactly one balance row, whereas an
// unknown collection card is only reported and gives an empty Sprite. The value matters just for
// cash, tokens and cash of a time, where it picks the size of the heap.
Sprite GameSystem::GetRewardSprite(GameParamType type, int id, double value, int locationId) const {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const int location = LocationOr(locationId);
    switch (type) {
        case GameParamType::Card:
            return _resources->GetAvatarSprite(ToUpper(OnlyRow(balance.Cards, id).Name), true);
        case GameParamType::CollectionCard:
            return GetCollectionSprite(id, location);
        case GameParamType::Boost:
            return _resources->GetSprite(OnlyRow(balance.Boosts, id).BoostIcon);
        default:
            // This variable may stand under the label without braces only because the label is the
            // last one; a case added below could not jump past its initialisation.
            const std::string name = SpriteName(type, id, value, location);
            return name.empty() ? Sprite() : _resources->GetSprite(name);
    }
}

int GameSystem::LocationOr(int locationId) const {
    // CurrentLocation is a marker rather than a real id, so it must be replaced before any name or
    // region is compared with it.
    return locationId == CurrentLocation ? _save->GetCurrentLocation().Id : locationId;
}

std::string GameSystem::GetBoostRewardText(int id) const {
    const BoostConfig& boost = OnlyRow(_balance->DefaultBalance().Boosts, id);
    return fmt::format("{} {}+{}%", GetIconText(boost.ParamType, id),
                       PrettyPrint::ToLocalized("BOOST" + ToUpper(EnumName(boost.ParamType))),
                       RoundToInt((boost.K - 1) * 100));
}

// Looks for Id and Region together, since the same Id may stand in several regions; OnlyRow, which
// compares the Id alone, would throw for those. The first match wins.
Sprite GameSystem::GetCollectionSprite(int id, int location) const {
    for (const CollectionItemConfig& item : _balance->DefaultBalance().Collections) {
        if (item.Id == id && item.Region == location) {
            return _resources->GetAvatarSprite(ToUpper(item.Token), true);
        }
    }
    _eventProvider->ReportError("GameSystem", "GetRewardSprite",
                                fmt::format("Не найдена коллекция с id {}  регионом {} проверь конфиг", id, location));
    return {};
}

} // namespace qa
