#pragma once

#include <span>
#include <vector>

#include "engine/object/Inject.h"
#include "game/world/points/ClickableEventView.h"

namespace qa {

class AppEventProvider;
class CalculationComponent;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class RoomsFactory;

/// A pile of trash on the map, which a tap or a cleaner clears away. A cleaner stands on its `RoomCycle` point.
class ClickableTrashView : public ClickableEventView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    bool Touch() override;

    /// Takes a free spot of those, whose room, if it has one, is built, and shows one of its looks there.
    void Spawn(std::span<PointView* const> spawnPoints);
    /// Pays the seconds of income of the balance, a cleaner half of them. Nothing for a pile that is not shown.
    void Clean(bool touch);

    /// The spot it lies on; null while it is hidden.
    PointView* Spot() const { return _point; }

private:
    void HideVariations();
    bool IsUsable(const PointView& spot) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<CalculationComponent> _calculation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;
    Inject<RoomsFactory> _rooms;

    std::vector<Link<Node>> _visualVariations;
    Handle<PointView> _point;
};

} // namespace qa
