/*
 * Keeps the characters and construction sites of the current level: takes them from pools, lists
 * them, ticks them and gives them back when they leave. Spawning resets a pooled view, gives it a
 * config and lists it before its behaviour takes the first step. Lookups filter that one list by
 * config or emotion. Loading a level brings in the background characters and the call centre,
 * while researchers follow the research room and the MaxResearchers parameter. Only staff marked
 * as savable in the cemetery goes into the save data.
 */
#include "game/characters/CharactersFactory.h"

#include <utility>

#include "engine/scene/Node.h"
#include "game/characters/construction/BuildingObjectView.h"
#include "game/characters/rooms/BaseRoomLogic.h"
#include "game/characters/staff/CallCenterLogic.h"
#include "game/characters/staff/CardCharacterBehaviour.h"
#include "game/characters/staff/ResearcherBehaviour.h"
#include "game/characters/staff/WorkerBehaviour.h"
#include "game/characters/vehicles/BackgroundBehaviours.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveSystem.h"
#include "game/world/LevelView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr int CharacterPoolSize = 50;
constexpr int SitePoolSize = 5;

// Collects the matching characters in list order. Handles without a character read as null and are
// skipped. The result is a separate vector, so spawning or removing characters does not disturb a
// loop over it.
template <class Predicate>
std::vector<CharacterView*> Select(const std::vector<Handle<CharacterView>>& characters, Predicate predicate) {
    std::vector<CharacterView*> selected;
    for (CharacterView* character : characters) {
        if (character != nullptr && predicate(*character)) {
            selected.push_back(character);
        }
    }
    return selected;
}

// Captures room and type by value, so the returned predicate stays valid after this call. Counting
// and finding a worker share it and so agree on who matches.
auto WorksAs(RoomType room, CharacterType type) {
    return
        [=](const CharacterView& character) { return character.Config.Room == room && character.Config.Type == type; };
}

} // namespace

CharactersFactory::CharactersFactory()
    : _pool(Resolve<Prefabs>().Require<CharacterView>(), CharacterPoolSize, "Characters"),
      _buildersPool(Resolve<Prefabs>().Require<BuildingObjectView>(), SitePoolSize, "Builders") {
    Resolve<SaveLevelLoaderComponent>().OnSaveLevelLoaded += {this, &CharactersFactory::SaveLevelLoaded};
}

// Sets up what depends on the level's layout: the research room's upgrades, the background
// characters and the call centre.
void CharactersFactory::OnLevelLoaded() {
    if (RoomView* research = _rooms->GetRoom(RoomType::Research)) {
        research->UpgradedEvent += {this, &CharactersFactory::SpawnResearchers};
    }
    for (int i = 0; i < _levelSystem->CurrentLevel()->BackgroundCharacters(); ++i) {
        SpawnCustomCharacter(MakeBehaviour<BackgroundCharacterBehaviour>());
    }
    // The work places only set the number: three desks in the hall give three call centre
    // characters, and none is told which desk is its own.
    const auto desks = _points->GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Default, RoomType::Hall, false);
    for (std::size_t i = 0; i < desks.size(); ++i) {
        SpawnCustomCharacter(MakeBehaviour<CallCenterLogic>());
    }
}

void CharactersFactory::Tick(float deltaTime) {
    // Characters come and go during their ticks.
    _ticked = _chars;
    // Walks the copy, since a spawn or removal would invalidate a loop over _chars itself. A
    // character spawned during this step is first ticked in the next one.
    for (CharacterView* character : _ticked) {
        if (character != nullptr) {
            character->Tick(deltaTime);
        }
    }
    for (BuildingObjectView* site : _builders) {
        site->Tick();
    }
}

