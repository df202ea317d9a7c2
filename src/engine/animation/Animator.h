#pragma once

#include <optional>

#include "engine/animation/Playback.h"
#include "engine/animation/Rig.h"
#include "engine/object/Handle.h"

namespace qa {

/// Poses a jointed model by its current state, the first to begin with, and by named numbers, all 0 to begin with.
/// It keeps both while it is switched off. Naming a state that it does not have is a logged error.
class Animator final : public Playback {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Jumps to the state's start, unless it is in that state.
    void Play(std::string_view state);
    /// Jumps to a share, from 0 to 1, of the state's clip.
    void Play(std::string_view state, float share);
    /// Glides into the state from the pose now shown, unless it is in that state.
    void CrossFade(std::string_view state, float seconds);

    bool HasState(std::string_view state) const { return FindState(state).has_value(); }
    const std::string& CurrentState() const { return _states.at(_current).name; }
    /// How many times the state's clip has played, with the fraction.
    double Progress() const;
    /// 1 is as authored; 0 holds the pose.
    void SetSpeed(float speed);

    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    float GetFloat(std::string_view parameter) const;

private:
    /// Clips for the values 0, 1, 2... of a parameter; between two values they are mixed.
    struct ClipChoice {
        void Describe(Fields& fields);

        std::string by;
        std::vector<const AnimationClip*> clips;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        ClipChoice base;
        /// Each takes over the channels that its clips have keys for.
        std::vector<ClipChoice> layers;
        /// A node that is active only in this state: the tool of that work.
        Link<Node> prop;
    };

    /// Enters one of its states whenever the value of a parameter, 0, 1, 2 or more, comes to choose another.
    struct Switch {
        void Describe(Fields& fields);

        std::string by;
        std::vector<std::string> states;
    };

    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// Two neighbours of a choice, and the weight of the second.
    struct Mix {
        const AnimationClip& first;
        const AnimationClip& second;
        float weight;

        float Seconds() const { return Lerp(first.seconds, second.seconds, weight); }
    };

    void Awake() override;
    void BeforeDraw() override;

    Rig BuildRig() const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    bool Enter(std::string_view state);
    void ShowProp(bool shown);
    void StartFade(float seconds);
    double StateSeconds() const { return _secondsAtMark + (Now() - _markTime) * _speed; }
    void SetStateSeconds(double seconds);
    Mix MixOf(const ClipChoice& choice) const;
    void Sample(const ClipChoice& choice);

    std::vector<State> _states;
    std::vector<Switch> _switches;
    /// Seconds in which the pose follows a change of a parameter.
    float _fade = 0.15F;
    /// Starts its loops somewhere of its own, so that a crowd does not move as one.
    bool _stagger = false;

    Rig _rig;
    std::vector<Parameter> _parameters;
    std::size_t _current = 0;
    double _markTime = 0;
    double _secondsAtMark = 0;
    float _speed = 1;
    float _loopPhase = 0;

    Pose _pose;
    Pose _otherPose;
    Pose _fadeFrom;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
};

} // namespace qa
