#pragma once

#include <vector>

#include "game/world/corpses/CorpseObject.h"
#include "game/world/points/RoomPointView.h"

namespace qa {

class Animation;
class GameBalanceConfigs;
class GameFlags;
class VisualView;

/// Where the farewell is held. It keeps the corpse from the end of the ceremony until the porters come.
class FarewellWorkPointView : public RoomPointView {
public:
    void Init() override;
    SharedBehaviour GetPointLogic() override { return CharacterLogic; }

    void AddCorpse(SharedCorpse corpse);
    /// Hands it over; null when there is none.
    SharedCorpse GetCorpse();
    /// Announces that the place is free for the next.
    void ClearCorpse();
    /// A corpse can be seen lying here.
    bool HasCorpse() const;
    /// What lies here was made up for a tutorial.
    bool ShowsStandIn() const { return _standInShown && HasCorpse(); }

    Event<> CorpseAdded;

private:
    float CycleSeconds() const override;

    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    SharedCorpse _corpseObject;
    /// The last laid out, until the porters take it away. The porters may already have claimed it.
    bool _standInShown = false;
};

/// The coffin on show at the farewell. No lookup hands it out.
class FarewellCoffinAnimation : public PointView {
public:
    void Describe(Fields& fields) override;
    bool IsAvailable() const override { return false; }

    void CloseCoffin();
    /// The porters have taken it; a new, open one appears a little later.
    void DeactivateCoffin();
    void ActivateCoffin();
    /// Where the porters' own coffin takes its place.
    Node& CoffinPoint() const { return *_coffinPoint; }

private:
    std::vector<Link<VisualView>> _visuals;
    Link<Node> _coffinPoint;
    Link<Animation> _animation;
};

} // namespace qa
