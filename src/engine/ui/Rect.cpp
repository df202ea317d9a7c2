/*
 * Reads insets, alignments and anchors from text, either as numbers or through one table of names
 * that alignments and anchors share. Text that fits no form throws BadValue and leaves the value
 * as it was.
 */
#include "engine/ui/Rect.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "engine/content/TextFormat.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    // An entry with a single point gets equal anchors, which is how a place is told from a
    // stretch.
    Vec2 max = min;
};

constexpr std::array<NamedAnchors, 16> AnchorNames{{
    {"top-left", {0, 1}},
    {"top", {0.5F, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5F}},
    {"center", {0.5F, 0.5F}},
    {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5F, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"horizontal-stretch", {0, 0.5F}, {1, 0.5F}},
    {"vertical-stretch", {0.5F, 0}, {0.5F, 1}},
}};

const NamedAnchors* FindAnchors(std::string_view name) {
    const auto* found = std::ranges::find(AnchorNames, Trim(name), &NamedAnchors::name);
    return found != AnchorNames.end() ? found : nullptr;
}

/// Empty unless every word is a number.
std::vector<float> NumbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) {
            // One bad word discards the numbers before it, so "10 x" is refused instead of being
            // read as "10".
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

void ParseText(std::string_view text, Insets& value) {
    const std::vector<float> n = NumbersIn(text);
    if (n.size() == 1 || n.size() == 2) {
        // A lone number is both front and back: "8" gives 8 on each side, while "10 20" gives 10
        // left and right, 20 top and bottom.
        value = {n.front(), n.back(), n.front(), n.back()};
    } else if (n.size() == 4) {
        value = {n[0], n[1], n[2], n[3]};
    } else {
        throw BadValue(fmt::format(R"("{}" is not "all", "x y" or "left top right bottom" in numbers)", text));
    }
}

void ParseText(std::string_view text, Alignment& value) {
    const NamedAnchors* named = FindAnchors(text);
    // The table also holds stretches. "fill" runs from (0, 0) to (1, 1), so it names no single
    // place and is refused.
    if (named == nullptr || named->min != named->max) {
        throw BadValue(fmt::format(R"("{}" is no alignment, such as "center", "left" or "top-right")", text));
    }
    value.fraction = named->min;
}

void ParseText(std::string_view text, Anchors& value) {
    const std::vector<float> n = NumbersIn(text);
    if (const NamedAnchors* named = FindAnchors(text)) {
        value = {named->min, named->max, true};
    } else if (n.size() == 2 || n.size() == 4) {
        // With two numbers, size - 2 is index 0, so "0.5 1" makes both anchors (0.5, 1). With
        // four, the last two become the maximum. Written in numbers, the anchor holds the pivot,
        // not an edge.
        value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}, false};
    } else {
        throw BadValue(fmt::format(R"("{}" is no anchor, such as "top-left", "fill", "top-stretch" or "0.5 1")", text));
    }
}

} // namespace qa
