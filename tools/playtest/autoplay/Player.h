#pragma once

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "engine/object/Rng.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

class Node;
class SimulatedApp;

/// How the player's play has gone between home and the event's town, over all launches: a player who comes back many
/// times a day, and whom each start brings home, shares play between the two as one who plays on and on.
struct TownVisits {
    /// Seconds of play while the town was open, and of them those in town.
    double played = 0;
    double inTown = 0;
    /// When the player last went between the two, in seconds of `played`; none before the first move.
    std::optional<double> movedAt;
};

/// The eyes and the finger of `autoplay`. Its habits may look into the game as they like, but change it only through
/// this. Each gesture takes about as long as a person's, and gives false when it could not be made.
class Player {
public:
    explicit Player(SimulatedApp& app) : _app(&app) {}

    /// The window of that class while it is open and not on its way out.
    template <class Window>
    static Window* Sees() {
        Window* window = Resolve<WindowsSystem>().GetWindow<Window>();
        return window != nullptr && window->IsOpened() && !window->IsClosing() ? window : nullptr;
    }

    /// Taps a button that is shown, interactable and not covered.
    bool Press(const Component* button);
    bool Press(std::string_view path);
    /// Scrolls the list that the button is in until it can be pressed.
    bool ScrollToAndPress(const Component& button);
    /// Pans the map until that point of it is in the middle of the screen, and taps it.
    bool TapInWorld(Vec3 point);
    /// Taps that point of the map where it is, if it is on the screen: for when the map cannot be dragged.
    bool TapInPlace(Vec3 point);
    /// Taps where that node is drawn, whatever is under it: where the tutorial's arrow points.
    bool TapWhere(const Node& node);
    /// Closes every window that has a way to be closed, known or not.
    void CloseWindows();
    /// Presses that window's way to be closed.
    bool Close(const BaseWindow& window);
    /// Waits for a window to come or go.
    void Glance();
    /// Tips, by tutorial and step, that have been left unanswered for a while.
    using Tips = std::set<std::pair<int, int>>;
    /// From now on each tip is left unanswered for a while, at random up to `seconds`, as by someone who has put the
    /// phone down. `dawdled`, when given, outlives the player: a tip met again after a kill is answered at once.
    void DawdleOnTips(double seconds, std::uint64_t seed, Tips* dawdled = nullptr);
    /// Before the player taps the tip that is shown: the first time, the while of `DawdleOnTips`.
    void DawdleOverTip();

    /// What could not be done after all is left alone for a while, in favour of other things. Returns `succeeded`.
    bool PutOffUnless(bool succeeded, const Object& subject);
    int Setbacks() const { return _setbacks; }
    bool HasPutOff(const Object& subject) const;

    /// Seconds of play since the game was launched.
    static double Now();

    /// Between the event's town and home, which the player goes for a while at a time. Before the first move, a player
    /// in town has been there since then.
    void NoteTownMove() { _visits->movedAt = CountPlay().played; }
    double SinceTownMove();
    /// From now on the moves are kept in `visits`, which outlives the player.
    void KeepTownVisits(TownVisits* visits) { _visits = visits != nullptr ? visits : &_ownVisits; }
    /// Adds the play since the last count to `TownVisits` while the town is open, in town or at home as the player is
    /// now.
    const TownVisits& CountPlay();

private:
    bool Press(const Node* node);
    bool CloseFrontWindow();
    static const Node* CloseButtonOf(const BaseWindow& window);
    /// Drags what lies `offset` away towards `from`, as far as one drag goes.
    void DragBack(Vec2 from, Vec2 offset);
    float ScreenWidth() const;

    SimulatedApp* _app;
    std::map<ObjectId, double> _putOffUntil;
    int _setbacks = 0;
    TownVisits _ownVisits;
    TownVisits* _visits = &_ownVisits;
    /// The game's time at the last `CountPlay`.
    double _countedUntil = Now();
    double _tipDelay = 0;
    Rng _rng{0};
    Tips _ownDawdled;
    Tips* _dawdled = &_ownDawdled;
};

} // namespace qa
