/*
 * Makes sure that names which the game looks up lead to a text, a sprite or a sound clip. Some
 * names are fixed lists, others are built from balance rows or enum values. RequireToken and
 * RequireSprite do the lookups and record what is missing at the place that asked for it, and the
 * progression checks use them too. CheckResources runs the three groups, which don't depend on
 * each other's order.
 */
#include "check-content/ResourceChecks.h"

#include <array>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/object/Strings.h"
#include "engine/ui/graphics/Sprites.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/services/audio/SoundSystem.h"

namespace qa {

namespace {

// Listed by hand, as no table row is read for them here; each must have a text in the
// localization.
constexpr auto FixedTokens =
    std::to_array<std::string_view>({"DD", "HH", "MM", "SS", "CYCLE_DELAY", "SPEEDUP", "INCOME", "EMPTY"});
/// The largest power of a thousand that a float reaches.
constexpr int LargestSuffix = 36;

constexpr auto RewardSprites = std::to_array<std::string_view>(
    {"cash-1", "cash-2", "cash-3",  "diamonds",          "tickets",    "stopwatch",        "BURYCORPSES",
     "box-1",  "box-2",  "box-3",   "Event_skill_icon",  "no-ads",     "character-chimic", "Soft",
     "Hard",   "Tokens", "Corpses", "Event_Skill_Token", "CycleDelay", "MoveSpeed"});
/// Each with an event location's id in place of "{}".
constexpr auto EventSprites =
    std::to_array<std::string_view>({"Soft_Event_{}", "Soft_Event_{}_Big", "Tokens_Event_{}", "Tokens_Event_{}_Small",
                                     "Tokens_Event_{}_Big", "box-1_Event_{}", "box-2_Event_{}", "box-3_Event_{}"});

SourceLocation TopOf(std::string_view file) {
    return {InternFileName((Resolve<ContentLibrary>().Folder() / file).string()), 1};
}

void CheckTexts(Mistakes& mistakes) {
    const SourceLocation table = TopOf("localization.csv");
    for (const std::string_view token : FixedTokens) {
        RequireToken(token, table, mistakes);
    }
    // Asks for exp3, exp6 and so on up to exp36, twelve tokens in all. A float ends at about
    // 3.4e38, so exp39 is out of reach.
    for (int power = 3; power <= LargestSuffix; power += 3) {
        RequireToken(fmt::format("exp{}", power), table, mistakes);
    }
    for (const LocalizationData& row : Resolve<Localization>().Duplicates()) {
        mistakes.Add(row.Source, fmt::format("an earlier row has the token {}", row.Token));
    }
    const auto& resources = Resolve<GameResources>();
    // A list of pointers, so that one loop can go through all these token lists without copying
    // them.
    for (const auto* tokens :
         {&resources.ToiletNeedTexts, &resources.KitchenNeedTexts, &resources.RestNeedTexts, &resources.LoadingTexts,
          &resources.TouchReactionTexts, &resources.CremationsTexts, &resources.CryogenicsTexts}) {
        for (const std::string& token : *tokens) {
            RequireToken(token, resources.Source(), mistakes);
        }
    }
}

void CheckRewardLooks(Mistakes& mistakes) {
    for (const std::string_view name : RewardSprites) {
        RequireSprite(name, TopOf("sprites/rewards.xml"), mistakes);
    }
    const BalanceConfig& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    for (const BoostConfig& boost : balance.Boosts) {
        // The token is built from the enum's name in capitals: a type named Speed would need
        // BOOSTSPEED. A new boost type therefore needs a new text.
        RequireToken("BOOST" + ToUpper(EnumName(boost.ParamType)), boost.Source, mistakes);
        // A boost may do without an icon; only a name that is given must exist.
        if (!boost.BoostIcon.empty()) {
            RequireSprite(boost.BoostIcon, boost.Source, mistakes);
        }
    }
    for (const LongTimeEventConfig& event : balance.LongTimeEventConfigs) {
        for (const std::string_view pattern : EventSprites) {
            // Replaced as plain text, because the pattern is a loop variable and fmt::format wants
            // a format string known at compile time. For region 5, "Soft_Event_{}_Big" becomes
            // "Soft_Event_5_Big".
            RequireSprite(ReplaceAll(pattern, "{}", std::to_string(event.RegionId)), event.Source, mistakes);
        }
    }
}

void CheckSounds(Mistakes& mistakes) {
    const auto& sounds = Resolve<SoundSystem>();
    // Goes through the enum and not the clips, so a newly added sound is reported until it has
    // one. None stands for no sound and is let off.
    for (const GameSoundType type : EnumValues<GameSoundType>()) {
        if (type != GameSoundType::None && sounds.ClipOf(type).empty()) {
            mistakes.Add(sounds.Source(), fmt::format("the sound {} has no clip", EnumName(type)));
        }
    }
}

} // namespace

// `where` is the place that uses the token, not the localization table, so the mistake leads to
// the row or object that needs the text.
void RequireToken(std::string_view token, SourceLocation where, Mistakes& mistakes) {
    if (!Resolve<Localization>().Has(token)) {
        mistakes.Add(where, fmt::format("there is no text for the token {}", token));
    }
}

void RequireSprite(std::string_view name, SourceLocation where, Mistakes& mistakes) {
    if (!Resolve<Sprites>().Find(name)) {
        mistakes.Add(where, fmt::format("there is no sprite '{}'", name));
    }
}

void CheckResources(Mistakes& mistakes) {
    CheckTexts(mistakes);
    CheckRewardLooks(mistakes);
    CheckSounds(mistakes);
}

} // namespace qa
