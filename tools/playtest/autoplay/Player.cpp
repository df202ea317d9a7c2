/*
 * Turns the wishes of the habits into taps, drags and waiting in the simulated app, and keeps what
 * the player remembers between them. Presses by component or path end in the private `Press`,
 * which taps only a node that is active and can be pressed, then lets the game play on. Game time
 * advances through these gestures and pauses, so a habit must glance before it looks for their
 * effect. The memory consists of subjects put off, tips already dawdled over, and play counted at
 * home and in town.
 */
#include "playtest/autoplay/Player.h"

#include "engine/render/Camera.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/input/HitTest.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/hud/HudFold.h"
#include "playtest/OnScreen.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

constexpr double SecondsBetweenTaps = 0.25;
constexpr double GlanceSeconds = 0.7;
constexpr double PutOffSeconds = 60;
// This and the next bound their loops, so that a window that stays open or a button that never
// comes into reach cannot hold the player for good.
constexpr int MostWindows = 8;
constexpr int MostDrags = 12;
/// Shares of the screen's width: the longest drag, and how near to the middle is near enough.
constexpr float LongestDrag = 0.3F;
// On a screen 1000 pixels wide a drag covers at most 300, and a point less than 150 from the
// middle is tapped.
constexpr float NearMiddle = 0.15F;

} // namespace

bool Player::Press(const Component* button) {
    return button != nullptr && Press(&button->GetNode());
}

bool Player::Press(std::string_view path) {
    if (Node* shown = FindShown(path)) {
        return Press(shown);
    }
    // A HUD button that its column has folded away is one tap further.
    const HudFold* fold = FoldHolding(path);
    // The path is looked up again after the toggle, because the button was not shown before it; a
    // null result makes the last press fail.
    return fold != nullptr && Press(&fold->Toggle()) && Press(FindShown(path));
}

bool Player::Press(const Node* node) {
    // These tests come before the tap, which reads the node's pixel without asking whether there
    // is one.
    if (node == nullptr || !node->IsActive() || !CanBePressed(*node)) {
        return false;
    }
    _app->Tap(*PixelOf(*node));
    _app->Play(SecondsBetweenTaps);
    return true;
}

bool Player::ScrollToAndPress(const Component& button) {
    const auto* list = button.GetNode().FindInParents<ScrollView>();
    // With no scroll view around the button the loop is skipped and it is simply pressed.
    // Otherwise each round measures afresh how far the button lies from the list's middle, as the
    // last drag has moved it.
    for (int drags = 0; list != nullptr && drags < MostDrags && !CanBePressed(button.GetNode()); ++drags) {
        const std::optional<Vec2> middle = PixelOf(list->GetNode());
        if (!middle) {
            return false;
        }
        const Vec2 offset = Resolve<Screen>().ToPixels(*ScreenPointOf(button.GetNode())) - *middle;
        DragBack(*middle, offset);
    }
    return Press(&button);
}

bool Player::TapInWorld(Vec3 point) {
    const Vec2 middle = Vec2(_app->Options().size) / 2.0F;
    // Projected anew at each call, since every drag moves the map under the camera.
    const auto pixel = [point] { return Resolve<Screen>().ToPixels(Camera::Main()->WorldToScreenPoint(point)); };
    for (int drags = 0; drags < MostDrags; ++drags) {
        if (glm::distance(pixel(), middle) < NearMiddle * ScreenWidth()) {
            _app->Tap(pixel());
            Glance();
            return true;
        }
        DragBack(middle, pixel() - middle);
    }
    return false;
}

bool Player::TapInPlace(Vec3 point) {
    const Vec2 pixel = Resolve<Screen>().ToPixels(Camera::Main()->WorldToScreenPoint(point));
    if (!Rect{.max = Vec2(_app->Options().size)}.Contains(pixel)) {
        return false;
    }
    _app->Tap(pixel);
    Glance();
    return true;
}

bool Player::TapWhere(const Node& node) {
    const std::optional<Vec2> pixel = PixelOf(node);
    if (!pixel) {
        return false;
    }
    _app->Tap(*pixel);
    Glance();
    return true;
}

void Player::CloseWindows() {
    // Ends early at the first round in which no window could be closed.
    for (int closed = 0; closed < MostWindows && CloseFrontWindow(); ++closed) {
        Glance();
    }
}

bool Player::Close(const BaseWindow& window) {
    return Press(CloseButtonOf(window));
}

