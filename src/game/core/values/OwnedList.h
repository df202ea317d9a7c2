#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "game/data/types/GameParamType.h"

namespace qa {

/// Values or timers in the order of their creation, found by owner and type without a scan.
template <class Item>
class OwnedList {
public:
    const std::vector<Item*>& Items() const { return _items; }

    void Add(Item& item) {
        _items.push_back(&item);
        _keys.push_back(KeyOf(*item.Owner(), item.Type()));
        _first.try_emplace(_keys.back(), &item);
    }

    /// The oldest item of that owner and type, or null.
    Item* Find(const Object& owner, GameParamType type) const {
        const auto found = _first.find(KeyOf(owner, type));
        return found != _first.end() ? found->second : nullptr;
    }

    /// The oldest item of that type whose owner is a `T`, or null.
    template <class T>
    Item* FindOfClass(GameParamType type) const {
        const auto found = std::ranges::find_if(
            _items, [type](const Item* item) { return item->Type() == type && IsOwnedBy<T>(*item); });
        return found != _items.end() ? *found : nullptr;
    }

    template <class T>
    std::vector<Item*> AllOfClass() const {
        return Select(&IsOwnedBy<T>);
    }

    template <class Predicate>
    std::vector<Item*> Select(Predicate predicate) const {
        std::vector<Item*> selected;
        for (Item* item : _items) {
            if (predicate(*item)) {
                selected.push_back(item);
            }
        }
        return selected;
    }

    /// Does nothing for an item that is not in the list.
    void Remove(const Item& item) {
        const auto position = std::ranges::find(_items, &item);
        if (position == _items.end()) {
            return;
        }
        const auto keyPosition = _keys.begin() + (position - _items.begin());
        const Key key = *keyPosition;
        _items.erase(position);
        _keys.erase(keyPosition);

        const auto heir = std::ranges::find(_keys, key);
        if (heir != _keys.end()) {
            _first[key] = _items[heir - _keys.begin()];
        } else {
            _first.erase(key);
        }
    }

private:
    /// The owner's id with the type in its lowest byte. Kept beside each item, whose owner may be gone by its removal.
    using Key = std::uint64_t;

    static Key KeyOf(const Object& owner, GameParamType type) {
        constexpr unsigned TypeBits = 8;
        return owner.InstanceId() << TypeBits | static_cast<std::uint8_t>(type);
    }

    template <class T>
    static bool IsOwnedBy(const Item& item) {
        return dynamic_cast<const T*>(item.Owner()) != nullptr;
    }

    std::vector<Item*> _items;
    std::vector<Key> _keys;
    std::unordered_map<Key, Item*> _first;
};

} // namespace qa
