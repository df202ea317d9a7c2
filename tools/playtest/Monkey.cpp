/*
 * Plays at random: each act draws one habit from a weighted table, carries it out through the app,
 * lets a random number of steps pass and launches the game again if it has stopped. All choices
 * draw on one generator, so adding, dropping or reordering a draw changes everything that follows
 * for the same seed.
 */
#include "playtest/Monkey.h"

#include <array>
#include <cmath>

#include "playtest/OnScreen.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

constexpr int LongestPauseSteps = 40;
constexpr float LongestLingerSeconds = 10;
constexpr float LongestAbsenceSeconds = 3 * 24 * 3600;
constexpr float StrongestPinch = 3;

} // namespace

void Monkey::Act() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages add up to 100, the span of the roll. A roll of 75 becomes 27, then 2, then
    // -10, and so picks `Drag`.
    static constexpr std::array<Habit, 8> Habits{{{48, &Monkey::TapButton},
                                                  {25, &Monkey::TapAnywhere},
                                                  {12, &Monkey::Drag},
                                                  {4, &Monkey::Pinch},
                                                  {7, &Monkey::Linger},
                                                  {2, &Monkey::GoAway},
                                                  {1, &Monkey::Restart},
                                                  {1, &Monkey::Kill}}};

    int roll = _rng.Range(0, 100);
    for (const Habit& habit : Habits) {
        roll -= habit.percent;
        if (roll < 0) {
            (this->*habit.act)();
            break;
        }
    }
    if (_app->IsRunning()) {
        _app->Step(_rng.Range(0, LongestPauseSteps));
    }
    // Some buttons close the game.
    if (!_app->IsRunning()) {
        _app->Launch();
    }
}

void Monkey::TapButton() {
    std::vector<ShownButton> buttons = ShownButtons();
    std::erase_if(buttons, [](const ShownButton& button) { return !button.enabled; });
    // With no enabled button on the screen the tap lands anywhere, so an index is never drawn for
    // an empty list.
    _app->Tap(buttons.empty() ? AnyPixel() : buttons[_rng.Range(0, static_cast<int>(buttons.size()))].pixel);
}

void Monkey::TapAnywhere() {
    _app->Tap(AnyPixel());
}

void Monkey::Drag() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // and a seed must give the same start and end everywhere.
    const Vec2 from = AnyPixel();
    _app->Drag(from, AnyPixel());
}

void Monkey::Pinch() {
    // The exponent makes zooming in and out equally likely: -1 gives a third, 0 leaves the factor
    // at 1, and 1 gives 3.
    _app->Pinch(std::pow(StrongestPinch, _rng.Range(-1.0F, 1.0F)));
}

void Monkey::Linger() {
    _app->Play(_rng.Range(0.0F, LongestLingerSeconds));
}

void Monkey::GoAway() {
    _app->Away(AnyAbsence());
}

void Monkey::Restart() {
    _app->Restart(AnyAbsence());
}

void Monkey::Kill() {
    _app->KillAndRestart(AnyAbsence());
}

Vec2 Monkey::AnyPixel() {
    return Vec2{_rng.Unit(), _rng.Unit()} * Vec2(_app->Options().size);
}

/// Seconds are as likely as minutes, and minutes as hours.
double Monkey::AnyAbsence() {
    // From one second to three days: a draw of 0.5 gives the square root of 259200, about 509
    // seconds.
    return std::pow(LongestAbsenceSeconds, _rng.Unit());
}

} // namespace qa
