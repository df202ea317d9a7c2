#pragma once

namespace qa {

class Mistakes;

/// What the piggy bank, the growth fund, the ad windows, the cards of the main screen and the time offers rely on.
void CheckOffers(Mistakes& mistakes);

} // namespace qa
