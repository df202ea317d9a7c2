#pragma once

#include <array>
#include <string_view>

#include "engine/object/Arguments.h"
#include "engine/object/Event.h"
#include "game/data/types/GameEvents.h"

namespace qa {

/// The bus of game events. Receivers have run when `TriggerEvent` returns; an event meant for two channels is sent
/// twice.
class AppEventProvider : public Object {
public:
    using Receivers = Event<GameEvents, const Arguments&>;

    void TriggerEvent(AppEventType type, GameEvents gameEvent, const Arguments& list = {}) {
        Channel(type)(gameEvent, list);
    }

    /// After that much play, whatever has become of the sender, unless the level is left first.
    void TriggerEventLater(AppEventType type, GameEvents gameEvent, float seconds);

    /// Sends `LogError` to analytics: something was wrong, and the game carries on.
    void ReportError(std::string_view className, std::string_view methodName, std::string_view message);

    /// `GameInstaller` says who listens, and in which order.
    Receivers& Channel(AppEventType type) { return _channels.at(static_cast<std::size_t>(type)); }

private:
    std::array<Receivers, 3> _channels;
};

} // namespace qa
