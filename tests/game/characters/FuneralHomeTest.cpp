/*
 * Gives tests a started game and short ways to change its staff, rooms, plots and corpses. SetUp
 * has to run first; the helpers then act through the injected factories, PlayUntil moves time on,
 * and Heard reads the result from the task lines.
 */
#include "game/characters/FuneralHomeTest.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/ContentIds.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

void FuneralHomeTest::SetUp() {
    // Set before Begin, so that the game already starts with it.
    Set("SkipTutorial", "true");
    Begin();
}

void FuneralHomeTest::SendEverybodyHome() {
    // Walks over a copy, because removing characters changes the list; entries may be null.
    for (CharacterView* character : std::vector(_characters->Characters())) {
        if (character != nullptr) {
            _characters->RemoveCharacterView(*character);
        }
    }
    for (const auto type : {MapPoints::Type::WorkPlace, MapPoints::Type::Queue, MapPoints::Type::IdleWalk}) {
        std::ranges::for_each(_points->GetAllPoints(type, RoomType::None, false), MapPointsFactory::FreePoint);
    }
}

CharacterView& FuneralHomeTest::Hire(RoomType room, CharacterType type) {
    return _characters->SpawnDefaultCharacter(room, type);
}

void FuneralHomeTest::Build(RoomType room) {
    _rooms->GetRoom(room)->Upgrade();
}

void FuneralHomeTest::BuyPlots(int count) {
    for (int plot = 1; plot <= count; ++plot) {
        Grave(plot).Item()->SetRoomParams(1, 0, false);
    }
}

void FuneralHomeTest::AddCorpse(CorpseState state) {
    const bool isEmbalmed = state == CorpseState::Embalmed;
    _corpses->LoadFromData(CorpseData{.SKinId = isEmbalmed ? CorpseObject::EmbalmedSkin : 0, .State = state});
    // Loading is followed by the matching signal, raised by hand; the remaining states raise none.
    if (state == CorpseState::Delivered) {
        _corpses->DeliveredCorpseAdded();
    } else if (isEmbalmed) {
        _corpses->EmbalmedCorpseAdded();
    }
}

GravePointView& FuneralHomeTest::Grave(int plot) const {
    // Plots count from 1, so plot 1 is FirstGravePlot itself and plot 3 is two further.
    const RoomItemView* item = _rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::FirstGravePlot + plot - 1);
    return *item->GetNode().FindInChildren<GravePointView>(Inactive::Include);
}

int FuneralHomeTest::Heard(GameEvents event) const {
    // The space ends the name; without it CorpseDelivered would also count CorpseDeliveredToGrave.
    const std::string name = EnumName(event) + " ";
    return static_cast<int>(std::ranges::count_if(_tasks, [&](const auto& line) { return line.starts_with(name); }));
}

double FuneralHomeTest::PlayUntil(const std::function<bool()>& holds, double limit) {
    std::int64_t steps = 0;
    // Checked before the first step, so a condition that already holds gives 0 seconds.
    for (; !holds(); ++steps) {
        if (steps >= StepsIn(limit)) {
            throw std::runtime_error("it has not happened after " + std::to_string(limit) + " seconds");
        }
        Step();
    }
    return static_cast<double>(steps) / static_cast<double>(StepsIn(1));
}

} // namespace qa