void CharactersFactory::OnDestroyLevel() {
    // The list is emptied before the loop, so the erase inside RemoveCharacterView finds nothing
    // and cannot disturb the walk.
    for (CharacterView* character : std::exchange(_chars, {})) {
        if (character != nullptr) {
            RemoveCharacterView(*character);
        }
    }
    // RemoveBuilders erases the site from the list, so taking the front one each time ends the
    // loop.
    while (!_builders.empty()) {
        RemoveBuilders(*_builders.front());
    }
}

CharacterView& CharactersFactory::SpawnEmptyCharacterView(const CharacterConfig& config) {
    CharacterView& character = _pool.Take();
    // A pooled view may have served before, so it is reset before it gets its place and config.
    character.Reset();
    character.ForceMoveTo(_levelSystem->CurrentLevel()->DefaultSpawnPoint());
    character.Config = config;
    // Set after the config is copied, so the caller's value does not count. RemoveCharacterView
    // reads it to decide whether the view goes back to the pool.
    character.Config.IsPoolable = true;
    _chars.emplace_back(&character);
    return character;
}

CharacterView* CharactersFactory::SpawnCustomCharacter(const SharedBehaviour& behaviour) {
    // A handle rather than a plain pointer, because the first step may remove the character, and
    // the handle then gives null.
    const Handle<CharacterView> character = &SpawnEmptyCharacterView();
    character->RunNextStep(behaviour);
    return character;
}

CharacterView& CharactersFactory::SpawnDefaultCharacter(RoomType roomType, CharacterType type) {
    // Savable marks the worker for GetData, which still records it only if its room is the
    // cemetery.
    return SpawnAtTarget({.Room = roomType, .Type = type, .Savable = true}, MakeBehaviour<WorkerBehaviour>(roomType));
}

bool CharactersFactory::HireForSoft(RoomType roomType, CharacterType type, float price, SpendCurrencyItem item) {
    if (!_game->IsEnoughCurrency(GameParamType::Soft, price)) {
        return false;
    }
    // The batch lives until the function returns, so it spans both the spawn and the payment. The
    // funds are checked before it, so a refusal changes nothing.
    const SaveBatch batch(Resolve<SaveSystem>());
    SpawnDefaultCharacter(roomType, type);
    _game->SpendCurrency(GameParamType::Soft, price, SpendCurrencyPlace::CemeteryWindow, item);
    return true;
}

void CharactersFactory::SpawnCardCharacter(const CardConfig& card) {
    // The lookup compares Config.Card, which the config below fills in. The card's room goes to
    // the behaviour, not into the config.
    if (GetCharacter(card) == nullptr) {
        SpawnAtTarget({.Card = card.Id}, MakeBehaviour<CardCharacterBehaviour>(card.RoomType));
    }
}

void CharactersFactory::InitCharacter(CharacterView& character, const SharedBehaviour& behaviour) {
    // A character already on the list is not added again, or it would be ticked twice in each
    // step. Its new behaviour starts either way.
    if (std::find(_chars.begin(), _chars.end(), &character) == _chars.end()) {
        _chars.emplace_back(&character);
    }
    character.RunNextStep(behaviour);
}

void CharactersFactory::RemoveCharacterView(CharacterView& character) {
    if (!character.IsAlive()) {
        return;
    }
    // Read before OnDestroyLevel, so the choice rests on the config the character had in play.
    // Characters taken on from the level's template do not come from the pool and must not be
    // returned to it.
    const bool isPoolable = character.Config.IsPoolable;
    std::erase(_chars, &character);
    character.OnDestroyLevel();
    if (isPoolable) {
        _pool.Return(character);
    }
}

std::vector<CharacterData> CharactersFactory::GetData() const {
    std::vector<CharacterData> records;
    for (const CharacterView* character : GetCharactersByRoom(RoomType::Cemetery)) {
        if (character->Config.Savable) {
            records.push_back({RoomType::Cemetery, character->Config.Type});
        }
    }
    return records;
}

void CharactersFactory::LoadFromData(const std::vector<CharacterData>& records) {
    for (const CharacterData& record : records) {
        // Goes through the normal hiring path, so loaded staff is savable again and appears in the
        // next GetData. The records add to whoever is present already.
        SpawnDefaultCharacter(record.RoomType, record.Type);
    }
}

