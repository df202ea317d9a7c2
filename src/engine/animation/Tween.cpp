/*
 * Starts changes over time and gives out light handles to them. Each start function hands a new
 * motion to Tweens, which owns it, and wraps a handle to it in a Tween. The setters write to the
 * settings of that shared motion and return a copy of the handle, so calls can be chained and
 * every copy steers the same motion. Sequence does the same for a timeline, to which it adds the
 * motions of other tweens.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Motion.h"
#include "engine/animation/Tweens.h"
#include "engine/object/Inject.h"

namespace qa {

namespace {

using Settings = Motion::Settings;

// A handle whose motion is gone arrives here as null, which turns a late setter into a no-op.
template <class Field, class Value>
void Set(Motion* motion, Field Settings::*field, Value value) {
    if (motion != nullptr) {
        motion->Edit().*field = std::move(value);
    }
}

Tween StartMotion(const Object* target, float seconds, std::function<TweenShow()> begin) {
    return Tween(Resolve<Tweens>().Add(std::make_unique<ValueMotion>(target, seconds, std::move(begin))));
}

// Runs for its time and shows nothing; only its length and its callbacks matter.
Tween StartPause(const Object* target, float seconds) {
    return StartMotion(target, seconds, [] { return [](float /*progress*/) {}; });
}

} // namespace

Tween::Tween(Motion& motion) : _motion(&motion) {}

Tween Tween::Eased(Curve curve) const {
    Set(_motion, &Settings::curve, std::move(curve));
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    Set(_motion, &Settings::delay, seconds);
    return *this;
}

Tween Tween::Looped(int count, LoopStyle style) const {
    // Checked before either setting is written, so a refused call changes nothing.
    if (style == LoopStyle::Yoyo && dynamic_cast<SequenceMotion*>(_motion.Get()) != nullptr) {
        throw std::logic_error("a sequence cannot yoyo");
    }
    // Counts below 1 become 1, except for Endless: 0 and -5 both play once, -1 plays on.
    Set(_motion, &Settings::loops, count == Endless ? Endless : std::max(count, 1));
    Set(_motion, &Settings::loopStyle, style);
    return *this;
}

Tween Tween::Unscaled() const {
    Set(_motion, &Settings::unscaled, true);
    return *this;
}

Tween Tween::OwnedBy(const Object& owner) const {
    Set(_motion, &Settings::owner, Handle<const Object>(&owner));
    return *this;
}

Tween Tween::OnUpdate(Delegate<> callback) const {
    Set(_motion, &Settings::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnLoop(Delegate<> callback) const {
    Set(_motion, &Settings::onLoop, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Delegate<> callback) const {
    Set(_motion, &Settings::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsRunning() const {
    return _motion && _motion->IsRunning();
}

void Tween::Kill() const {
    if (_motion) {
        _motion->Kill();
    }
}

void Tween::Complete() const {
    if (_motion) {
        _motion->Complete();
    }
}

Sequence::Sequence(const Object& owner) : Tween(Resolve<Tweens>().Add(std::make_unique<SequenceMotion>(owner))) {}

// The constructor puts in a SequenceMotion, so the cast holds. Parts can be added only while that
// motion still exists.
SequenceMotion& Sequence::Timeline() const {
    return static_cast<SequenceMotion&>(*_motion);
}

Sequence Sequence::Append(const Tween& part) const {
    Timeline().Append(part._motion);
    return *this;
}

Sequence Sequence::AppendPause(float seconds) const {
    // The sequence's own motion is the target of the pause, which ties the pause to its timeline.
    return Append(StartPause(_motion, seconds));
}

Sequence Sequence::AppendCall(Delegate<> callback) const {
    // A call is a pause of no length that reports its completion.
    return Append(StartPause(_motion, 0).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& part) const {
    Timeline().Join(part._motion);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& part) const {
    Timeline().Insert(atSeconds, part._motion);
    return *this;
}

Tween StartTween(const Object& target, float seconds, std::function<TweenShow()> begin) {
    return StartMotion(&target, seconds, std::move(begin));
}

Tween TweenValue(float from, float to, float seconds, const Delegate<float>& show) {
    // Both lambdas hold copies, the delegate included, as the arguments are gone by the time they
    // run. At the end `to` itself is handed over, free of rounding.
    return StartMotion(show.Owner(), seconds,
                       [=] { return [=](float progress) { show(progress == 1 ? to : Lerp(from, to, progress)); }; });
}

Tween TweenTimer(float seconds, const Delegate<>& callback) {
    // OnLoop serves both cases: a single run ends one loop, and a looped timer ends one each time.
    return StartPause(callback.Owner(), seconds).OnLoop(callback);
}

} // namespace qa
