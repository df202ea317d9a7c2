#pragma once

#include "engine/content/ContentError.h"

namespace qa {

class Fields;

/// One line of a balance table. A row's `Describe` names its columns; its `OnParsed`, if it has one, fills the fields
/// that are worked out from them.
struct BalanceRow {
    SourceLocation Source;
};

} // namespace qa
