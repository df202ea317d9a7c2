#pragma once

#include <vector>

#include "game/events/crashes/OneTimeEvent.h"

namespace qa {

class ParticleSystem;
class VisualView;

/// A helicopter that runs out of fuel over one of its spawn points and falls. Each spawn point has a
/// `OneTimeEventEnd` point on the ground, a `Parking` point for the hearse and the `CorpsePlace`s.
class HelicopterCrashView final : public OneTimeEvent {
public:
    /// Its skins: flying, and the wreck.
    static constexpr int FlyingSkin = 0;
    static constexpr int WreckSkin = 1;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void StartEvent() override;
    void EndEvent() override;
    PointView& CarTargetPoint() override;
    Vec3 CameraFocusPoint() const override;

    Node& HelicopterTransform() const { return *_helicopterTransform; }

private:
    void RunOutOfFuel();
    void Fall();
    void Crashed();
    void LetCorpsesFall();
    /// -1 hides it.
    void ShowSkin(int id);

    Link<Node> _helicopterTransform;
    Link<ParticleSystem> _defaultParticle;
    Link<ParticleSystem> _crashParticleSystem;
    std::vector<Handle<VisualView>> _helicopterVisuals;
    std::vector<Handle<PointView>> _spawnPoints;
    Handle<PointView> _selectedPoint;
    Handle<PointView> _crashPoint;
};

} // namespace qa
