#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CardsWindow.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Tokens are kept for what the task asks, unless there are enough for two levels; and while the game is about to show
/// how, the player waits to be shown.
bool IsWorthRaising(const CardUI& card) {
    const GameTask* task = Resolve<TaskSystem>().GetCurrentTask();
    const bool isAskedFor = task != nullptr && task->Type() == GameEvents::UpgradeCard;
    const bool isPlentiful = Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Tokens, 2 * card.GetPriceUpgrade(0));
    const std::vector<int>& queued = Resolve<TutorialSystem>().GetData();
    const bool isToBeShown = std::ranges::find(queued, TutorialIds::CardUpgrade) != queued.end();
    return card.CouldBeUpgraded() && !isToBeShown && (isAskedFor || isPlentiful);
}

/// A manager who could be put to work, or raised a level, now.
CardUI* ManagerToSee() {
    const auto& rooms = Resolve<RoomsFactory>();
    for (CardUI* card : Resolve<CardsFactory>().All()) {
        const bool inRoom = rooms.IsBoughtRoom(card->Config().RoomType);
        if (inRoom && card->IsExists() && (!card->Assigned() || IsWorthRaising(*card))) {
            return card;
        }
    }
    return nullptr;
}

} // namespace

bool OpenBox(Player& player) {
    if (Player::Sees<CaseOpeningWindow>() == nullptr) {
        return false;
    }
    // Under a loading screen it cannot be tapped, and the loading needs the time that another habit lets pass.
    return player.Press("CaseOpening/Window/Tap");
}

bool LookAfterManagers(Player& player) {
    if (!Resolve<GameFlags>().Has(GameFlag::CharactersOpened)) {
        return false;
    }
    CardUI* card = ManagerToSee();
    if (card == nullptr || player.HasPutOff(*card)) {
        return RaiseWaitedForManager(player);
    }
    const bool wasAssigned = card->Assigned();
    const int level = card->Level();
    player.CloseWindows();
    player.Press("CardsButton");
    player.Glance();
    if (Player::Sees<CardsWindow>() != nullptr) {
        player.ScrollToAndPress(*card);
        player.Glance();
    }
    if (Player::Sees<CardInfoWindow>() != nullptr) {
        player.Press(wasAssigned ? "Actions/Upgrade" : "Actions/Assign");
        player.Glance();
    }
    return player.PutOffUnless(card->Assigned() != wasAssigned || card->Level() > level, *card);
}

} // namespace qa
