#pragma once

#include <vector>

#include "game/world/corpses/CorpseObject.h"
#include "game/world/points/RoomPointView.h"

namespace qa {

class AppEventProvider;
class Boost;
class BoostSystem;
class CorpseFactory;
class GameFlags;
class GameParamFactory;
class GravePlaceVisualView;
class MapPointsFactory;

/// One grave, which goes round its states in their order. Its timer stands still while the player is away.
class GravePointView : public RoomPointView {
public:
    /// Empty; a coffin is on its way; the coffin waits for a digger; buried, tended and mourned until the timer ends.
    QA_NESTED_ENUM(State, Wait, WaitCorpsePortering, ReadyToWork, Reset);

    /// With less of its reset left, a grave is not worth a gardener's walk.
    static constexpr float MinResetSecondsLeft = 30;

    GravePointView() { _type = MapPoints::Type::CorpsePlace; }

    void Describe(Fields& fields) override;
    void Init() override;

    State CurrentState() const { return _state; }
    void SetState(State state);
    /// Available, in that state and, for `Reset`, not about to end.
    bool IsAvailableWhen(State state) const;
    /// How many corpses a burial counts for.
    int GetCountCorpses() const;

    /// The porters have chosen it.
    void PrepareForCorpse();
    /// Lays the coffin, ending a reset first. On top of another coffin it counts as buried at once.
    void SetCorpse(SharedCorpse corpse);
    /// The burial.
    void StartReset(bool ignoreStatistic);
    /// One more flower, if it is being reset.
    void GraveCare();
    /// Advances the reset; a negative time means to its end.
    void SkipTime(float seconds);
    /// Buries a waiting coffin and ends the reset.
    void Clear();

    /// Its next reset stands still until `StartTutorialReset`.
    void Block() { _blocked = true; }
    void StartTutorialReset();

    void UpdateItem();
    void UpdateFlowers();

    /// How often it has been tended in this reset.
    int GraveCares = 0;
    /// The burial has started the reset.
    Event<> CycleEnded;
    /// The reset is over.
    Event<> Cleared;

protected:
    Inject<BoostSystem> _boosts;

private:
    float CycleSeconds() const override;
    void UpdateProgressBars() override;
    void OnBoostsChanged(Boost& boost);
    void OnResetComplete();
    int CountBurial();
    void ShowVisitorPoints(bool shown);

    Inject<AppEventProvider> _eventProvider;
    Inject<CorpseFactory> _corpseFactory;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<MapPointsFactory> _points;

    std::vector<Link<Node>> _flowers;
    /// Stretched along X as the reset goes on.
    Link<Node> _progressbar;

    State _state = State::Wait;
    bool _blocked = false;
    SharedCorpse _currentCorpse;
    std::vector<Link<GravePlaceVisualView>> _visuals;
    std::vector<Link<PointView>> _visitorsPoints;
    Link<PointView> _corpsePoint;
};

} // namespace qa
