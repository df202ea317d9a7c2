#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"
#include "game/data/types/GameFlag.h"

namespace qa {

class AppEventProvider;
class CharactersFactory;
class GameBalanceConfigs;
class GameFlags;
class VisitorBehaviour;

/// The bus: it comes to its stop, lets out a few visitors one by one, drives off and is back after a while.
class VisitorBusBehaviour final : public EntityBehaviourBase {
public:
    void Init() override;
    void RunNextStep() override;
    void End() override { RunNextStep(); }

    /// Sends every waiting visitor on its way.
    void ForceCall();
    /// The visitor whom the tutorial follows: the second one. Null when there are fewer.
    CharacterView* FirstCharacter() const;

private:
    VisitorBehaviour* SpawnCharacter();
    void Spawn();
    void OnFlagSet(GameFlag flag);
    void Stop();
    Routine Unload();
    void LetOut(std::size_t firstCandidate);

    Inject<AppEventProvider> _eventProvider;
    Inject<CharactersFactory> _charactersFactory;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;

    Handle<PointView> _startPoint;
    Handle<PointView> _stopPoint;
    Handle<PointView> _endPoint;
    /// Where the visitors step out.
    Handle<PointView> _characterPoint;
    std::vector<Handle<VisitorBehaviour>> _visitors;
};

} // namespace qa
