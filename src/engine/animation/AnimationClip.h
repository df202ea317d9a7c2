#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/content/Element.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"

namespace qa {

class ContentLibrary;

/// What a track changes. The first three are on top of the node's authored transform; the others replace.
QA_ENUM(Channel, Pos, Rot, Scale, Color, Opacity);

/// The keys of one channel of one node.
struct Track {
    struct Key {
        float share = 0; ///< Of the clip's length.
        Vec4 value{0};
        Ease ease = Ease::Linear; ///< On the way to this key.
    };

    Vec4 ValueAt(float share) const;

    std::string path;
    Channel channel = Channel::Pos;
    std::vector<Key> keys;
    /// By what share of a looping clip it runs ahead.
    float phase = 0;
    SourceLocation where;
};

/// A keyframed movement of the nodes below whoever plays it: a `<clip>` of the content folder.
struct AnimationClip {
    /// The last part of its id.
    std::string name;
    float seconds = 1;
    bool loop = false;
    std::vector<Track> tracks;
};

/// The clips of a game, each read on first use.
class AnimationClips {
public:
    static constexpr std::string_view Kind = "clip";

    /// Throws `BadValue` for an unknown id and `ContentError` for a mistake in the clip.
    const AnimationClip& Get(std::string_view id);

private:
    Inject<ContentLibrary> _content;
    std::map<std::string, AnimationClip, std::less<>> _clips;
};

/// A clip's id; "none" is a clip that moves nothing.
void ParseText(std::string_view text, const AnimationClip*& clip);

} // namespace qa
