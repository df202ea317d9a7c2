/*
 * Plays one clip at a time on the nodes below its own. `Start` notes the clip and the time and
 * asks for calls before drawing; `BeforeDraw` then samples the clip into a pose and shows it until
 * the clip ends. `_clip` is set whenever those calls are on, which is why `Stop` clears both
 * together.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(Animation);

void Animation::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields.Required("clips", _clips);
    fields("playOnEnable", _playOnEnable);
}

void Animation::Validate() const {
    if (_clips.empty()) {
        throw ContentError(Source(), "an Animation needs at least one clip");
    }
    // The rig is dropped; building it brings up any error from adding a clip now rather than in
    // `Awake`.
    BuildRig();
}

void Animation::Play() {
    Start(*_clips.at(0));
}

void Animation::Play(std::string_view name) {
    if (const AnimationClip* clip = Find(name)) {
        Start(*clip);
    } else {
        Log::Error("{} has no clip \"{}\"", GetNode().Path(), name);
    }
}

void Animation::Stop() {
    _clip = nullptr;
    SetCalledIn(Phase::BeforeDraw, false);
    // An empty pose means that nothing has been shown, so there are no nodes to put back.
    if (!_pose.empty()) {
        _pose.clear();
        _rig.Show(_rig.Rest());
    }
}

bool Animation::IsPlaying() const {
    return _clip != nullptr && (_clip->loop || !HasPassed(_clip->seconds, _startTime));
}

void Animation::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void Animation::BeforeDraw() {
    const bool ended = !IsPlaying();
    // Starting from rest keeps a channel that this clip does not key from holding what an earlier
    // clip left there.
    _pose = _rig.Rest();
    // The share counts whole plays as well: a loop of 2 s gets 2.5 after 5 s. An ended clip is
    // sampled at exactly 1, however late the frame is.
    _rig.Sample(*_clip, ended ? 1 : (Now() - _startTime) / _clip->seconds, _pose);
    _rig.Show(_pose);
    // The last pose has been shown by now and stays on the nodes, so an ended clip needs no more
    // calls.
    SetCalledIn(Phase::BeforeDraw, !ended);
}

Rig Animation::BuildRig() const {
    Rig rig;
    for (const AnimationClip* clip : _clips) {
        rig.Add(*clip, GetNode());
    }
    return rig;
}

const AnimationClip* Animation::Find(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &AnimationClip::name);
    return clip != _clips.end() ? *clip : nullptr;
}

void Animation::Start(const AnimationClip& clip) {
    // A loop that is already the current clip keeps its start time, so asking for it in each step
    // does not restart it. A clip that does not loop starts over.
    if (_clip != &clip || !clip.loop) {
        _clip = &clip;
        _startTime = Now();
        SetCalledIn(Phase::BeforeDraw, true);
    }
}

} // namespace qa
