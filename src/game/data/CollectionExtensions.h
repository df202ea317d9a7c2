#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

// Each of these gives null, 0 or the like where there is no such element.

namespace qa {

template <class List>
typename List::value_type FirstValue(const List& list) {
    return list.empty() ? typename List::value_type{} : list.front();
}

template <class List>
typename List::value_type LastValue(const List& list) {
    return list.empty() ? typename List::value_type{} : list.back();
}

/// Takes the first element out of the list.
template <class List>
typename List::value_type PopFirst(List& list) {
    if (list.empty()) {
        return {};
    }
    typename List::value_type first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// The first element whose `key` equals `value`: `FindBy(balance.Offers, &OfferConfig::Id, 7)`.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    const auto found = std::ranges::find(list, value, key);
    return found != list.end() ? &*found : nullptr;
}

} // namespace qa
