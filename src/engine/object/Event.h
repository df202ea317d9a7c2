#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/Delegate.h"

namespace qa {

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
        }
    }

    /// Removes the handler's latest subscription, if it has one.
    void operator-=(const Handler& handler) {
        if (Has(handler)) {
            std::vector<Handler>& handlers = Edit();
            handlers.erase(std::find(handlers.rbegin(), handlers.rend(), handler).base() - 1);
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
    /// The list, copied first when a raise is walking it, and rid of handlers whose objects have gone.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace qa
