#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/world/points/MapPoints.h"

namespace qa {

class CorpseView;
class Node;
class ParticleSystem;
class TomatoView;

/// The power station's electrician, who walks to his work place, gets a shock that throws him clear, and lies there
/// until the hearse comes.
class ElectricianEventCharacterBehaviour : public EntityBehaviourBase {
public:
    /// Whose collection item dresses him before his first shift.
    static constexpr int DefaultPointId = 2;

    /// He comes in at the enter point and walks to the work place. False, and nothing happens, without either.
    bool Spawn(int pointId);
    /// Puts the body into the car. Without a place for it the visit ends at once.
    void OnCarArrived(CarView& car);
    void SetPoints(std::vector<Handle<PointView>> points) { _eventPoints = std::move(points); }
    /// Null without a character.
    Node* Transform() const;

    Event<> WorkBroke;
    /// He has landed.
    Event<> AnimationEnd;
    /// The body is in the car, or there was none to load.
    Event<> OnComplete;

protected:
    virtual void BreakWork();

private:
    void ArriveAtWork();
    void LoadBody();
    void CloseCar();
    PointView* EventPoint(MapPoints::Type type) const;

    std::vector<Handle<PointView>> _eventPoints;
    Handle<CorpseView> _corpseView;
    int _pointId = DefaultPointId;
};

/// A porter who wheels a body out to the hearse, and goes back in.
class HospitalEventCharacterBehaviour : public EntityBehaviourBase {
public:
    /// Whose collection item lies on his trolley, wherever he works.
    static constexpr int HospitalPointId = 1;

    void StartEvent(CarView& car);
    /// Null without a character.
    Node* Transform() const;

    Event<> OnComplete;

private:
    void TakeBody();
    void WalkToCar();
    void ArriveAtCar();
    void PutBody();
    void CloseCar();

    Handle<PointView> _startPoint;
    Handle<CorpseView> _corpseView;
};

/// One of the crowd that pelts the performer.
class TomatoEventCharacterBehaviour : public EntityBehaviourBase {
public:
    void Init() override;
    /// Throws one tomato at the target after that many seconds.
    void StartWork(Node& target, float seconds);

private:
    void WindUp();
    void Throw();
    void Rest();

    std::string _animationKey = "tomato";
    Handle<TomatoView> _prefab;
    Handle<Node> _target;
};

/// A tomato on its way. It flies a fixed distance each step, and bursts on arrival.
class TomatoView final : public Component {
public:
    void Describe(Fields& fields) override;
    void MoveToTarget(Node& target);

protected:
    void Update() override;

private:
    Link<ParticleSystem> _particleSystem;
    Link<Node> _view;
    float _speed = 0.05F;
    Handle<Node> _target;
    bool _isEnd = false;
};

} // namespace qa
