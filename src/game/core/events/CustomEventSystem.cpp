/*
 * Watches the corpse count and performs an entry once the count reaches its target. Entries come
 * from `Init`, from callers or from a save, while features register separately what each type
 * does. The `IsCalled` mark is part of the saved record, and it keeps an entry from being
 * performed again.
 */
#include "game/core/events/CustomEventSystem.h"

#include <utility>

#include "engine/object/Log.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"

namespace qa {

namespace {

constexpr int CorpsesForDailyQuests = 30;

} // namespace

void CustomEventSystem::Init() {
    _param = _params->GetParam(*_game, GameParamType::Corpses);
    _param->UpdatedEvent += {this, &CustomEventSystem::OnCorpseParamChanged};
    // Where a save holds this type, `LoadFromData` overwrites this default, including whether it
    // was called.
    AddEvent(EventType::OpenDailyQuests, CorpsesForDailyQuests);
}

void CustomEventSystem::AddEvent(EventType type, int corpseCount, bool checkIfCompleted) {
    if (Find(type) != nullptr) {
        return;
    }
    // A count equal to the target still lets the entry in: at 30 of 30 it is added, and performed
    // at the next change of the count.
    if (checkIfCompleted && _param->Value() > static_cast<float>(corpseCount)) {
        Log::Warning("Failed to add event {}. Corpse progress is bigger than target count", EnumName(type));
        return;
    }
    _data.push_back({.Type = type, .Corpses = corpseCount});
}

void CustomEventSystem::RegisterEvent(EventType type, std::function<void()> perform) {
    _performers[type] = std::move(perform);
}

void CustomEventSystem::LoadFromData(const std::vector<EventInvokeClass>& entries) {
    for (const EventInvokeClass& saved : entries) {
        if (EventInvokeClass* entry = Find(saved.Type)) {
            *entry = saved;
        } else {
            _data.push_back(saved);
        }
    }
}

void CustomEventSystem::OnCorpseParamChanged() {
    // A move loads the new location's count before its entries.
    if (_game->GamePaused()) {
        return;
    }
    for (std::size_t i = 0; i < _data.size(); ++i) { // NOLINT(modernize-loop-convert): an event may add entries.
        if (!_data[i].IsCalled && static_cast<float>(_data[i].Corpses) <= _param->Value()) {
            InvokeEvent(_data[i]);
        }
    }
}

void CustomEventSystem::InvokeEvent(EventInvokeClass& entry) {
    // Marked before the action runs. The action may add entries, which can move the vector's
    // storage and leave `entry` dangling, and a change of the count within it must not perform the
    // entry twice.
    entry.IsCalled = true;
    if (const auto perform = _performers.find(entry.Type); perform != _performers.end()) {
        perform->second();
    } else {
        Log::Warning("Nothing is registered for event {}", EnumName(entry.Type));
    }
}

EventInvokeClass* CustomEventSystem::Find(EventType type) {
    const auto entry = std::ranges::find(_data, type, &EventInvokeClass::Type);
    return entry != _data.end() ? &*entry : nullptr;
}

} // namespace qa
