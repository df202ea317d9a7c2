#pragma once

namespace qa {

class Mistakes;

/// That no location's chain of tasks can stick, pay nothing, pay for ever or show a raw token.
void CheckTasks(Mistakes& mistakes);

} // namespace qa
