/*
 * Works out each particle's look from the clock, the seed of the run and the particle's number.
 * `Start` notes a `Run`, `Collect` finds the numbers that may still be alive, and `AddIfAlive`
 * draws their values again at each call. `Stop` merely shortens the run, while disabling the
 * component drops it at once. Burst particles take the first numbers and the stream's follow.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(ParticleSystem);

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();
constexpr float MaxParticles = 1000;
/// Turning on by this many degrees spreads any number of particles evenly round a circle.
constexpr double GoldenAngle = 137.508;

float Draw(Rng& rng, Vec2 range) {
    return rng.Range(range.x, range.y);
}

/// A point from `-reach` to `reach`.
Vec3 DrawWithin(Rng& rng, Vec3 reach) {
    // Braces fix the order of the three draws from left to right; as plain arguments they could be
    // drawn in any order.
    return reach * Vec3{rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F)};
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields("playOnEnable", _playOnEnable);
    fields("prewarm", _prewarm);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("seconds", _seconds);
    fields("life", _life);
    fields("area", _area);
    fields("shape", _shape);
    fields("direction", _direction);
    fields("spread", _spread);
    fields("speed", _speed);
    fields("drag", _drag);
    fields("gravity", _gravity);
    fields("spin", _spin);
    fields("size", _size);
    fields("sizeOverLife", _sizeOverLife);
    fields("colors", _colors);
    fields("endColor", _endColor);
    fields("opacityOverLife", _opacityOverLife);
}

void ParticleSystem::Validate() const {
    if (_life.x <= 0 || _life.y < _life.x) {
        throw ContentError(Source(), "life: must be above 0, the shortest first");
    }
    // Counts the most that can live at once: a burst of 100 and a rate of 300 with lives up to 3 s
    // give exactly 1000, which still passes.
    if (_burst < 0 || _rate < 0 || static_cast<float>(_burst) + _rate * _life.y > MaxParticles) {
        throw ContentError(Source(),
                           "burst and rate must give 0 to " + PrintNumber(MaxParticles) + " particles at once");
    }
    if (_colors.empty()) {
        throw ContentError(Source(), "colors: at least one is needed");
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) {
        if (std::optional<Run>& run = system->_run) {
            // The smaller value wins, so stopping late or twice never lengthens a run.
            run->seconds = std::min(run->seconds, system->Now() - run->startTime);
        }
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetNode().FindAllInChildren<ParticleSystem>(), &ParticleSystem::IsRunning);
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) {
        Start();
    }
}

void ParticleSystem::Start() {
    // A stopped stream has a finite length, so it can start over, unlike one that still flows
    // endlessly.
    if (!IsActiveAndEnabled() || (_run && _run->seconds == Forever)) {
        return;
    }
    // The start is moved back by the longest life and the length grows by as much: with lives up
    // to 2 s, a stream of 5 s starts 2 s ago and flows for 7.
    const double headStart = _prewarm ? _life.y : 0;
    // Without a rate the run has no stream and lasts just as long as a burst may live.
    const double seconds = _rate == 0 ? 0 : (_seconds ? *_seconds + headStart : Forever);
    const std::uint64_t seed = Rng(InstanceId()).Next() + static_cast<std::uint64_t>(Now() * 1000);
    // Particle seeds are this seed plus a number. Without the extra draw, runs started a
    // millisecond apart would get neighbouring seeds and repeat each other's particles, shifted by
    // one.
    _run = Run{Now() - headStart, seconds, Rng(seed).Next()};
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
    particles.clear();
    if (!IsRunning()) {
        return;
    }
    const double elapsed = Now() - _run->startTime;
    for (int number = 0; number < _burst && elapsed < _life.y; ++number) {
        AddIfAlive(number, static_cast<float>(elapsed), particles);
    }
    // Particle n of the stream leaves at n / rate. At a rate of 10, with lives up to 2 s and 5 s
    // elapsed, the numbers from 30 to 49 are tried; older ones must be gone. A rate of 0 leaves
    // the loop empty, so nothing is divided by it.
    const std::int64_t oldest = ToInt64(std::max(0.0, elapsed - _life.y) * _rate);
    const std::int64_t sent = ToInt64(std::ceil(std::min(elapsed, _run->seconds) * _rate));
    for (std::int64_t number = oldest; number < sent; ++number) {
        AddIfAlive(_burst + number, static_cast<float>(elapsed - static_cast<double>(number) / _rate), particles);
    }
}

void ParticleSystem::AddIfAlive(std::int64_t number, float age, std::vector<Particle>& particles) const {
    // The same seed gives the same draws in every frame. Their order matters: a new draw in the
    // middle changes all the values after it.
    Rng rng(_run->seed + static_cast<std::uint64_t>(number));
    const float share = age / Draw(rng, _life);
    if (share >= 1) {
        return;
    }
    Particle& particle = particles.emplace_back();

    // The distance covered by a speed that decays exponentially: a drag of 2 gives 0.43 s of
    // travel after 1 s and never more than 0.5. Gravity is not slowed by it.
    const float secondsOfTravel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const float distance = Draw(rng, _speed) * secondsOfTravel;
    particle.position = DrawWithin(rng, _area / 2.0F) + _gravity * (age * age / 2);
    particle.position += DrawDirection(number, rng) * distance;

    // The sign is 0 for an axis without spin, which therefore starts unturned.
    particle.rotation = DrawWithin(rng, glm::sign(_spin) * 180.0F);
    particle.rotation += DrawWithin(rng, _spin) * age;
    particle.size = Draw(rng, _size) * (_sizeOverLife ? _sizeOverLife->At(share) : 1);

    const Color color = _colors[rng.Range(0, static_cast<int>(_colors.size()))];
    particle.color = Lerp(color, _endColor.value_or(color), share);
    // A curve may overshoot, so opacity is clamped here, while size is not.
    particle.color.a *= _opacityOverLife ? Clamp01(_opacityOverLife->At(share)) : 1;
}

Vec3 ParticleSystem::DrawDirection(std::int64_t number, Rng& rng) const {
    const float stray = rng.Range(-_spread, _spread);
    if (_shape == ParticleShape::Fan) {
        return FromEuler({0, 0, stray}) * Normalized(_direction);
    }
    // The tilt away from the direction: 0 runs along it and 90 at right angles to it.
    const float tilt = glm::radians(_shape == ParticleShape::Ring ? 90 + stray : stray);
    // The remainder is taken in double, since a float would lose the angle of high numbers. Number
    // 3 gives 412.524, so 52.524 degrees.
    const float around = static_cast<float>(glm::radians(std::fmod(static_cast<double>(number) * GoldenAngle, 360)));
    const Vec3 aboutForward(std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt));
    // The vector was built around `AxisForward`; this turns that axis onto the direction.
    return Quat(AxisForward, Normalized(_direction)) * aboutForward;
}

} // namespace qa