std::vector<CharacterView*> CharactersFactory::GetCharactersByRoom(RoomType room) const {
    return Select(_chars, [room](const CharacterView& character) { return character.Config.Room == room; });
}

int CharactersFactory::GetCharactersCount(RoomType room, CharacterType type) const {
    return static_cast<int>(Select(_chars, WorksAs(room, type)).size());
}

std::vector<CharacterView*> CharactersFactory::GetAngryCharacters() const {
    return Select(_chars, [](const CharacterView& character) {
        return character.CurrentEmotion() == CharacterView::EmotionType::Angry;
    });
}

std::vector<CharacterView*> CharactersFactory::GetAngryCharactersInSight() const {
    return Select(_chars, [](const CharacterView& character) {
        return character.GetNode().IsActive() && character.CurrentEmotion() == CharacterView::EmotionType::Angry;
    });
}

CharacterView* CharactersFactory::GetCharacter(RoomType room, CharacterType type) const {
    return GetCharacter(WorksAs(room, type));
}

CharacterView* CharactersFactory::GetCharacter(const CardConfig& card) const {
    return GetCharacter([&card](const CharacterView& character) { return character.Config.Card == card.Id; });
}

void CharactersFactory::SpawnBuilders(GameProgress& timer, Vec3 position, Vec3 scale, RoomType upgradeRoomType) {
    BuildingObjectView& site = _buildersPool.Take();
    // The site is initialised before it joins the list, so Tick does not meet one without its
    // timer.
    site.Init(timer, position, scale, upgradeRoomType);
    _builders.emplace_back(&site);
}

SharedBehaviour CharactersFactory::MakeRoomLogic(RoomPointView* point) {
    return MakeBehaviour<BaseRoomLogic>(point);
}

void CharactersFactory::RemoveBuilders(BuildingObjectView& site) {
    // The site goes back to the pool last, once it is torn down and off the list, since the pool
    // may then hand it out again.
    site.OnDestroyLevel();
    std::erase(_builders, &site);
    _buildersPool.Return(site);
}

void CharactersFactory::SaveLevelLoaded() {
    // The parameter may be missing, in which case there is nothing to subscribe to, but the spawn
    // below still runs.
    if (GameParam* researchers = _params->GetParam<GameSystem>(GameParamType::MaxResearchers)) {
        researchers->UpdatedEvent.AddOnce({this, &CharactersFactory::SpawnResearchers});
    }
    // A research room that a new location starts with was never upgraded.
    SpawnResearchers();
}

void CharactersFactory::SpawnResearchers() {
    const RoomView* room = _rooms->GetRoom(RoomType::Research);
    // No researchers come while the research room is missing or still at level 0.
    if (room == nullptr || room->Level() <= 0) {
        return;
    }
    const float wanted = _params->GetParamValue<GameSystem>(GameParamType::MaxResearchers);
    // Only makes up the difference, so repeated calls add nobody extra. With 3 wanted and 1
    // present it spawns 2; with 1 wanted and 3 present it spawns none and removes none. A wanted
    // value of 2.5 gives 3.
    for (auto count = GetCharactersByRoom(RoomType::Research).size(); static_cast<float>(count) < wanted; ++count) {
        SpawnAtTarget({.Room = RoomType::Research}, MakeBehaviour<ResearcherBehaviour>());
    }
}

CharacterView& CharactersFactory::SpawnAtTarget(const CharacterConfig& config, const SharedBehaviour& behaviour) {
    CharacterView& character = SpawnEmptyCharacterView(config);
    // The first step runs before the move, because ForceMoveTo without a point goes to the target
    // that the step has set. In the other order the character would not yet have one and would
    // start from the spawn point.
    character.RunNextStep(behaviour);
    character.ForceMoveTo();
    return character;
}

} // namespace qa
