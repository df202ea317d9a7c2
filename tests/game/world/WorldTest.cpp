/*
 * Sets up the yard the room tests play in. SetUp stores a balance edit that adds both the level's
 * content and the matching rooms and items, then EnterYard starts the game, moves there and evens
 * out money and builders. The level and the balance must agree on location 94, room types and item
 * ids.
 */
#include "game/world/WorldTest.h"

#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/text/Text.h"
#include "game/world/camera/GameCamera.h"

namespace qa {

namespace {

// The repeat lays out four hall items on a square and numbers them from 1, since i starts at 0.
// The only grave plot is item 3, and its view takes the place of the usual item view.
constexpr std::string_view Level = R"xml(<content>
  <node id="Levels/Level 94">
    <LevelView location="94" levelName="Yard" minCamSize="5" maxCamSize="8" boundsMin="Min" boundsMax="Max"/>
    <node name="Min" pos="-9 0 -9"/>
    <node name="Max" pos="9 0 9"/>
    <node use="Rooms/Room" type="Hall">
      <in path="Built">
        <repeat over="0 0; 1 0; 0 1; 1 1" as="x z">
          <node use="Rooms/Item" room="Hall" item="$(i + 1)" model="Embalming/Sink" size="0.3" pos="$x 0 $z"/>
        </repeat>
      </in>
    </node>
    <node use="Rooms/Room" type="Farewell" pos="-4 0 -4">
      <in path="Built"><node use="Rooms/Item" room="Farewell" item="1" model="Embalming/Sink"/></in>
    </node>
    <node use="Rooms/Room" type="Cemetery" pos="8 0 -8">
      <in path="Built">
        <node use="Rooms/Item" room="Cemetery" item="3"><CemeteryItemView replaces="RoomItemView"/></node>
      </in>
    </node>
  </node>
</content>)xml";

} // namespace

void WorldTest::AddRoom(BalanceConfig& balance, RoomType type, int startLevel) {
    RoomConfig& room = balance.Rooms.emplace_back();
    room.Region = 94;
    room.RoomType = type;
    room.OtherStartLevel = startLevel;
    room.CycleDelay = 10;
    room.PriceLevel1 = 500;
    room.PriceLevel2 = 900;
    room.TimerLevel1 = room.TimerLevel2 = room.TimerLevel3 = 20;
}

// The caller may change the returned entry, as SetUp does, but should do so at once: adding
// another item may move the entries.
RoomItemConfig& WorldTest::AddItem(BalanceConfig& balance, RoomType type, int id, int startLevel) {
    RoomItemConfig& item = balance.Items.emplace_back();
    item.Region = 94;
    item.RoomType = type;
    item.ItemId = item.SortId = id;
    item.OtherStartLevel = startLevel;
    item.RequiredLevel = 1;
    item.Cap = 10;
    item.Name = "SINK";
    item.Price = item.PriceUpgrade = 100;
    item.CycleDelay = 4;
    item.BuildingTimer = 20;
    return item;
}

void WorldTest::SetUp() {
    _editBalance = [](BalanceConfig& balance) {
        Resolve<ContentLibrary>().AddText(Level, "yard.xml");
        AddRoom(balance, RoomType::Hall, 1);
        AddRoom(balance, RoomType::Farewell, 0);
        AddRoom(balance, RoomType::Cemetery, 1);
        // One level below the cap of 10, so a single upgrade reaches it.
        AddItem(balance, RoomType::Hall, 1, 9);
        AddItem(balance, RoomType::Hall, 2, 0);
        AddItem(balance, RoomType::Hall, 3, 0);
        AddItem(balance, RoomType::Hall, 4, 0).RequiredLevel = 2;
        AddItem(balance, RoomType::Farewell, 1, 1).Income = 30;
        AddItem(balance, RoomType::Cemetery, 3, 0).Income = 30;
    };
    EnterYard();
}

void WorldTest::EnterYard() {
    Set("SkipTutorial", "true");
    Begin();
    MoveTo(Yard);
    Play(1);
    // Set after the move and a second of play, so that whatever these change does not show in the
    // tests' sums. The tasks are cleared last for the same reason.
    Param(GameParamType::Soft).SetValue(Money);
    Param(GameParamType::MaxWorkers).SetValue(1);
    _tasks.clear();
}

void WorldTest::KillAndLoad() {
    Kill();
    Begin();
}

bool WorldTest::Shows(const Component& view, std::string_view path) {
    // The path must exist under the view's node, as the result of Find is used unchecked.
    return view.GetNode().Find(path)->IsActive();
}

std::string WorldTest::TabletText(const Component& view) {
    return view.GetNode().Find("Cost/Price")->Get<Text>()->GetText();
}

Vec2 WorldTest::PixelOf(Vec3 point) {
    return Resolve<Screen>().ToPixels(Resolve<GameCamera>().SceneCam().WorldToScreenPoint(point));
}

} // namespace qa
