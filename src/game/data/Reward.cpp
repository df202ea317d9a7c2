/*
 * Splits reward text into type, amount and id; `ParseList` passes each entry through `Parse`.
 */
#include "game/data/Reward.h"

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

Reward Reward::Parse(std::string_view entry) {
    std::vector<std::string_view> parts = Split(entry, '-');
    // Exactly three parts are needed below: "Type-5" gets an empty third one and so an `Id` of 0,
    // and anything after a third is dropped.
    parts.resize(3);
    return {ParseEnum<GameParamType>(Trim(parts[0]), LetterCase::Ignore).value_or(GameParamType::None),
            ParseInt(parts[2]).value_or(0), ParseFloat(parts[1]).value_or(0)};
}

std::vector<Reward> Reward::ParseList(std::string_view text) {
    std::vector<Reward> rewards;
    for (const std::string_view entry : SplitList(text, ';')) {
        const Reward reward = Parse(entry);
        if (reward.Type == GameParamType::None) {
            break;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

} // namespace qa
