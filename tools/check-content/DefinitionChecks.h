#pragma once

namespace qa {

class Mistakes;

/// Loads every definition of the running engine's content folder, with its default parameters.
void CheckDefinitions(Mistakes& mistakes);

} // namespace qa
