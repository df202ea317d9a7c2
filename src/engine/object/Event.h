#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Delegate.h"

namespace qa {

/// How many handlers all events hold between them, those whose objects have gone included: a census that shows
/// subscriptions piling up over a long game.
inline std::atomic<std::int64_t> EventHandlersHeld{0};

/// A list of handlers: `Opened += {this, &Hall::Greet};` subscribes, `-=` leaves and `Opened();` raises.
/// A raise calls the handlers that the event had when it began, in order, skipping those whose object has gone since.
/// A handler may do anything to the event, even destroy it.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    /// A handler subscribed twice runs twice.
    void operator+=(Handler handler) {
        if (handler) {
            Edit().push_back(std::move(handler));
            Census(1);
        }
    }

    /// Removes the handler's latest subscription, if it has one.
    void operator-=(const Handler& handler) {
        if (Has(handler)) {
            std::vector<Handler>& handlers = Edit();
            handlers.erase(std::find(handlers.rbegin(), handlers.rend(), handler).base() - 1);
            Census(-1);
        }
    }

    /// Subscribes the handler unless it is subscribed already.
    void AddOnce(Handler handler) {
        if (!Has(handler)) {
            *this += std::move(handler);
        }
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const std::vector<Handler>> handlers = _handlers) {
            for (const Handler& handler : *handlers) {
                handler(args...);
            }
        }
    }

    bool Has(const Handler& handler) const {
        return handler && _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

    /// How many handlers a raise would call.
    int Count() const {
        const auto isLive = [](const Handler& handler) { return static_cast<bool>(handler); };
        return _handlers ? static_cast<int>(std::count_if(_handlers->begin(), _handlers->end(), isLive)) : 0;
    }

    bool IsEmpty() const { return Count() == 0; }
    void Clear() { _handlers.reset(); }

private:
    static void Census(std::int64_t change) { EventHandlersHeld.fetch_add(change, std::memory_order_relaxed); }

    /// The handlers themselves, counted for as long as a list lives, a copy being raised included.
    struct Handlers : std::vector<Handler> {
        Handlers() = default;
        Handlers(const Handlers& other) : std::vector<Handler>(other) { Census(std::ssize(*this)); }
        Handlers(Handlers&&) = delete;
        Handlers& operator=(const Handlers&) = delete;
        Handlers& operator=(Handlers&&) = delete;
        ~Handlers() { Census(-std::ssize(*this)); }
    };

    /// The list, copied first when a raise is walking it, and rid of handlers whose objects have gone.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<Handlers>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<Handlers>(*_handlers);
        }
        const auto stale = std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        Census(-static_cast<std::int64_t>(stale));
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

} // namespace qa
