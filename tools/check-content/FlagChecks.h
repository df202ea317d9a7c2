#pragma once

namespace qa {

class Mistakes;

/// That every flag which the game waits for is set by something: by the game itself as it is played, or by the
/// content.
void CheckFlags(Mistakes& mistakes);

} // namespace qa
