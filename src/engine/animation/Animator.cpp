/*
 * Computes a pose before each draw from the current state, the named parameters and a fade from an
 * earlier pose. `Play` and `CrossFade` change the state through `Enter`; `SetFloat` changes a
 * parameter and may cross-fade by way of a switch. `BeforeDraw` lays the state's layers over its
 * base, blends in what is left of the fade and shows the result. State time is derived from a
 * mark, so whatever changes the state or the speed must set the mark anew.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(Animator);

namespace {

// Rounds down and stays within the list: of three items, 1.7 chooses the second, -1 the first and
// 9 the last. `items` must not be empty, which `Validate` ensures for states and clips.
template <class T>
const T& Choose(const std::vector<T>& items, float value) {
    return items[std::clamp(FloorToInt(value), 0, static_cast<int>(items.size()) - 1)];
}

} // namespace

void Animator::ClipChoice::Describe(Fields& fields) {
    fields("by", by);
    fields.Required("clips", clips);
}

void Animator::State::Describe(Fields& fields) {
    fields.Required("name", name);
    // The base choice is read from the state's own fields, so `by` and `clips` stand beside its
    // name.
    base.Describe(fields);
    fields("layer", layers);
    fields("prop", prop);
}

void Animator::Switch::Describe(Fields& fields) {
    fields.Required("by", by);
    fields.Required("states", states);
}

void Animator::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields("state", _states);
    fields("switch", _switches);
    fields("fade", _fade);
    fields("stagger", _stagger);
}

void Animator::Validate() const {
    if (_states.empty()) {
        throw ContentError(Source(), "an Animator needs at least one <state>");
    }
    for (const Switch& choice : _switches) {
        const auto isKnown = [this](const std::string& state) { return HasState(state); };
        if (choice.states.empty() || !std::ranges::all_of(choice.states, isKnown)) {
            throw ContentError(Source(), "the switch by \"" + choice.by + "\" must name states of this Animator");
        }
    }
    // Also checks the clip choices of each state and layer; the rig itself is dropped.
    BuildRig();
}

// Collects the clips of all states in one rig, so that poses from different states can be blended
// with each other.
Rig Animator::BuildRig() const {
    Rig rig;
    const auto add = [&](const State& state, const ClipChoice& choice) {
        if (choice.clips.empty() || (choice.clips.size() > 1 && choice.by.empty())) {
            throw ContentError(Source(), "state \"" + state.name + "\" needs one clip, or several and a `by`");
        }
        for (const AnimationClip* clip : choice.clips) {
            rig.Add(*clip, GetNode());
        }
    };
    for (const State& state : _states) {
        add(state, state.base);
        for (const ClipChoice& layer : state.layers) {
            add(state, layer);
        }
    }
    return rig;
}

void Animator::Awake() {
    _rig = BuildRig();
    // Seeded by the instance, so the offset stays the same for this Animator's whole life.
    // `Sample` adds it to looping clips alone.
    _loopPhase = _stagger ? Rng(InstanceId()).Unit() : 0;
    _markTime = Now();
    SetCalledIn(Phase::BeforeDraw, true);
}

void Animator::Play(std::string_view state) {
    if (state != CurrentState()) {
        Play(state, 0);
    }
}

void Animator::Play(std::string_view state, float share) {
    if (Enter(state)) {
        // Must follow `Enter`, as the length is that of the new state: a share of 0.5 in a 2 s
        // clip is 1 s.
        SetStateSeconds(share * MixOf(_states[_current].base).Seconds());
        // Cuts off a fade that is still running, so the jump shows at once.
        _fadeSeconds = 0;
    }
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (state != CurrentState() && Enter(state)) {
        SetStateSeconds(0);
        StartFade(seconds);
    }
}

double Animator::Progress() const {
    return StateSeconds() / MixOf(_states.at(_current).base).Seconds();
}

void Animator::SetSpeed(float speed) {
    // Banks the time run at the old speed before the change. Otherwise 4 s played at speed 1 would
    // turn into 2 s on a switch to 0.5, and the pose would jump.
    SetStateSeconds(StateSeconds());
    _speed = speed;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    auto entry = std::ranges::find(_parameters, parameter, &Parameter::name);
    if (entry == _parameters.end()) {
        // A new parameter starts at 0, so setting it to 0 first changes nothing and starts no
        // fade.
        entry = _parameters.insert(entry, {std::string(parameter)});
    }
    const float before = std::exchange(entry->value, value);
    if (before == value) {
        return;
    }
    // Fades even when no switch reacts, because the number may also choose or mix clips within the
    // current state.
    StartFade(_fade);
    for (const Switch& choice : _switches) {
        // Compares the choices, not the numbers: going from 1.2 to 1.8 chooses the same state, so
        // a state entered by `Play` in the meantime is left alone.
        if (choice.by == parameter && Choose(choice.states, before) != Choose(choice.states, value)) {
            CrossFade(Choose(choice.states, value), _fade);
        }
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto entry = std::ranges::find(_parameters, parameter, &Parameter::name);
    return entry != _parameters.end() ? entry->value : 0;
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
    const auto state = std::ranges::find(_states, name, &State::name);
    return state != _states.end() ? std::optional<std::size_t>(state - _states.begin()) : std::nullopt;
}

// Returns false for an unknown name and leaves the current state as it was, so callers touch time
// and fade only on success.
bool Animator::Enter(std::string_view state) {
    const std::optional<std::size_t> index = FindState(state);
    if (!index) {
        Log::Error("{} has no animation state \"{}\"", GetNode().Path(), state);
        return false;
    }
    // `ShowProp` acts on `_current`, so the old prop is hidden before the index changes. Hiding
    // before showing also leaves a prop that both states share visible.
    ShowProp(false);
    _current = *index;
    ShowProp(true);
    return true;
}

void Animator::ShowProp(bool shown) {
    if (Node* prop = _states[_current].prop) {
        prop->SetActive(shown);
    }
}

void Animator::StartFade(float seconds) {
    // A snapshot of the last computed pose, itself possibly mid-fade, so a fade that interrupts
    // another starts without a jump. The old state does not go on moving beneath it.
    _fadeFrom = _pose;
    _fadeStart = Now();
    // What has never been shown has nothing to fade from.
    _fadeSeconds = _pose.empty() ? 0 : seconds;
}

void Animator::SetStateSeconds(double seconds) {
    _secondsAtMark = seconds;
    _markTime = Now();
}

// With three clips, a value of 1.25 mixes the second and third, the latter at weight 0.25. A value
// of 5 is held at 2: both neighbours are then the last clip and the weight is 0.
Animator::Mix Animator::MixOf(const ClipChoice& choice) const {
    const float value = std::clamp(GetFloat(choice.by), 0.0F, static_cast<float>(choice.clips.size() - 1));
    return {*Choose(choice.clips, value), *Choose(choice.clips, value + 1), glm::fract(value)};
}

void Animator::Sample(const ClipChoice& choice) {
    const Mix mix = MixOf(choice);
    // Both clips are sampled at the same count of plays, not the same seconds, which keeps them in
    // step. Clips of 1 s and 2 s mixed evenly last 1.5 s, and after 0.75 s both are halfway.
    const double plays = StateSeconds() / mix.Seconds();
    const auto sample = [&](const AnimationClip& clip, Pose& pose) {
        _rig.Sample(clip, clip.loop ? plays + _loopPhase : plays, pose);
    };
    if (mix.weight == 0) {
        sample(mix.first, _pose);
        return;
    }
    // Copied before the first sample, so both poses start from what lies below. A channel that
    // neither clip keys then comes out of the blend unchanged.
    _otherPose = _pose;
    sample(mix.first, _pose);
    sample(mix.second, _otherPose);
    Blend(_pose, _otherPose, mix.weight);
}

void Animator::BeforeDraw() {
    const State& state = _states[_current];
    _pose = _rig.Rest();
    Sample(state.base);
    // In authored order, so where two layers key the same channel the later one wins.
    for (const ClipChoice& layer : state.layers) {
        Sample(layer);
    }
    if (!HasPassed(_fadeSeconds, _fadeStart)) {
        const float faded = static_cast<float>(Now() - _fadeStart) / _fadeSeconds;
        // The old pose's weight falls from 1 to 0. In a fade of 0.15 s, both poses count half
        // after 0.075 s.
        Blend(_pose, _fadeFrom, 1 - Evaluate(Ease::InOutSine, faded));
    }
    _rig.Show(_pose);
}

} // namespace qa
