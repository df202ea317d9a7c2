#pragma once

#include <optional>
#include <string>

#include "engine/object/Arguments.h"

namespace qa {

/// The text of an argument: a text as it stands, a number in its shortest form, an enumeration's member by name.
/// Empty for a missing one.
std::string TextOf(const Arguments& arguments, int index);
/// The same in lower case.
std::string LowerTextOf(const Arguments& arguments, int index);
/// A number of any kind, as a double.
std::optional<double> NumberOf(const Arguments& arguments, int index);

} // namespace qa
