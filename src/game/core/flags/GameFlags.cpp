/*
 * Holds the flags in a list that `Set` adds to only when a scan finds no entry, before the event
 * is raised, so handlers already see the flag.
 */
#include "game/core/flags/GameFlags.h"

#include "engine/object/Log.h"

namespace qa {

bool GameFlags::Has(GameFlag flag) const {
    return std::ranges::find(GlobalFlags, flag) != GlobalFlags.end();
}

void GameFlags::Set(GameFlag flag, bool update) {
    if (Has(flag)) {
        return;
    }
    Log::Info("Set GameFlag {}", EnumName(flag));
    GlobalFlags.push_back(flag);
    if (update) {
        OnFlagSet(flag);
    }
}

void GameFlags::Remove(GameFlag flag) {
    std::erase(GlobalFlags, flag);
}

} // namespace qa
