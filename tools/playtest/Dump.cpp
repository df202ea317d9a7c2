/*
 * Gathers the game's report and what is on the screen into one JSON object, prints it as a line,
 * and tests conditions against it. Printing and testing build the object the same way, so a script
 * can test just what it sees in the dump. A condition on a live game or on a line printed earlier
 * ends in the same comparison, which throws when it does not hold.
 */
#include "playtest/Dump.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "game/Game.h"
#include "playtest/NextStep.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

using Json = nlohmann::ordered_json;

std::string Print(const Json& json) {
    // An indent of -1 keeps it all on one line, and a text with broken UTF-8 gets replacement
    // characters instead of making the dump throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json State(const Game& game) {
    const GameReport report = game.Describe();
    Json values = Json::object();
    for (const auto& [name, value] : report.values) {
        values[name] = value;
    }
    Json buttons = Json::array();
    for (const auto& [path, pixel, enabled] : ShownButtons()) {
        buttons.push_back(
            {{"path", path}, {"x", RoundToInt(pixel.x)}, {"y", RoundToInt(pixel.y)}, {"enabled", enabled}});
    }
    // Stays null when no step is shown, so that the key is in every dump.
    Json nextStep = nullptr;
    if (const std::optional<NextStep> step = ShownNextStep()) {
        nextStep = {{"kind", step->kind}, {"target", step->target}};
    }
    return {{"location", report.location}, {"tutorial", report.tutorial},
            {"task", report.task},         {"characters", report.characters},
            {"windows", report.windows},   {"values", values},
            {"flags", report.flags},       {"buttons", buttons},
            {"texts", ShownTexts()},       {"next_step", nextStep}};
}

bool NumberHolds(double actual, std::string_view relation, std::string_view expectedText) {
    const std::optional<float> expected = ParseFloat(expectedText);
    if (!expected) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", expectedText));
    }
    // The game's values are floats: as doubles, its 0.1 would not equal the script's.
    const std::partial_ordering order = static_cast<float>(actual) <=> *expected;
    // All six answers are worked out first and the relation picks one. For 3 against 5, `!=`, `<`
    // and `<=` hold. A NaN is unordered, so only `!=` holds for it.
    const std::map<std::string_view, bool> answers = {{"==", std::is_eq(order)}, {"!=", std::is_neq(order)},
                                                      {"<", std::is_lt(order)},  {"<=", std::is_lteq(order)},
                                                      {">", std::is_gt(order)},  {">=", std::is_gteq(order)}};
    if (!answers.contains(relation)) {
        throw std::runtime_error(fmt::format("a number is compared with == != < <= > or >=, not {}", relation));
    }
    return answers.at(relation);
}

bool ListHolds(const Json& list, std::string_view name, std::string_view relation, std::string_view expected) {
    if (relation != "contains" && relation != "lacks") {
        throw std::runtime_error(fmt::format("a list is tested with contains or lacks, not {}", relation));
    }
    const bool found = std::any_of(list.begin(), list.end(), [&](const Json& item) {
        if (name == "buttons") {
            // The slash before both makes the match cover whole names in the path: "Next" finds
            // "Tutorial/Next" and a bare "Next", but not "Tutorial/SkipNext".
            return ("/" + item.at("path").get<std::string>()).ends_with(fmt::format("/{}", expected));
        }
        const auto& text = item.get_ref<const std::string&>();
        return name == "texts" ? text.find(expected) != std::string::npos : text == expected;
    });
    // `lacks` is the opposite of `contains`, so on an empty list it holds and `contains` fails.
    return found == (relation == "contains");
}

void CheckValue(const Json& actual, std::string_view name, std::string_view relation, std::string_view expected) {
    // A list under any other relation is compared by its length: `windows == 2` holds with two
    // windows open. A misspelt relation also goes that way, and is refused by the number
    // comparison.
    const bool isCount = actual.is_array() && relation != "contains" && relation != "lacks";
    const bool holds =
        actual.is_array() && !isCount
            ? ListHolds(actual, name, relation, expected)
            : NumberHolds(isCount ? static_cast<double>(actual.size()) : actual.get<double>(), relation, expected);
    if (!holds) {
        throw std::runtime_error(fmt::format("{} is {}", name, Print(actual)));
    }
}

} // namespace

std::string Dump(const Game& game) {
    return Print(State(game));
}

void Expect(const Game& game, std::string_view name, std::string_view relation, std::string_view expected) {
    const Json state = State(game);
    const std::string key(name);
    // The dump's own fields come first, so a game value with the same name as one of them is not
    // reached.
    const Json& holder = state.contains(key) ? state : state.at("values");
    if (!holder.contains(key) || holder.at(key).is_object()) {
        throw std::runtime_error(fmt::format("the dump has no value or field {}", name));
    }
    CheckValue(holder.at(key), name, relation, expected);
}

bool ExpectInReport(std::string_view report, std::string_view name, std::string_view relation,
                    std::string_view expected) {
    if (report.empty()) {
        return false;
    }
    // A dot leads into an object: met.windows.
    const Json fields = Json::parse(report);
    // Goes one level down for each part of the name; pointing into `fields` avoids copying, and
    // `fields` outlives it.
    const Json* field = &fields;
    for (const std::string_view part : Split(name, '.')) {
        const std::string key(part);
        if (!field->is_object() || !field->contains(key)) {
            return false;
        }
        field = &field->at(key);
    }
    // A name that stops at an object has nothing to compare, and counts as no such field. A field
    // that is there but fails its condition throws below, so false never means a failed
    // comparison.
    if (field->is_object()) {
        return false;
    }
    CheckValue(*field, name, relation, expected);
    return true;
}

} // namespace qa
