#pragma once

namespace qa {

class Mistakes;

/// That every hidden condition which starts a tutorial or a time offer can be met by a player who plays a few minutes
/// at a time, and that every time offer that is to come back has a row that brings it back.
void CheckConditions(Mistakes& mistakes);

} // namespace qa
