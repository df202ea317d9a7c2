#pragma once

#include <vector>

#include "game/characters/rooms/BaseRoomLogic.h"
#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class AppEventProvider;
class CharacterItemView;
class GameFlags;
class GameSystem;
class GravePointView;
class Node;
class UIFactory;

/// Work at the graves, timed by the worker's own point and paid on the spot. With no grave to see to, the worker
/// strolls until one announces itself. The point stays taken throughout, or two workers would share its timer and its
/// tool.
class GraveLogic : public BaseRoomLogic {
public:
    using BaseRoomLogic::BaseRoomLogic;

protected:
    /// Null when there is none.
    virtual PointView* ChooseIdlePoint() const = 0;

    void StartWaiting();
    void StopWaiting();
    /// Hurries to the place, to work there for one cycle.
    void MoveToWork(PointView& place);
    void PayIncome(GetCurrencyPlace place);

    Handle<GravePointView> _currentGrave;

private:
    void MoveToIdlePoint();
    void WaitInPoint();
    void LeaveIdlePoint();

    Inject<GameSystem> _game;
    Inject<UIFactory> _uiFactory;
    Handle<PointView> _lastIdlePoint;
};

/// A grave digger buries one coffin.
class CemeteryWorkLogic : public GraveLogic {
public:
    using GraveLogic::GraveLogic;

    void RunNextStep() override;

private:
    PointView* ChooseIdlePoint() const override;
    void StartProgressCycle() override;
    void EndProgressCycle() override;
    void TakeShovel();

    Inject<AppEventProvider> _eventProvider;
    Inject<GameFlags> _flags;
    Handle<CharacterItemView> _shovel;
    Handle<Node> _shovelPlace;
};

/// A gardener's round: a few fresh graves, each tended once.
class GardenerLogic : public GraveLogic {
public:
    using GraveLogic::GraveLogic;

    void RunNextStep() override;
    /// One grave is done; the logic ends only with the round.
    void End() override;

private:
    PointView* ChooseIdlePoint() const override;
    void StartProgressCycle() override;
    void OnGraveCleared();

    /// Those tended in this round.
    std::vector<Handle<GravePointView>> _graves;
};

} // namespace qa
