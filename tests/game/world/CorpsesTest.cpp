/*
 * Checks how corpses and cremation orders come through use, absence, saving and a move between
 * locations, in the yard that PointsTest sets up. The tests act through _corpses and the views,
 * let time pass with Play or Absent, and read the state back. The crematorium starts unbuilt, so
 * the order tests call BuildCrematorium first or use its absence as their first case. After
 * SaveAndLoad or MoveTo they look objects up anew.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"
#include "game/world/PointsTest.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {
namespace {

class CorpsesTest : public PointsTest {
protected:
    static int OrderDelay() { return Resolve<GameBalanceConfigs>().DefaultBalance().CorpseOrderDelay; }

    void BuildCrematorium() const { Room(RoomType::Cremation).Upgrade(); }

    void SaveAndLoad() {
        Resolve<SaveSystem>().SaveAll();
        GetFiles().Flush();
        KillAndLoad();
    }
};

TEST_F(CorpsesTest, AStorageStaysOpenUntilItsLastUserHasClosedIt) {
    auto& drawer = PointOf<CorpseStorageView>(RoomType::Embalming, 1);
    const Animator& animator = *drawer.GetNode().FindInParents<Animator>();
    // A Close without an Open must not count: if it took the users to -1, two Opens would make 1
    // and the next Close would already shut the drawer.
    drawer.Close();
    drawer.Open();
    drawer.Open();
    drawer.Close();
    EXPECT_EQ(animator.CurrentState(), "open");
    drawer.Close();
    EXPECT_EQ(animator.CurrentState(), "base");
}

TEST_F(CorpsesTest, WaitingCorpsesAndResetsComeBackFromTheSave) {
    for (const int skin : {1, 2, 0}) {
        _corpses->AddCorpseToDelivered(NewCorpse(skin));
    }
    _corpses->AddCorpseToEmbalmed(NewCorpse(CorpseObject::EmbalmedSkin));
    Grave(3).SetCorpse(NewCorpse());
    // StartReset(false) counts a burial, which gives the 1 expected below; the coffin in grave 3
    // is not counted until it is reset or replaced.
    Grave(4).StartReset(false);
    Grave(4).SkipTime(40);
    SaveAndLoad();
    Absent(Hour);

    EXPECT_EQ(Value(GameParamType::Corpses), 1) << "a restored reset is no new burial";
    // The plots change over the load: the reset begun on plot 4 is expected on plot 3, still at 40
    // of its 100 seconds, and the coffin of plot 3 on plot 4.
    EXPECT_NEAR(Grave(3).GetCycleProgress()->CurrentValue(), 40, 3) << "it stands still while the player is away";
    EXPECT_EQ(Grave(4).CurrentState(), State::ReadyToWork);
    EXPECT_EQ(_corpses->GetCorpseFromEmbalmed()->SkinId, CorpseObject::EmbalmedSkin);
    // The gurneys go to skins 1 and 2 in the order of delivery, which leaves skin 0 without a
    // place.
    for (const int skin : {1, 2}) {
        const SharedCorpse corpse = _corpses->GetCorpseFromDelivered();
        EXPECT_EQ(corpse->SkinId, skin);
        EXPECT_FALSE(corpse->AttachedPoint->IsAvailable());
        EXPECT_EQ(corpse->AttachedPoint->GetNode().FindInChildren<CorpseView>()->GetNode().Parent()->Name(), "Bed");
    }
    EXPECT_EQ(_corpses->GetCorpseFromDelivered(), nullptr) << "there are only two gurneys";
}

TEST_F(CorpsesTest, TheTimerBringsThreeDifferentOrdersOnceThereIsARoomForThem) {
    _corpses->StartOrderTimer();
    Absent(OrderDelay() + 1);
    EXPECT_EQ(_corpses->GetNewOrders(), 0);

    BuildCrematorium();
    EXPECT_TRUE(_corpses->OrdersTimer()->IsActive());
    Absent(OrderDelay() + 1);
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    ASSERT_EQ(orders.size(), 3U);
    EXPECT_TRUE(orders[0]->IsBoxRewardOrder());
    // Soft and tokens may come in either order, so the second order decides what the third is
    // checked for.
    EXPECT_TRUE(orders[1]->IsSoftRewardOrder() ? orders[2]->IsTokensRewardOrder() : orders[2]->IsSoftRewardOrder());
    EXPECT_EQ((std::set{orders[0]->AvatarId(), orders[1]->AvatarId(), orders[2]->AvatarId()}).size(), 3U);
    EXPECT_EQ(_corpses->CreateNewOrder(RoomType::Cremation), nullptr);
    EXPECT_EQ(orders[0]->GetRewardText(1), "");

    _corpses->StartOrderTimer();
    EXPECT_TRUE(_corpses->GetNewCorpseOrders().empty()) << "hidden while the timer runs";
}

TEST_F(CorpsesTest, AnOrderInWorkIsSavedAsAcceptedWithItsDoubledReward) {
    BuildCrematorium();
    _corpses->CreateNewTutorialOrders(RoomType::Cremation);
    CorpseOrder& order = *_corpses->GetNewCorpseOrders().at(1);
    const float amount = order.Rewards()[0].Amount;
    order.SetX2Reward();
    _corpses->StartOrder(order);
    // The order is used again after this, so one that has been started must outlive the removal.
    _corpses->RemoveCorpseOrders();
    order.SetProgress(_timers->CreateProgress(_owner, GameParamType::CycleDelay, 10));
    _corpses->StartOrderTimer();
    Play(20);
    SaveAndLoad();

    EXPECT_NEAR(_corpses->OrdersTimer()->CurrentValue(), 20, 3);
    CorpseOrder& restored = *_corpses->GetActiveCorpseOrders().at(0);
    EXPECT_EQ(restored.State(), CorpseOrderState::Preparing);
    EXPECT_EQ(restored.Rewards()[0].Amount, 2 * amount);

    restored.Complete();
    // A progress that arrives after Complete must not put the order back to work.
    restored.SetProgress(*_corpses->OrdersTimer());
    EXPECT_EQ(_corpses->GetCompletedOrders(), 1);
    EXPECT_EQ(_corpses->GetCorpseOrder(RoomType::Cremation), nullptr);
}

TEST_F(CorpsesTest, OrdersGoOnAfterAMove) {
    BuildCrematorium();
    _corpses->OrdersTimer()->Pause();
    // Compared again after the round trip, since a handler added a second time on return would
    // answer one completion twice.
    const int listeners = _corpses->OrdersTimer()->CompletedEvent.Count();
    const Handle<CorpseView> view = &_corpses->SpawnCorpse(Grave(3).GetNode());
    MoveTo(Village);
    EXPECT_EQ(view, nullptr);
    MoveTo(Yard);
    EXPECT_EQ(_corpses->GetNewOrders(), 3);
    EXPECT_EQ(_corpses->OrdersTimer()->CompletedEvent.Count(), listeners);
}

} // namespace
} // namespace qa
