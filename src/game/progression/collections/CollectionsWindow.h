#pragma once

#include <map>
#include <vector>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CollectionActiveUI;
class CollectionGroup;
class CollectionUI;

/// Every collection item of the game, by location, and the rented boost that is running.
class CollectionsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    /// The button of tile number `index`.
    BaseButton* GetTutorialButton(int index) override;

    /// The tiles, in the order of the balance.
    const std::vector<Handle<CollectionUI>>& Items() const { return _items; }

private:
    CollectionGroup* GroupOf(int region);

    Link<Node> _container;
    Link<CollectionActiveUI> _collectionActiveUI;
    /// -1 shows every location.
    int _regionId = -1;
    std::map<int, Handle<CollectionGroup>> _spawnedRegionGroup;
    std::vector<Handle<CollectionUI>> _items;
};

} // namespace qa
