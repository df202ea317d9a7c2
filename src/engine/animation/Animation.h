#pragma once

#include "engine/animation/Playback.h"
#include "engine/animation/Rig.h"

namespace qa {

/// Plays one of its clips at a time: a door's swing, a wheel's turn, a button's bounce.
/// A clip that has ended holds its last pose until another plays, or it is stopped or switched off.
class Animation final : public Playback {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// The first clip, from its start.
    void Play();
    /// The clip whose id ends in `name`, from its start; a loop that is playing goes on. An unknown name is an error.
    void Play(std::string_view name);
    /// Back to the pose at rest.
    void Stop();

    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return IsPlaying() && _clip->name == name; }

private:
    void Awake() override { _rig = BuildRig(); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void BeforeDraw() override;

    Rig BuildRig() const;
    const AnimationClip* Find(std::string_view name) const;
    void Start(const AnimationClip& clip);

    std::vector<const AnimationClip*> _clips;
    bool _playOnEnable = false;

    Rig _rig;
    Pose _pose; ///< Empty while the nodes are at rest.
    const AnimationClip* _clip = nullptr;
    double _startTime = 0;
};

} // namespace qa