bool Player::CloseFrontWindow() {
    const auto& windows = Resolve<WindowsSystem>().AllWindows();
    // The frontmost first. Not a reversed view, which clang 14 cannot compile.
    for (auto each = windows.rbegin(); each != windows.rend(); ++each) {
        BaseWindow* window = *each;
        if (!window->IsOpened() || window->IsHud()) {
            continue;
        }
        // A sensible player does not wave the day's gift away.
        if (auto* ladder = dynamic_cast<DailyRewardsWindow*>(window);
            ladder != nullptr && Press(ladder->GetTutorialButton(0))) {
            return true;
        }
        // If this window cannot be closed now, the loop goes on to the one behind it.
        if (Press(CloseButtonOf(*window))) {
            return true;
        }
    }
    return false;
}

const Node* Player::CloseButtonOf(const BaseWindow& window) {
    if (window.CloseButton() != nullptr) {
        return &window.CloseButton()->GetNode();
    }
    // A window that cannot be closed from its frame has a close button in what it shows, or one to carry on.
    for (const BaseButton* button : window.GetNode().FindAllInChildren<BaseButton>()) {
        if (button->GetNode().Name() == "Close" || button->GetNode().Name() == "Continue") {
            return &button->GetNode();
        }
    }
    return nullptr;
}

void Player::Glance() {
    _app->Play(GlanceSeconds);
}

void Player::DawdleOnTips(double seconds, std::uint64_t seed, Tips* dawdled) {
    _tipDelay = seconds;
    _rng = Rng(seed);
    // Without a set from the caller the player's own is used, so `_dawdled` is never null.
    _dawdled = dawdled != nullptr ? dawdled : &_ownDawdled;
}

void Player::DawdleOverTip() {
    const auto& tutorials = Resolve<TutorialSystem>();
    const std::pair step{tutorials.CurrentTutorialId(), tutorials.CurrentStepIndex()};
    // The delay is tested first, so a tip is not recorded while dawdling is off. The insertion
    // succeeds only for a pair not yet in the set, which makes the wait happen once for each step.
    if (_tipDelay > 0 && _dawdled->insert(step).second) {
        _app->Play(_rng.Range(0.0F, static_cast<float>(_tipDelay)));
    }
}

bool Player::PutOffUnless(bool succeeded, const Object& subject) {
    if (!succeeded) {
        ++_setbacks;
        // Kept by instance, so one failing item does not hold back its like. A failure at second
        // 100 rests the subject until 160, when it may be tried again; a new failure moves the
        // time on.
        _putOffUntil[subject.InstanceId()] = Now() + PutOffSeconds;
    }
    return succeeded;
}

bool Player::HasPutOff(const Object& subject) const {
    const auto until = _putOffUntil.find(subject.InstanceId());
    return until != _putOffUntil.end() && Now() < until->second;
}

double Player::SinceTownMove() {
    const double played = CountPlay().played;
    // With no move known yet, the present moment is taken as one, so the first answer is 0.
    if (!_visits->movedAt) {
        _visits->movedAt = played;
    }
    return played - *_visits->movedAt;
}

const TownVisits& Player::CountPlay() {
    const double now = Now();
    // The mark moves on before the state is looked at, so time with the town closed is dropped and
    // not added later. Counts at seconds 100 and 130 yield 30.
    const double played = now - std::exchange(_countedUntil, now);
    // Play before the town opened does not make up for the time in it.
    const EventLocationState state = Resolve<EventLocationSystem>().State();
    if (state != EventLocationState::CanMoveToEvent && state != EventLocationState::CanMoveToBack) {
        return *_visits;
    }
    _visits->played += played;
    // The whole span since the last count goes to where the player is now, so long gaps between
    // counts around a move blur the shares.
    if (Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent) {
        _visits->inTown += played;
    }
    return *_visits;
}

double Player::Now() {
    return Resolve<FrameClock>().Time();
}

void Player::DragBack(Vec2 from, Vec2 offset) {
    const float length = glm::length(offset);
    // A zero offset would mean dividing by zero below. For an offset of 600 on a width of 1000 the
    // factor is 300 / 600, so the drag goes 300 pixels the opposite way.
    if (length > 0) {
        _app->Drag(from, from - offset * std::min(1.0F, LongestDrag * ScreenWidth() / length));
    }
    Glance();
}

float Player::ScreenWidth() const {
    return static_cast<float>(_app->Options().size.x);
}

} // namespace qa
