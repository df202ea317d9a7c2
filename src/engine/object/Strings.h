#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace qa {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included, as views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The same, with each piece trimmed and empty ones left out.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These three know the ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The type's name as written in the code, without our namespace or a trailing star.
std::string TypeName(const std::type_info& type);

} // namespace qa
