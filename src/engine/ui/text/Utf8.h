#pragma once

#include <string>
#include <string_view>

namespace qa {

/// Removes the first character from `text`, which must not be empty. A byte that starts none reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

} // namespace qa
