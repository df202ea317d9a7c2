#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/save/GameRecords.h"

namespace qa {

class GameParam;
class GameParamFactory;
class GameSystem;

/// Things that happen once, when enough corpses have been buried.
class CustomEventSystem : public Object {
public:
    using EventType = CorpseCountEventType;
    using EventInvokeClass = qa::EventInvokeClass;

    void Init();
    /// Does nothing when there is an entry of that type or, with `checkIfCompleted`, when the count is past already.
    void AddEvent(EventType type, int corpseCount, bool checkIfCompleted = false);
    /// What happens when an entry of `type` is reached. The feature it belongs to registers it as it starts.
    void RegisterEvent(EventType type, std::function<void()> perform);

    const std::vector<EventInvokeClass>& Data() const { return _data; }
    void LoadFromData(const std::vector<EventInvokeClass>& entries);

private:
    void OnCorpseParamChanged();
    void InvokeEvent(EventInvokeClass& entry);
    EventInvokeClass* Find(EventType type);

    Inject<GameSystem> _game;
    Inject<GameParamFactory> _params;
    Handle<GameParam> _param;
    std::vector<EventInvokeClass> _data;
    std::map<EventType, std::function<void()>> _performers;
};

} // namespace qa
