/*
 * Turns the text of one value into a typed value, with the overload of ParseText chosen by the
 * type of the target. Parsers that return an optional go through ValueOrThrow, which makes a
 * BadValue out of an empty result. Vectors are split into words, and each word goes back through
 * the float overload; a rotation is first read as a vector of angles.
 */
#include "engine/content/TextFormat.h"

#include <fmt/core.h>

#include "engine/content/ContentLibrary.h"
#include "engine/object/Inject.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

template <class T>
T ValueOrThrow(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) {
        throw BadValue(fmt::format("\"{}\" is not {}", text, expected));
    }
    return *value;
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    // One word fills every component, so "2" gives a Vec3 of (2, 2, 2), while "1 2" fits neither
    // count and throws. A bad word throws inside the loop, after the components before it have
    // been written.
    if (words.size() != 1 && std::ssize(words) != Vector::length()) {
        throw BadValue(fmt::format("\"{}\" is not 1 or {} numbers", text, Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) {
        ParseText(words[words.size() == 1 ? 0 : i], value[i]);
    }
}

} // namespace

void ParseText(std::string_view text, bool& value) {
    value = text == "1" || EqualsIgnoringCase(text, "true");
    // Unknown text has also come out as false by now, so a written false must be told from a
    // mistake.
    if (!value && text != "0" && !EqualsIgnoringCase(text, "false")) {
        throw BadValue(fmt::format("\"{}\" is not true or false", text));
    }
}

void ParseText(std::string_view text, int& value) {
    value = ValueOrThrow(ParseInt(text), text, "a whole number");
}

void ParseText(std::string_view text, float& value) {
    value = ValueOrThrow(ParseFloat(text), text, "a number");
}

void ParseText(std::string_view text, double& value) {
    value = ValueOrThrow(ParseDouble(text), text, "a number");
}

void ParseText(std::string_view text, std::string& value) {
    value = text;
}

void ParseText(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseText(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void ParseText(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}

void ParseText(std::string_view text, Quat& value) {
    // ParseVector alone would accept a single number and make three equal angles of it.
    if (SplitWords(text).size() != 3) {
        throw BadValue(fmt::format("\"{}\" is not three angles", text));
    }
    Vec3 degrees;
    ParseVector(text, degrees);
    value = FromEuler(degrees);
}

void ParseText(std::string_view text, Color& value) {
    value = ValueOrThrow(Resolve<ContentLibrary>().ParseColor(text), text, "a colour");
}

int ParseEnumText(std::string_view text, const EnumTable& table) {
    const std::optional<int> value = table.ValueOf(Trim(text), LetterCase::Ignore);
    if (!value) {
        throw BadValue(fmt::format("\"{}\" is no {}", text, table.TypeName()));
    }
    return *value;
}

} // namespace qa
