#pragma once

#include <functional>

#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/CoreTest.h"
#include "game/save/LevelRecords.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

/// The first location as a new player has it after the tutorial: two graves, and no farewell hall.
class FuneralHomeTest : public CoreTest {
protected:
    void SetUp() override;

    /// Removes everybody, so that the test can hire whom it needs.
    void SendEverybodyHome();
    CharacterView& Hire(RoomType room, CharacterType type = CharacterType::Default);
    /// The room, with the staff that it brings.
    void Build(RoomType room);
    void BuyPlots(int count);
    /// A corpse appears in the garage, in the embalming room or in a grave.
    void AddCorpse(CorpseState state);
    GravePointView& Grave(int plot) const;
    int GravesIn(GravePointView::State state) const { return _points->GetAvailableGravesCount(state); }
    /// How often the tasks have heard of it.
    int Heard(GameEvents event) const;
    /// Plays until that holds, and gives the seconds it took; throws after `limit` seconds.
    double PlayUntil(const std::function<bool()>& holds, double limit = 120);

    Inject<CharactersFactory> _characters;
    Inject<CorpseFactory> _corpses;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
};

} // namespace qa
