/*
 * Plays by doing what the game itself points at: once a second it looks up the next step shown,
 * taps where that step leads, and runs the app for the rest of the second. The result is a JSON
 * line that tells how well the player was led: the seconds without a step, the longest run of
 * them, how often each kind was shown, and the followed tasks that led to nothing visible.
 */
#include "playtest/Guide.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "playtest/NextStep.h"
#include "playtest/OnScreen.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// How long the camera may take to bring a followed task's place into view.
constexpr double FollowSeconds = 2;

std::optional<Vec2> PixelOfPlace(Vec3 place) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Screen& screen = Resolve<Screen>();
    const Vec2 point = camera->WorldToScreenPoint(place);
    // The test is made in screen points, before the change to pixels, so a place outside the
    // screen gives no touch.
    return Rect{.max = screen.Size()}.Contains(point) ? std::optional(screen.ToPixels(point)) : std::nullopt;
}

/// Where the player's finger goes for that step, if it can be seen.
std::optional<Vec2> Touch(const NextStep& step) {
    if (step.kind == "tip") {
        const Node* next = FindShown("Tutorial/Next");
        return next != nullptr ? PixelOf(*next) : std::nullopt;
    }
    if (step.kind == "arrow") {
        const TutorialArrow& arrow = Resolve<TutorialArrow>();
        // A place in the world comes first; without one, the finger goes to the node that the
        // arrow hangs on, not to the arrow.
        if (const std::optional<Vec3> place = arrow.PointedPlace()) {
            return PixelOfPlace(*place);
        }
        return arrow.Pointer() != nullptr && arrow.Pointer()->Parent() != nullptr ? PixelOf(*arrow.Pointer()->Parent())
                                                                                  : std::nullopt;
    }
    return step.button != nullptr ? PixelOf(*step.button) : std::nullopt;
}

/// Whether a followed task now shows where it is done: the arrow on the screen, or its place in view.
bool ShowsGoal(const std::string& target) {
    const Node* pointer = Resolve<TutorialArrow>().Pointer();
    if (pointer != nullptr && PixelOf(*pointer)) {
        return true;
    }
    const Node* place = FindShown(target);
    return place != nullptr && PixelOf(*place);
}

} // namespace

// Plays whole seconds only, so 2.9 gives two rounds, and stops early when the app no longer runs.
std::string Guide(SimulatedApp& app, double seconds) {
    nlohmann::ordered_json empty = nlohmann::ordered_json::array();
    nlohmann::ordered_json deadFollows = nlohmann::ordered_json::array();
    std::map<std::string, int> shown;
    int longestEmpty = 0;
    int emptyRun = 0;
    std::optional<std::pair<int, std::string>> followed;
    const auto played = static_cast<int>(seconds);
    for (int second = 0; second < played && app.IsRunning(); ++second) {
        const std::int64_t end = StepsIn(1);
        std::int64_t stepped = 0;
        const std::optional<NextStep> step = ShownNextStep();
        // A task followed in second 5 is judged in second 7, and second 6 passes without a tap.
        // Clearing it here, before the touch is chosen, lets second 7 tap again. One followed in
        // the last two seconds is not judged, as the loop ends first.
        if (followed && second - followed->first >= FollowSeconds) {
            if (!ShowsGoal(followed->second)) {
                deadFollows.push_back({{"second", followed->first}, {"target", followed->second}});
            }
            followed.reset();
        }
        if (std::getenv("GUIDE_TRACE") != nullptr) {
            std::fprintf(stderr, "GUIDE %d %s %s\n", second, step ? step->kind.c_str() : "-",
                         step ? step->target.c_str() : "");
        }
        if (!step) {
            // Any second with a step sets the run back to zero: with 3, 4, 5 and 9 empty, the
            // longest is 3.
            empty.push_back(second);
            longestEmpty = std::max(longestEmpty, ++emptyRun);
        } else {
            emptyRun = 0;
            // Counts each second in which the step was shown, whether or not it could be tapped.
            ++shown[step->kind];
            // A place the camera is still flying to is left alone until it is seen.
            if (const std::optional<Vec2> touch = followed ? std::nullopt : Touch(*step)) {
                // A tap may move the game on by some frames itself. They are measured here and
                // taken off the second's steps below, so that a round with a tap lasts no longer
                // than one without.
                const std::int64_t before = Resolve<FrameClock>().FrameCount();
                app.Tap(*touch);
                stepped = Resolve<FrameClock>().FrameCount() - before;
                if (step->kind == "follow") {
                    followed = {second, step->target};
                }
            }
        }
        // The lower bound of zero is for a tap that took more frames than the second has.
        app.Step(std::max<std::int64_t>(0, end - stepped));
    }
    return nlohmann::ordered_json{{"seconds", played},
                                  {"empty", empty},
                                  {"longest_empty", longestEmpty},
                                  {"shown", shown},
                                  {"dead_follows", deadFollows}}
        .dump();
}

} // namespace qa
