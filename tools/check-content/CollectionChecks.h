#pragma once

namespace qa {

class LevelView;
class Mistakes;

/// Each collection item has its location, boosts, texts, pictures and point in town.
void CheckCollections(Mistakes& mistakes);
/// A location with collection items has their monuments, its points for sale, the porters and their way in.
void CheckCollectionPlaces(const LevelView& level, Mistakes& mistakes);

} // namespace qa
