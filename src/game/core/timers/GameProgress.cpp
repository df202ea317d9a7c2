/*
 * Runs a timer through its states: active, paused and completed. Progress arrives through Change
 * or SetCurrent, and CheckProgress decides whether the target is reached. Objects are reused, so
 * OnDestroy and Init together have to wipe what the last use left behind.
 */
#include "game/core/timers/GameProgress.h"

#include "engine/object/Numbers.h"

namespace qa {

void GameProgress::Init(ProgressOwner owner, GameParamType type, float target, ProgressOptions options) {
    _owner = &owner.Get();
    _type = type;
    _target = target;
    _looped = options.looped;
    _updatable = options.updatable;
    _state = GameProgressState::Active;
    ShowAdsWithNoAds = false;
    // Subscribers of the previous use would otherwise hear this timer too. The current value is
    // not touched here; OnDestroy has set it to 0.
    UpdatedEvent.Clear();
    CompletedEvent.Clear();
}

void GameProgress::OnDestroy() {
    _current = 0;
    _owner = nullptr;
    _updatable = false;
    Pause();
}

void GameProgress::Change(float delta, bool checkProgress) {
    _current += delta;
    UpdatedEvent();
    if (checkProgress) {
        CheckProgress();
    }
}

void GameProgress::CheckProgress() {
    if (!IsActive() || _current < _target) {
        return;
    }
    if (_looped) {
        _current = 0;
    } else {
        _current = _target;
        _state = GameProgressState::Completed;
    }
    // Raised last, when value and state are settled, so a subscriber may reset or replay the timer
    // without being overwritten.
    CompletedEvent();
}

void GameProgress::SetCurrent(float current) {
    _current = current;
    CheckProgress();
}

void GameProgress::SetTarget(float target) {
    _target = target;
    CheckProgress();
}

GameProgress& GameProgress::Play() {
    // A completed timer keeps its value, so unless it is reset it completes again at the next
    // check.
    if (IsPaused() || IsCompleted()) {
        _state = GameProgressState::Active;
    }
    return *this;
}

GameProgress& GameProgress::Pause() {
    if (IsActive()) {
        _state = GameProgressState::Paused;
    }
    return *this;
}

GameProgress& GameProgress::Reset(bool checkProgress) {
    _state = GameProgressState::Active;
    _current = 0;
    if (checkProgress) {
        CheckProgress();
        UpdatedEvent();
    }
    return *this;
}

void GameProgress::ForceCompleteProgress() {
    _current = 0;
    _state = GameProgressState::Completed;
    CompletedEvent();
}

// Raises nothing and checks nothing: an active timer loaded at its target completes at its next
// check. Looping and updating are not in the record and stay as Init set them.
void GameProgress::LoadFromData(const GameProgressData& data) {
    _current = data.Current;
    _target = data.Target;
    _state = data.State;
    ShowAdsWithNoAds = data.IsShowAdsWithNoAds;
}

std::string GameProgress::ToString() const {
    return PrintNumber(_current) + " / " + PrintNumber(_target);
}

} // namespace qa
