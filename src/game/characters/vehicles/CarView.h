#pragma once

#include <vector>

#include "game/characters/behaviours/BehaviourStack.h"
#include "game/characters/vehicles/VehicleViewBase.h"

namespace qa {

class Animation;
class CorpseView;
class LevelSystem;
class ParticleSystem;
class Physics;
class VisualView;

/// A hearse, a visitor's car, the bus or a car that only passes by. It does what its oldest behaviour says.
class CarView : public VehicleViewBase {
public:
    enum class SkinType { Default, Catafalque, Bus };

    void Describe(Fields& fields) override;
    void Reset() override;
    void OnDestroyLevel() override;
    void Tick(float deltaTime) override;

    void MoveToPoint(PointView& point, Delegate<> onReached) override;
    /// Drives to the target point.
    void StartTravel();

    /// Puts the behaviour at the end of the line and initialises it.
    void AddBehaviour(const SharedBehaviour& behaviour);
    void RemoveBehaviour(EntityBehaviourBase& behaviour);
    void NextBehaviourStep();
    void ClearBehaviour() { _behaviourList.Clear(); }
    /// Null when it has none.
    EntityBehaviourBase* CurrentBehaviour() const { return _behaviourList.Top(); }

    /// `Default` is any of the location's private cars.
    virtual void SetSkin(SkinType type);
    void UpdateVisuals(int id);
    virtual void StartEngine();
    void StopEngine();
    void OpenBack();
    void CloseBack();
    void StartShine();
    void StopShine();

    /// What lies in the back, if anything. The rear door closes a moment later.
    CorpseView* GetCorpse();
    /// Where the driver gets in and where the corpse lies; null on a car that has no such place.
    PointView* DriverPoint() const { return _driverPoint; }
    PointView* CorpsePoint() const { return _corpsePoint; }

    bool SpawnedFromPool() const { return _spawnedFromPool; }

protected:
    void Awake() override;

    /// Turns the wheels. Null on a car that has no such animation.
    Animation* MovingAnimation() const { return _animation; }

private:
    Inject<LevelSystem> _levelSystem;
    Inject<Physics> _physics;

    Link<Animation> _animation;
    /// The rear of a hearse.
    Link<Node> _backParent;
    Link<ParticleSystem> _shineFx;
    /// The looks that `SetSkin` changes. A garage's hearse has none: it follows its room item.
    std::vector<Link<VisualView>> _visuals;

    Link<Animation> _backAnimation;
    Link<PointView> _driverPoint;
    Link<PointView> _corpsePoint;
    BehaviourStack _behaviourList;
    bool _spawnedFromPool = false;
};

} // namespace qa
