/*
 * Sets up a small yard for tests of points, graves and corpses, made of one level in XML and the
 * balance rows that go with it. SetUp stores the edit that adds both and then enters the yard, so
 * a derived test starts inside it. Items in the XML and rows in the balance meet by room and item
 * number, and have to be changed together.
 */
#pragma once

#include "engine/content/ContentLibrary.h"
#include "game/world/WorldTest.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

/// A yard with no staff: a toilet with one place bought and one for sale, two gurneys, two drawers, a crematorium for
/// sale, the meter, and three graves (items 3 to 5) that reset in 100 seconds, the last of them for sale. Item 9 of
/// the toilet has no row, and a room point and a parking bay under it.
class PointsTest : public WorldTest {
protected:
    using Kind = MapPoints::Type;
    using State = GravePointView::State;

    void SetUp() override {
        // A test that sets its own edit has to call this one from it, or the level's text and the
        // rows are missing on the next start.
        _editBalance = [](BalanceConfig& balance) {
            Resolve<ContentLibrary>().AddText(Level, "yard.xml");
            for (const RoomType room :
                 {RoomType::ToiletService, RoomType::Garage, RoomType::Embalming, RoomType::Cemetery}) {
                AddRoom(balance, room, 1);
            }
            AddRoom(balance, RoomType::Cremation, 0);
            AddItem(balance, RoomType::ToiletService, 1, 1).Income = 30;
            AddItem(balance, RoomType::ToiletService, 2, 0);
            AddItem(balance, RoomType::Garage, 1, 1);
            AddItem(balance, RoomType::Embalming, 1, 1);
            // The oven's item is at level 1 although its room is at 0, so raising the room is all
            // that a test has to do.
            AddItem(balance, RoomType::Cremation, 1, 1);
            for (const int plot : {3, 4, 5}) {
                // Plots 3 and 4 start bought and 5 is for sale, each with a cycle of 100.
                AddItem(balance, RoomType::Cemetery, plot, plot < 5 ? 1 : 0).CycleDelay = 100;
            }
        };
        EnterYard();
    }

    // Gives the first T under the item, which must have one, since the result is not checked for
    // null. Inactive nodes are searched as well, so that points of items still for sale are found.
    template <class T = RoomPointView>
    T& PointOf(RoomType room, int item) const {
        return *Item(room, item).GetNode().FindInChildren<T>(Inactive::Include);
    }

    // Takes the item number, 3 to 5, and not the plot number of the XML, which runs from 1 to 3.
    GravePointView& Grave(int item) const { return PointOf<GravePointView>(RoomType::Cemetery, item); }
    static SharedCorpse NewCorpse(int skin = 0) {
        return std::make_shared<CorpseObject>(CorpseObject{skin, {}, false});
    }

    // Tests go on using both after a reload or a move without fetching them again.
    Inject<CorpseFactory> _corpses;
    Inject<MapPointsFactory> _points;

private:
    // The repeats count i from 0, so the toilet's items are 1 and 2 and the plots stand at x -1, 0
    // and 1 in their room. The toilet's single Queue point is what leaves a third customer without
    // a place.
    static constexpr std::string_view Level = R"xml(<content>
      <node id="Levels/Level 94">
        <LevelView location="94" levelName="Yard" boundsMin="Min" boundsMax="Max" spawnPoint="Spawn"/>
        <NavMeshSurface agentType="Walker"/>
        <node name="Min" pos="-9 0 -9"/>
        <node name="Max" pos="9 0 9"/>
        <node name="Spawn" pos="1 0 1"/>
        <node use="Rooms/Room" type="ToiletService">
          <in path="Built">
            <repeat count="2">
              <node use="Rooms/Item" room="ToiletService" item="$(i + 1)" solid="none" pos="$i 0 -1">
                <node use="Points/RoomPoint" room="ToiletService"/>
              </node>
            </repeat>
            <node use="Rooms/Item" room="ToiletService" item="9" solid="none">
              <node use="Points/RoomPoint" name="Unlisted" room="ToiletService"/>
              <node use="Points/VisitorParking" name="StrayBay"/>
            </node>
            <node use="Points/Point" kind="Queue" room="ToiletService"/>
          </in>
        </node>
        <node use="Rooms/Room" type="Garage" pos="-4 0 0">
          <in path="Built"><node use="Garage/Gurneys" item="1"/></in>
        </node>
        <node use="Rooms/Room" type="Embalming" pos="-4 0 4">
          <in path="Built"><node use="Embalming/Chiller" item="1"/></in>
        </node>
        <node use="Rooms/Room" type="Cremation" pos="-4 0 -4">
          <in path="Built">
            <node use="Rooms/Item" room="Cremation"><node use="Points/OrderSlot" room="Cremation"/></node>
          </in>
        </node>
        <node use="Rooms/Room" type="Cemetery" pos="4 0 -4">
          <in path="Built">
            <repeat count="3"><node use="Cemetery/Plot" plot="$(i + 1)" pos="$(i - 1) 0 0"/></repeat>
          </in>
        </node>
        <node use="Points/Donation" name="Meter" pos="0 0 2.2">
          <node use="Rooms/Touch" type="ClickableEvent" size="0.6"/>
        </node>
      </node>
    </content>)xml";
};

} // namespace qa
