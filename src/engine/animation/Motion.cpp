/*
 * Carries a change through its delay, loops and callbacks. `Step` adds up time, `AdvanceTo` turns
 * the sum into finished loops and a share of the current one, and `ShowInLoop` hands that share to
 * the virtual `Show`. A sequence is itself a motion whose `Show` calls `AdvanceTo` on its parts
 * with its own time, and whose `Repeat` rewinds them for the next loop.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <stdexcept>

namespace qa {

namespace {

/// Far less than a step and far more than float sums lose, so that a duration of n steps ends on step n.
constexpr double TimeSlack = 1e-4;

} // namespace

Motion::Motion(const Object* target, float seconds) : _target(target), _loopSeconds(std::max(0.0F, seconds)) {}

bool Motion::IsRunning() const {
    // A motion without an owner runs on; one whose owner was set and is gone does not.
    return IsAlive() && !_finished && _target && (!_settings.owner || *_settings.owner);
}

bool Motion::BelongsTo(const Object& object) const {
    return _target == &object || (_settings.owner && *_settings.owner == &object);
}

void Motion::Step(float scaledSeconds, float unscaledSeconds) {
    const float seconds = _settings.unscaled ? unscaledSeconds : scaledSeconds;
    if (seconds > 0) {
        _elapsed += seconds;
        AdvanceTo(_elapsed);
    }
}

void Motion::Complete() {
    if (IsEndless()) {
        Kill();
    } else if (!std::exchange(_completing, true)) {
        // The flag keeps a callback that calls `Complete` again from starting a second run to the
        // end.
        AdvanceTo(TotalSeconds());
    }
}

void Motion::Kill() {
    if (IsAlive()) {
        Lifetime::End(*this);
    }
}

void Motion::AdvanceTo(double time) {
    time -= _settings.delay;
    if (!IsRunning() || time < -TimeSlack) {
        return;
    }
    // One long step may end several loops: with loops of 1 s and no delay, a time of 2.25 ends two
    // and then shows a share of 0.25.
    while (time + TimeSlack >= (_loopsDone + 1) * _loopSeconds) {
        if (!ShowInLoop(1)) {
            return;
        }
        const bool wasLast = ++_loopsDone == _settings.loops;
        if (wasLast) {
            Finish();
            return;
        }
        Repeat();
        _settings.onLoop();
        // An endless motion with loops of no length would never leave this `while`, so it gets one
        // loop a step.
        if (!IsRunning() || (IsEndless() && _loopSeconds < TimeSlack)) {
            return;
        }
    }
    ShowInLoop(_loopSeconds > 0 ? Clamp01(static_cast<float>(time / _loopSeconds - _loopsDone)) : 0);
}

bool Motion::ShowInLoop(float share) {
    const bool backwards = _settings.loopStyle == LoopStyle::Yoyo && _loopsDone % 2 == 1;
    Show(backwards ? 1 - share : share);
    if (IsRunning()) {
        _settings.onUpdate();
    }
    return IsRunning();
}

void Motion::Finish() {
    _finished = true;
    // A part stays for its sequence's next loop.
    if (!_nested) {
        Kill();
    }
    _settings.onLoop();
    _settings.onComplete();
}

void Motion::Rewind() {
    _loopsDone = 0;
    _finished = false;
    _completing = false;
    Repeat();
}

void ValueMotion::Show(float share) {
    // The start value is read at the first showing, after the delay, and kept for later loops.
    if (!_show) {
        _show = _begin();
    }
    _show(GetSettings().curve.At(share));
}

void SequenceMotion::Append(Motion* part) {
    // The old end becomes the start that later calls of `Join` share.
    _lastAppendedAt = _loopSeconds;
    Join(part);
}

void SequenceMotion::Insert(double start, Motion* part) {
    if (part == nullptr) {
        return;
    }
    if (part->IsEndless() || part->_nested || part == this) {
        throw std::logic_error("a sequence takes only finite tweens that are in no sequence yet");
    }
    part->_nested = true;
    // Parts with equal starts stay in the order they were added.
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, part});
    // The part's delay and loops are measured here, so they must be set before it is added.
    _loopSeconds = std::max(_loopSeconds, start + part->TotalSeconds());
}

void SequenceMotion::Kill() {
    Motion::Kill();
    for (const Part& part : _parts) {
        if (part.motion) {
            part.motion->Kill();
        }
    }
}

void SequenceMotion::Show(float share) {
    const double time = share * _loopSeconds;
    // A callback of one part may end the sequence, hence the check before each.
    for (std::size_t i = 0; i < _parts.size() && IsRunning(); ++i) {
        if (Motion* part = _parts[i].motion) {
            part->AdvanceTo(time - _parts[i].start);
        }
    }
}

void SequenceMotion::Repeat() {
    for (const Part& part : _parts) {
        if (part.motion) {
            part.motion->Rewind();
        }
    }
}

} // namespace qa
