#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Playback.h"

namespace qa {

class Rng;

/// How one particle looks now, in the space of its system's node.
struct Particle {
    Vec3 position{0};
    Vec3 rotation{0}; ///< Euler angles.
    float size = 0;
    Color color;
};

/// Which ways particles leave: within the spread around the direction, the same but flat on the screen, or at right
/// angles to the direction.
QA_ENUM(ParticleShape, Cone, Fan, Ring);

/// Sends out particles, which a `ParticleMeshes` or a `ParticleImages` on the same node shows. None is stored: where
/// each one is follows from the clock and its number. Playing and stopping reach the systems below it too.
class ParticleSystem final : public Playback {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Starts over, except that an endless stream goes on. A system that is switched off does not start.
    void Play();
    /// Sends out no more; those on their way live out their time.
    void Stop();
    /// It, or one below it, has particles on their way or still to send.
    bool IsPlaying() const;

    /// Replaces the contents of `particles` with the living ones, oldest first.
    void Collect(std::vector<Particle>& particles) const;

private:
    /// One playing.
    struct Run {
        double startTime;
        /// For how long the stream flows.
        double seconds;
        std::uint64_t seed;
    };

    void OnEnable() override;
    void OnDisable() override { _run.reset(); }

    void Start();
    bool IsRunning() const { return _run && !HasPassed(_run->seconds + _life.y, _run->startTime); }
    void AddIfAlive(std::int64_t number, float age, std::vector<Particle>& particles) const;
    Vec3 DrawDirection(std::int64_t number, Rng& rng) const;

    bool _playOnEnable = false;
    /// A stream starts as if it had been flowing for a lifetime.
    bool _prewarm = false;
    int _burst = 0;
    float _rate = 0;
    std::optional<float> _seconds;

    // A `Vec2` is the range from which each particle draws its value.
    Vec2 _life{1};
    Vec3 _area{0};
    ParticleShape _shape = ParticleShape::Cone;
    Vec3 _direction = AxisUp;
    float _spread = 0;
    Vec2 _speed{0};
    /// How fast the starting speed dies away, a second.
    float _drag = 0;
    Vec3 _gravity{0};
    /// The most degrees a second about each axis; a particle that spins also starts turned at random.
    Vec3 _spin{0};
    Vec2 _size{1};
    std::optional<Curve> _sizeOverLife;
    std::vector<Color> _colors{Color()};
    std::optional<Color> _endColor;
    std::optional<Curve> _opacityOverLife;

    std::optional<Run> _run;
};

} // namespace qa
