#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/object/Enum.h"
#include "engine/object/Math.h"

namespace qa {

// How values are written in content. Each throws `BadValue`. To make another type authorable, declare a `ParseText`
// for it beside the type.

void ParseText(std::string_view text, bool& value);
void ParseText(std::string_view text, int& value);
void ParseText(std::string_view text, float& value);
void ParseText(std::string_view text, double& value);
void ParseText(std::string_view text, std::string& value);
/// Numbers apart by spaces; a single number stands for all of them.
void ParseText(std::string_view text, Vec2& value);
void ParseText(std::string_view text, Vec3& value);
void ParseText(std::string_view text, Vec4& value);
/// Three Euler angles.
void ParseText(std::string_view text, Quat& value);
/// As `ContentLibrary::ParseColor` reads it.
void ParseText(std::string_view text, Color& value);

/// A member's name, in any letter case.
int ParseEnumText(std::string_view text, const EnumTable& table);

template <NamedEnum E>
void ParseText(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumText(text, EnumTableOf(value)));
}

} // namespace qa
