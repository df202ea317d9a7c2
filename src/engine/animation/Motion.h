#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"

namespace qa {

/// What a `Tween` names: the timing and the callbacks of one change. `Tweens` owns it.
class Motion : public Object {
public:
    struct Settings {
        Curve curve;
        float delay = 0;
        int loops = 1;
        LoopStyle loopStyle = LoopStyle::Restart;
        bool unscaled = false;
        std::optional<Handle<const Object>> owner;
        Delegate<> onUpdate;
        Delegate<> onLoop;
        Delegate<> onComplete;
    };

    /// A motion with no target is over before it starts.
    Motion(const Object* target, float seconds);

    Settings& Edit() { return _settings; }
    bool IsRunning() const;
    bool BelongsTo(const Object& object) const;
    /// Whether a sequence drives it.
    bool IsNested() const { return _nested; }
    bool IsEndless() const { return _settings.loops < 0; }

    void Step(float scaledSeconds, float unscaledSeconds);
    void Complete();
    virtual void Kill();

protected:
    /// Shows the state at a share, from 0 to 1, of one loop.
    virtual void Show(float share) = 0;
    /// Another loop is about to start.
    virtual void Repeat() {}

    const Settings& GetSettings() const { return _settings; }

private:
    friend class SequenceMotion;

    double TotalSeconds() const { return _settings.delay + _loopSeconds * _settings.loops; }
    /// Moves on to `time`, counted from the start of the delay.
    void AdvanceTo(double time);
    /// False when a callback has ended the motion.
    bool ShowInLoop(float share);
    void Finish();
    void Rewind();

    Settings _settings;
    Handle<const Object> _target;
    double _loopSeconds;
    double _elapsed = 0;
    int _loopsDone = 0;
    bool _nested = false;
    bool _finished = false;
    bool _completing = false;
};

/// An eased change of a value.
class ValueMotion final : public Motion {
public:
    ValueMotion(const Object* target, float seconds, std::function<TweenShow()> begin)
        : Motion(target, seconds), _begin(std::move(begin)) {}

private:
    void Show(float share) override;

    std::function<TweenShow()> _begin;
    TweenShow _show;
};

/// Other motions, each at its time.
class SequenceMotion final : public Motion {
public:
    explicit SequenceMotion(const Object& owner) : Motion(&owner, 0) {}

    void Append(Motion* part);
    void Join(Motion* part) { Insert(_lastAppendedAt, part); }
    void Insert(double start, Motion* part);
    void Kill() override;

private:
    struct Part {
        double start;
        Handle<Motion> motion;
    };

    void Show(float share) override;
    void Repeat() override;

    std::vector<Part> _parts; ///< By start.
    double _lastAppendedAt = 0;
};

} // namespace qa
