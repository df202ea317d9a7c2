#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/object/Delegate.h"

namespace qa {

class Motion;
class SequenceMotion;

enum class LoopStyle { Restart, Yoyo };

/// Names a change that runs over time. It is cheap to copy and to drop, and does nothing once the change is over.
///
///     _tween.Kill();
///     _tween = TweenScale(node, Vec3(1), 0.4F).Eased(Ease::OutBack).Unscaled().OnComplete({this, &Popup::Shown});
///
/// A tween first moves in the next `Tweens::Update`, linearly and on game time unless told otherwise, from the value
/// that its target has when its delay is over. It is killed when its target is destroyed or goes back to a pool.
/// Callbacks may kill, complete or start any tween. NodeTweens.h and UiTweens.h start the usual ones.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Motion& motion);

    // Set these in the step in which the tween is started.

    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    /// Plays it `count` times in all, or `Endless`.
    Tween Looped(int count, LoopStyle style = LoopStyle::Restart) const;
    /// On real time, so also in a pause.
    Tween Unscaled() const;
    /// It is also killed when `owner` is gone.
    Tween OwnedBy(const Object& owner) const;
    /// After each change of the value.
    Tween OnUpdate(Delegate<> callback) const;
    /// At the end of each loop, the last one included.
    Tween OnLoop(Delegate<> callback) const;
    /// At its end, when it no longer counts as running. Not called for a killed tween.
    Tween OnComplete(Delegate<> callback) const;

    /// From its start, through its delay, to its end.
    bool IsRunning() const;
    /// Stops it where it stands.
    void Kill() const;
    /// Jumps to its end and makes the calls that were still to come. An endless tween is killed.
    void Complete() const;

private:
    friend class Sequence;

    Handle<Motion> _motion;
};

/// Tweens and calls on one timeline, which runs as a single tween and is killed with `owner`:
///
///     Sequence(*this).Append(TweenScale(node, Axis::Y, 1.25F, 0.2F)).Append(TweenScale(node, Axis::Y, 1, 0.4F));
///
/// Its parts are finite and fully set up when they are added, and take its time scale. It cannot yoyo.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& part) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(Delegate<> callback) const;
    /// Starting together with what was appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float atSeconds, const Tween& part) const;

private:
    SequenceMotion& Timeline() const;
};

/// Shows a change at a progress from 0 to 1; some easings go a little beyond.
using TweenShow = std::function<void(float progress)>;

/// The root of all tweens. When the change begins, `begin` reads where things stand and returns how to show it.
/// Neither is called once `target` is gone, so both may refer to it freely.
Tween StartTween(const Object& target, float seconds, std::function<TweenShow()> begin);

/// Hands `show` a number that runs from `from` to `to`. Its target is the delegate's object.
Tween TweenValue(float from, float to, float seconds, const Delegate<float>& show);

/// Calls `callback` after `seconds`; when looped, each time. Its target is the delegate's object.
Tween TweenTimer(float seconds, const Delegate<>& callback);

/// Takes the value that `read` gives to `to`, through `write`.
template <class Value, class Read, class Write>
Tween TweenProperty(const Object& target, Value to, float seconds, Read read, Write write) {
    return StartTween(target, seconds, [=] {
        return
            [to, write, from = Value(read())](float progress) { write(progress == 1 ? to : Lerp(from, to, progress)); };
    });
}

} // namespace qa
