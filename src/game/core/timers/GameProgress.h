#pragma once

#include <string>

#include "engine/object/Event.h"
#include "game/core/values/Owners.h"
#include "game/save/ValueRecords.h"

namespace qa {

/// How a timer behaves: `{.looped = true}`.
struct ProgressOptions {
    bool looped = false;   ///< Starts again from 0 at its target, dropping what went beyond.
    bool updatable = true; ///< Advances with time; otherwise only when told to.
    bool saved = false;    ///< Is kept among the saved timers, which outlive the level.
};

/// A value that grows, by seconds as a rule, until it reaches its target. Made by `GameProgressFactory`.
class GameProgress : public Object {
public:
    /// Makes it a new, active timer with no subscribers.
    void Init(ProgressOwner owner, GameParamType type, float target, ProgressOptions options);
    void OnDestroy();

    void Tick(float deltaTime) {
        if (IsActive() && _updatable) {
            Change(deltaTime);
        }
    }

    void Change(float delta, bool checkProgress = true);
    /// Completes an active timer that has reached its target.
    void CheckProgress();
    /// These two check the progress but do not raise `UpdatedEvent`.
    void SetCurrent(float current);
    void SetTarget(float target);
    void SetState(GameProgressState state) { _state = state; }

    GameProgress& Play();
    GameProgress& Pause();
    /// Active again, from 0. Raises nothing unless `checkProgress`.
    GameProgress& Reset(bool checkProgress = true);
    /// Completes even a looped timer, and leaves it at 0.
    void ForceCompleteProgress();

    bool IsActive() const { return _state == GameProgressState::Active; }
    bool IsCompleted() const { return _state == GameProgressState::Completed; }
    bool IsPaused() const { return _state == GameProgressState::Paused; }
    /// The share of the target that is reached.
    float ProgressValue() const { return _current == 0 ? 0 : _current / _target; }
    float CurrentValue() const { return _current; }
    float TargetValue() const { return _target; }
    float LeftValue() const { return _target - _current; }
    GameParamType Type() const { return _type; }
    /// Null once the owner is gone.
    Object* Owner() const { return _owner; }

    GameProgressData GetData() const { return {_state, _type, _target, _current, ShowAdsWithNoAds}; }
    void LoadFromData(const GameProgressData& data);
    std::string ToString() const;

    /// Set once a player without ads has had this timer's one free speed-up.
    bool ShowAdsWithNoAds = false;
    Event<> UpdatedEvent;
    Event<> CompletedEvent;

private:
    Handle<Object> _owner;
    GameProgressState _state = GameProgressState::Active;
    GameParamType _type = GameParamType::None;
    float _target = 0;
    float _current = 0;
    bool _looped = false;
    bool _updatable = false;
};

} // namespace qa
