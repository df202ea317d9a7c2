#pragma once

#include <string>
#include <string_view>

namespace qa {

class Game;

/// The state of play and what is on the screen, as one line of JSON.
std::string Dump(const Game& game);

/// Throws unless the value or field of the dump called `name` stands in that relation to `expected`. Numbers have
/// == != < <= > >=. Lists have `contains` and `lacks`: a window or flag by its name, a button by the end of its path,
/// a text by any part of it; compared with a number, a list is its length.
void Expect(const Game& game, std::string_view name, std::string_view relation, std::string_view expected);
/// The same for a field of a JSON line that a step printed. False when there is no such field.
bool ExpectInReport(std::string_view report, std::string_view name, std::string_view relation,
                    std::string_view expected);

} // namespace qa
