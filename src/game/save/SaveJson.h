#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qa {

// Both take a `MainData`, a `GameData` or a `LevelData`, whose keys stand in SaveKeys.h.

/// Compact JSON, each number in the shortest form that reads back the same.
template <class Record>
std::string ToJson(const Record& record);

/// Fills the fields whose keys the text has. A number out of range becomes the nearest in range, and an entry of an
/// unknown kind is left out; `mended` gets a line for each. Throws for anything but JSON of the record's shape.
template <class Record>
void FromJson(std::string_view text, Record& record, std::vector<std::string>& mended);

} // namespace qa
