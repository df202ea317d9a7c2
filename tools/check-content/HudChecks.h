#pragma once

namespace qa {

class Mistakes;

/// The windows, counters, texts and pictures that the HUD and its feedback rely on.
void CheckHud(Mistakes& mistakes);

} // namespace qa
