#pragma once

#include <vector>

#include "engine/object/Handle.h"

namespace qa {

class ImprovementItem;
struct ImprovementData;

/// Binds the tiles of the research window to their balance rows. Research is kept for each kind of location.
class ImprovementsSystem : public Object {
public:
    void Init();

    /// In the order of the scene.
    const std::vector<Link<ImprovementItem>>& Items() const { return _items; }
    /// Null when there is no such tile.
    ImprovementItem* GetById(int id) const;
    /// How many could be started now.
    int CountAvailable() const;

    /// Forgets all research, before that of another location is loaded.
    void Clear() const;
    std::vector<ImprovementData> GetData() const;
    void LoadFromData(const std::vector<ImprovementData>& records) const;
    /// Must follow every load. Repeating it changes nothing.
    void CalculateOffline() const;
    /// Starts the research of `item` with a researcher and its price, saved together. False, with nothing spent, while
    /// no researcher is free or the soft currency is short.
    bool StartResearch(ImprovementItem& item) const;

private:
    void OnIncomeChanged();
    void UpdateBadge();

    std::vector<Link<ImprovementItem>> _items;
};

} // namespace qa
