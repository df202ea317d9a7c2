#pragma once

#include <vector>

#include "engine/object/Handle.h"

namespace qa {

class GameProgress;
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
    /// no researcher is free, the soft currency is short or the research is locked, done or under way.
    bool StartResearch(ImprovementItem& item) const;
    /// Completes the research of `item` now, gives its researcher back and runs its boost for good.
    void CompleteResearch(ImprovementItem& item) const;
    /// Takes `seconds` off a research under way, which may complete it; with ads removed, this was its free speed-up.
    /// False, with nothing changed, for one that is not under way.
    bool SpeedUpResearch(ImprovementItem& item, float seconds) const;
    /// A research from a save: a timer at `time` for one begun and not bought, which completes nothing until
    /// `CalculateOffline`.
    void RestoreResearch(ImprovementItem& item, float time, bool isBought) const;
    /// Ends the timer of `item`, and gives its researcher back unless all of them are free already.
    void ReleaseResearcher(ImprovementItem& item) const;
    /// As if never started; a researcher at work comes back.
    void ResetResearch(ImprovementItem& item) const;
    /// After a load: completes, without a word, a research whose timer ran out while away, or else waits for it to.
    void FinishResearchOffline(ImprovementItem& item) const;

private:
    /// A new timer for the research, at 0 and running.
    static GameProgress& CreateTimer(ImprovementItem& item);
    void OnIncomeChanged();
    void UpdateBadge();

    std::vector<Link<ImprovementItem>> _items;
};

} // namespace qa
