/*
 * Reads clips from content elements into tracks of sorted keys, and evaluates those tracks.
 * `AnimationClips::Get` loads a clip on first request and keeps it; `LoadClip` reads the clip's
 * own attributes, then turns each child into one track per keyed channel. `ParseKeys` establishes
 * what `ValueAt` relies on: at least one key, with strictly rising shares. For loops it also adds
 * keys beyond the ends, so that evaluation needs no special case at the seam.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Fields.h"

namespace qa {

namespace {

/// What a `<clip>` says of itself, and each `<track>` may say otherwise.
struct Timing {
    Ease ease = Ease::InOutSine;
    bool loop = false;
};

// Packs the value of any channel into a `Vec4`, so that tracks interpolate them all alike. The
// fourth number is 0 except for a colour.
Vec4 ParseValue(std::string_view text, Channel channel) {
    if (channel == Channel::Color) {
        Color color;
        ParseText(text, color);
        return {color.r, color.g, color.b, color.a};
    }
    Vec3 vector(0);
    ParseText(text, vector);
    return {vector, 0};
}

/// "0.5: 30 0 0 OutBack"; `key` holds what stands for a time or an easing that is left out.
Track::Key ParseKey(std::string_view text, Channel channel, Track::Key key) {
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        ParseText(Trim(text.substr(0, colon)), key.share);
        text = Trim(text.substr(colon + 1));
    }
    const std::vector<std::string_view> words = SplitWords(text);
    // A last word that begins with a letter is the easing, as in "30 0 0 OutBack". A lone word is
    // taken as the value. The cast is needed because `isalpha` is undefined for negative
    // characters.
    if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back().front())) != 0) {
        ParseText(words.back(), key.ease);
        text = Trim(text.substr(0, text.size() - words.back().size()));
    }
    key.value = ParseValue(text, channel);
    return key;
}

std::vector<Track::Key> ParseKeys(std::string_view text, Channel channel, Timing timing) {
    const std::vector<std::string_view> items = SplitList(text, ';');
    if (items.empty()) {
        throw BadValue("a track needs at least one key");
    }
    // Number of gaps over which keys without a time are spread. Three keys fall at 0, 0.5 and 1;
    // in a loop, four fall at 0, 0.25, 0.5 and 0.75, leaving the last gap for the way back to the
    // first. A single key counts as one gap, which avoids dividing by 0.
    const auto spans = static_cast<float>(timing.loop || items.size() == 1 ? items.size() : items.size() - 1);
    std::vector<Track::Key> keys;
    for (const std::string_view item : items) {
        const float evenShare = static_cast<float>(keys.size()) / spans;
        const Track::Key key = ParseKey(item, channel, {.share = evenShare, .ease = timing.ease});
        // Equal times are refused as well, since `ValueAt` divides by the distance between
        // neighbours.
        if (key.share < 0 || key.share > 1 || (!keys.empty() && key.share <= keys.back().share)) {
            throw BadValue("the times of the keys must rise from 0 to 1");
        }
        keys.push_back(key);
    }
    // Closes the loop with a copy of the first key one play later: keys at 0.2 and 0.7 gain one at
    // 1.2, so the values after 0.7 head for the start of the next play.
    if (timing.loop && keys.back().share < 1) {
        const Track::Key first = keys.front();
        keys.push_back({first.share + 1, first.value, first.ease});
    }
    // Does the same before the start. The search skips the copy added above, so 0.7 is found and
    // repeated at -0.3. A share of 0.1 then lies between -0.3 and 0.2, four fifths of the way.
    if (timing.loop && keys.front().share > 0) {
        const Track::Key last =
            *std::ranges::find_if(keys.rbegin(), keys.rend(), [](auto key) { return key.share <= 1; });
        keys.insert(keys.begin(), {last.share - 1, last.value, last.ease});
    }
    return keys;
}

/// The attributes of a `<track>` that are not channels.
struct TrackHead {
    void Describe(Fields& fields) {
        fields("node", path);
        fields("ease", ease);
        fields("phase", phase);
    }

    std::string path = ".";
    std::optional<Ease> ease;
    float phase = 0;
};

/// One `<track>` may key several channels.
void AddTracks(const Element& element, Timing timing, std::vector<Track>& tracks) {
    if (element.tag != "track") {
        throw ContentError(element.where, "a clip holds <track> elements, not <" + element.tag + ">");
    }
    // The channel attributes hold keys, so they are taken off a copy before the rest is read as a
    // `TrackHead`.
    Element headOnly = element;
    for (const Channel channel : EnumValues<Channel>()) {
        headOnly.Remove(ToLower(EnumName(channel)));
    }
    const auto head = LoadRecord<TrackHead>(headOnly);
    // `timing` is this call's own copy, so a track's easing does not spread to the clip's other
    // tracks.
    timing.ease = head.ease.value_or(timing.ease);

    for (const Channel channel : EnumValues<Channel>()) {
        if (const Attribute* keys = element.Find(ToLower(EnumName(channel)))) {
            try {
                tracks.push_back(
                    {head.path, channel, ParseKeys(keys->value, channel, timing), head.phase, keys->where});
            } catch (const BadValue& error) {
                // Adds the attribute's name and place, which the parsers of plain text do not
                // know.
                throw ContentError(keys->where, keys->name + ": " + error.what());
            }
        }
    }
}

AnimationClip LoadClip(std::string_view id, Element element) {
    // The tracks are taken out first, so that the fields read just the clip's own attributes.
    const std::vector<Element> tracks = std::exchange(element.children, {});
    AnimationClip clip;
    // "door/open" becomes "open". Without a slash, `npos + 1` wraps to 0 and the whole id is the
    // name.
    clip.name = id.substr(id.rfind('/') + 1);
    Timing timing;
    Fields fields;
    fields("seconds", clip.seconds);
    fields("loop", timing.loop);
    fields("ease", timing.ease);
    fields.Load(element, nullptr);
    // Players divide by the length.
    if (clip.seconds <= 0) {
        throw ContentError(element.where, "a clip must last more than 0 seconds");
    }
    clip.loop = timing.loop;
    // Comes after the clip's attributes are loaded, because the keys depend on its `loop` and
    // default `ease`.
    for (const Element& track : tracks) {
        AddTracks(track, timing, clip.tracks);
    }
    return clip;
}

} // namespace

// Finds the first key later than `share` and eases from the one before it, with the later key's
// easing. With keys at 0 and 0.5, a share of 0.25 is halfway. Outside the keys the nearest one
// holds. `keys` must not be empty.
Vec4 Track::ValueAt(float share) const {
    const auto next = std::ranges::upper_bound(keys, share, {}, &Key::share);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& last = *(next - 1);
    return Lerp(last.value, next->value, Evaluate(next->ease, (share - last.share) / (next->share - last.share)));
}

const AnimationClip& AnimationClips::Get(std::string_view id) {
    auto clip = _clips.find(id);
    if (clip == _clips.end()) {
        // A clip that fails to load is not stored, so the next request reads it again. Entries of
        // a `std::map` do not move, so pointers handed out earlier stay valid as clips are added.
        clip = _clips.emplace(id, id == "none" ? AnimationClip() : LoadClip(id, _content->Expand(Kind, id))).first;
    }
    return clip->second;
}

void ParseText(std::string_view text, const AnimationClip*& clip) {
    clip = &Resolve<AnimationClips>().Get(text);
}

} // namespace qa
