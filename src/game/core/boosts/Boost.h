#pragma once

#include "engine/object/Enum.h"
#include "engine/object/Event.h"
#include "game/save/GameRecords.h"

namespace qa {

struct BoostConfig;

/// A multiplier on one kind of value, as a balance row defines it: for a time or for good, plain or stacking.
class Boost : public Object {
public:
    /// A boost that is new, stopped or over is `Paused`; one that was reset is `None`.
    using BoostState = qa::BoostState;

    explicit Boost(const BoostConfig& config) : _config(&config) {}

    /// Starts the boost, or stacks it. For a permanent one the caller minds `IsBoostCap`.
    void Play();
    void Stop();
    /// Counts a timed boost down.
    void Update(float deltaTime);
    /// These two raise nothing.
    void Reset() { SetParams(BoostState::None, 0, 0); }
    void SetParams(BoostState state, float leftDuration, int counter);

    /// The factor that it gives while it is active.
    float GetBoostValue() const;
    /// Seconds that the next run adds to a boost that stacks time.
    float GetNextUpgradeDuration() const;
    float GetMaxBoostTime() const;
    bool IsBoostCap() const;
    float Progress() const { return _leftDuration / GetNextUpgradeDuration(); }
    bool IsActive() const { return _state == BoostState::Active; }
    bool IsFinished() const { return _state == BoostState::Paused; }

    const BoostConfig& Config() const { return *_config; }
    BoostState State() const { return _state; }
    float LeftDuration() const { return _leftDuration; }
    /// How many times it is stacked.
    int Counter() const;

    /// The room that a room's boost applies to.
    const Object* Owner() const { return _owner; }
    void SetOwner(const Object* owner) { _owner = owner; }
    /// Null asks for the global boosts. A room's boost applies to nothing where the level lacks that room.
    bool AppliesTo(const Object* owner) const;

    Event<> UpdateEvent;
    Event<Boost&> FinishedEvent;

private:
    float DurationOfRun(int run) const;

    const BoostConfig* _config;
    Handle<const Object> _owner;
    BoostState _state = BoostState::Paused;
    float _leftDuration = 0;
    int _counter = 0;
};

} // namespace qa
