#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/Element.h"

namespace qa {

/// Whether a row may stop before its last column.
enum class ShortRows { Refuse, Allow };

/// The rows under the header line of a CSV file. Each is an element with an attribute for every cell that is not
/// empty, named after its column. Lines that start with "#" are comments. Throws `ContentError`.
std::vector<Element> ReadCsvTable(const std::filesystem::path& file, ShortRows shortRows = ShortRows::Refuse);

} // namespace qa
