/*
 * Serves the clients' orders from a single window: pay for completed ones comes first, and a new
 * one is answered only while none is active. The `CorpseFactory` itself is the subject put off, so
 * a failure at either job rests both for a while.
 */
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/world/corpses/CorpseFactory.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

CorpseOrdersWindow* OpenOrders(Player& player) {
    if (Player::Sees<CorpseOrdersWindow>() == nullptr) {
        player.CloseWindows();
        player.Press("CorpseOrdersButton");
        player.Glance();
    }
    return Player::Sees<CorpseOrdersWindow>();
}

/// Prefers tokens, which are the harder to come by.
bool AcceptOrder(Player& player, const CorpseOrdersWindow& window) {
    // The client is tapped before the choice is made; with no avatar item the buttons are tried
    // directly.
    if (const AvatarItem* client = window.GetAvatarItem()) {
        player.Press(client->Button.Get());
    }
    return player.Press("Choice/Buttons/Accept") || player.Press("Choice/Buttons/Reject");
}

} // namespace

bool ServeOrders(Player& player) {
    const auto& corpses = Resolve<CorpseFactory>();
    const bool collects = corpses.GetCompletedOrders() > 0;
    const bool chooses = corpses.GetNewOrders() > 0 && corpses.GetActiveCorpseOrders().empty();
    if ((!collects && !chooses) || player.HasPutOff(corpses)) {
        return false;
    }
    const CorpseOrdersWindow* window = OpenOrders(player);
    // `AcceptOrder` gets the window by reference, so the null test has to come first.
    const bool served = window != nullptr && (collects ? player.Press("Facts/Claim") : AcceptOrder(player, *window));
    return player.PutOffUnless(served, corpses);
}

} // namespace qa
