#pragma once

namespace qa {

class CollectionItem;
struct CollectionItemConfig;

/// What the map and the events in town ask of the collection items the player owns. A negative region means the
/// current location, and a lookup that finds nothing gives null.
class ICollections {
public:
    static constexpr int CurrentRegion = -1;

    virtual ~ICollections() = default;

    virtual CollectionItem* GetItem(int id, int region) = 0;
    /// The owned item that came with that corpse point of the current location.
    virtual CollectionItem* GetItemByMapPoint(int id) = 0;
    /// The row, owned or not.
    virtual const CollectionItemConfig* GetConfig(int id, int region) const = 0;
    /// Whose rented boost is running.
    virtual CollectionItem* GetActiveItem() = 0;
};

} // namespace qa
