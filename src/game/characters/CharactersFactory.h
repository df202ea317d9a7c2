#pragma once

#include <concepts>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Math.h"
#include "engine/scene/NodePool.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/characters/view/CharacterConfig.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/ITickableSystem.h"
#include "game/world/rooms/IRoomStaff.h"

namespace qa {

class BuildingObjectView;
class GameParamFactory;
class GameSystem;
class GameProgress;
class LevelSystem;
class RoomsFactory;
struct CardConfig;
struct CharacterData;

/// Spawns, ticks and removes the characters and the construction sites of the level. A lookup that finds nobody gives
/// null.
class CharactersFactory : public Object, public ITickableSystem, public IRoomStaff {
public:
    CharactersFactory();

    void OnLevelLoaded();
    void Tick(float deltaTime) override;
    void OnDestroyLevel();

    // Spawning.

    /// Stands at the level's spawn point with nothing to do.
    CharacterView& SpawnEmptyCharacterView(const CharacterConfig& config = {});
    /// Null when the behaviour has removed the character in its first step.
    CharacterView* SpawnCustomCharacter(const SharedBehaviour& behaviour);
    /// A worker of that room, who appears at a work place or in its queue.
    CharacterView& SpawnDefaultCharacter(RoomType roomType, CharacterType type) override;
    /// Hires such a worker for `price` soft: spawned and paid in one save. False, with nothing done, without the cash.
    bool HireForSoft(RoomType roomType, CharacterType type, float price, SpendCurrencyItem item);
    /// The card's manager, unless it is there already.
    void SpawnCardCharacter(const CardConfig& card);
    /// Takes on a character that is placed in the level's template.
    void InitCharacter(CharacterView& character, const SharedBehaviour& behaviour);
    /// Removing one twice is harmless.
    void RemoveCharacterView(CharacterView& character);

    /// The hired staff of the cemetery; other workers come with their rooms' items.
    std::vector<CharacterData> GetData() const;
    void LoadFromData(const std::vector<CharacterData>& records);

    // Lookups.

    const std::vector<Handle<CharacterView>>& Characters() const { return _chars; }
    std::vector<CharacterView*> GetCharactersByRoom(RoomType room) const;
    int GetCharactersCount(RoomType room, CharacterType type) const override;
    std::vector<CharacterView*> GetAngryCharacters() const;
    /// The same without the hidden ones, such as the critics of a place in town that is closed, who keep their
    /// last emotion unseen: what the upset button counts and shows.
    std::vector<CharacterView*> GetAngryCharactersInSight() const;
    CharacterView* GetCharacter(RoomType room, CharacterType type) const;
    CharacterView* GetCharacter(const CardConfig& card) const;
    template <std::predicate<CharacterView&> Predicate>
    CharacterView* GetCharacter(Predicate predicate) const {
        for (CharacterView* character : _chars) {
            if (character != nullptr && predicate(*character)) {
                return character;
            }
        }
        return nullptr;
    }

    // Construction sites.

    /// A site that stands until the timer completes. `upgradeRoomType` is `None` for something new.
    void SpawnBuilders(GameProgress& timer, Vec3 position, Vec3 scale, RoomType upgradeRoomType) override;
    SharedBehaviour MakeRoomLogic(RoomPointView* point) override;
    void RemoveBuilders(BuildingObjectView& site);
    const std::vector<Handle<BuildingObjectView>>& Builders() const { return _builders; }

    /// What `CharacterViewBase::EmotionChanged` gives.
    Event<> EmotionChanged;

private:
    void SaveLevelLoaded();
    void SpawnResearchers();
    CharacterView& SpawnAtTarget(const CharacterConfig& config, const SharedBehaviour& behaviour);

    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levelSystem;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
    NodePool<CharacterView> _pool;
    NodePool<BuildingObjectView> _buildersPool;
    std::vector<Handle<CharacterView>> _chars;
    /// The characters of this step; kept for its memory.
    std::vector<Handle<CharacterView>> _ticked;
    std::vector<Handle<BuildingObjectView>> _builders;
};

} // namespace qa
