#pragma once

#include <functional>
#include <map>

#include "game/data/types/StoreGroupId.h"
#include "game/ui/framework/badges/BadgeNotificationType.h"
#include "game/ui/framework/hud/GamePlayElement.h"

namespace qa {

/// What the buttons of the HUD open and what its badges count. The HUD knows only the kinds of its buttons and badges;
/// the windows and the counts belong to the features, which register them as the game is put together.
class HudRegistry {
public:
    /// Opens the window of a button; false when there is nothing to open yet.
    using Opener = std::function<bool()>;
    using Counter = std::function<int()>;
    /// Opens the store at that shelf.
    using StoreOpener = std::function<void(StoreGroupId)>;

    /// One opener a kind, and one counter a type: a second is a mistake.
    void RegisterOpener(GamePlayElement kind, Opener open);
    void RegisterCounter(BadgeNotificationType type, Counter count);
    void RegisterStore(StoreOpener open);

    /// A kind without an opener has nothing of its own to open, which is not a failure.
    bool Open(GamePlayElement kind) const;

    /// 0 for a type without a counter.
    int Count(BadgeNotificationType type) const;
    /// What a currency of the HUD opens when pressed; nothing before the store is registered.
    void OpenStore(StoreGroupId focus) const;

private:
    std::map<GamePlayElement, Opener> _openers;
    std::map<BadgeNotificationType, Counter> _counters;
    StoreOpener _store;
};

} // namespace qa
