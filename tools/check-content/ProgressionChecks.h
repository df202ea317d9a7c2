#pragma once

namespace qa {

class Mistakes;

/// Each research has its tile, texts and icon, and can be reached.
void CheckResearch(Mistakes& mistakes);
/// The managers have their portraits, texts and boosts, and boxes always have something to hold.
void CheckCards(Mistakes& mistakes);
/// The entries of the maps window, and room in the locations window for every point that is for sale.
void CheckMaps(Mistakes& mistakes);

} // namespace qa
