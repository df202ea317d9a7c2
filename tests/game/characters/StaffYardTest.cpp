/*
 * Puts up a small level written as text, gives its rooms and their first items balance rows, and
 * moves the game there with all characters removed. Tests built on it reach nodes of the current
 * level by path, ask whether a character stands at one, and advance the game in short steps until
 * a condition holds.
 */
#include "game/characters/StaffYardTest.h"

#include "engine/content/ContentLibrary.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

// The 95 ties three things together: the node name and the location in the text below, and the
// Region of the balance rows. Change them together.
constexpr LevelInfoData Field{95, LevelType::Main};

constexpr std::string_view Level = R"xml(<content>
  <node id="Field/Room" use="Rooms/Room" params="room=None" type="$room" backX="none" backZ="none" frontX="none" frontZ="none"/>

  <node id="Levels/Level 95">
    <LevelView location="95" levelName="Field" backgroundCars="0" backgroundCharacters="0"/>
    <NavMeshSurface agentType="Walker"/>
    <NavArea size="30 1 30"/>
    <repeat over="Farewell 4; FoodService 8; Cemetery 12" as="kind x">
      <node use="Field/Room" name="$kind" room="$kind" pos="$x 0 4">
        <in path="Built">
          <node use="Rooms/Item" room="$kind" item="1" solid="none">
            <node name="$(kind)Work"><RoomPointView room="$kind" serves="Default" key="table_work"/></node>
          </node>
          <node use="Points/Point" name="$(kind)Queue" kind="Queue" room="$kind" pos="1 0 0"/>
          <node use="Points/Point" name="$(kind)Wall" kind="WorkPlace" room="$kind" serves="BuildWorker" key="hammering" pos="0 0 1"/>
        </in>
      </node>
    </repeat>
    <node use="Field/Room" room="Research" pos="-4 0 4"/>
    <node use="Field/Room" room="Cleaner" pos="-8 0 4">
      <in path="Built">
        <node use="Cleaner/Station" item="1" staff="false"/>
        <node use="Points/Point" kind="IdleWalk" room="Cleaner" pos="1 0 0"/>
      </in>
    </node>
    <repeat count="4">
      <node name="Trash$i" pos="$(i - 9) 0 1" active="false">
        <ClickableTrashView variations="Look"/>
        <node name="Look" active="false"/>
        <node use="Rooms/Touch" type="ClickableEvent"/>
        <node use="Points/Point" kind="RoomCycle" pos="0.2 0 0"/>
      </node>
    </repeat>
    <node use="Points/Carried" name="Gurney" key="trolley"><node use="Points/Carried" name="Bed" key="corpse"/></node>
    <node use="Points/Carried" name="Load" key="corpse"/>
    <node name="Near" pos="0 0 -2"/>
    <node name="Far" pos="0 0 -8"/>
  </node>
</content>)xml";

} // namespace

void StaffYardTest::SetUp() {
    Set("SkipTutorial", "true");
    _editBalance = [](BalanceConfig& balance) {
        // The text goes in through the balance hook, set before Begin, because MoveTo(Field)
        // further down needs the level to be known by then.
        Resolve<ContentLibrary>().AddText(Level, "field.xml");
        for (const RoomType type :
             {RoomType::Farewell, RoomType::FoodService, RoomType::Cemetery, RoomType::Research, RoomType::Cleaner}) {
            RoomConfig& room = balance.Rooms.emplace_back();
            room.Region = Field.Id;
            room.RoomType = type;
            room.OtherStartLevel = 1;
            room.CycleDelay = Cycle;
            RoomItemConfig& item = balance.Items.emplace_back();
            item.Region = Field.Id;
            item.RoomType = type;
            item.ItemId = item.OtherStartLevel = item.Cap = 1;
        }
    };
    Begin();
    MoveTo(Field);
    _flags->Remove(GameFlag::ServiceRoomsOpened);
    // Removal changes the list, so the front is read afresh on every pass instead of iterating
    // over it.
    while (!_characters->Characters().empty()) {
        _characters->RemoveCharacterView(*_characters->Characters().front());
    }
}

Node& StaffYardTest::At(std::string_view path) {
    return *Handle<Node>(Resolve<LevelSystem>().CurrentLevel()->GetNode().Find(path));
}

bool StaffYardTest::IsAt(const CharacterView& character, std::string_view path) {
    // Passing close by is not enough: the character must also have stopped.
    return !character.IsMoving() && glm::distance(character.GetNode().Position(), At(path).Position()) < 0.1F;
}

double StaffYardTest::PlayUntil(const std::function<bool()>& holds, double limit) {
    constexpr double Interval = 0.05;
    double seconds = 0;
    // The condition is tested before the first step, so one that holds already gives 0. Otherwise
    // the result is rounded up to a step: something true after 0.12 s is seen at 0.15.
    for (; !holds() && seconds < limit; seconds += Interval) {
        Play(Interval);
    }
    // This calls the condition once more, so it must bear an extra call. A miss is recorded but
    // does not end the test.
    EXPECT_TRUE(holds()) << "not within " << limit << " s";
    return seconds;
}

} // namespace qa
