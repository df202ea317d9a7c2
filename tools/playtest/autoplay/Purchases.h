#pragma once

#include <optional>

namespace qa {

class Object;
class Player;
class RoomItemView;
class RoomView;

/// The next level of an item or, without one, of the room.
struct Purchase {
    RoomView* room = nullptr;
    RoomItemView* item = nullptr;
    float price = 0;
    bool isForTask = false;

    const Object& Subject() const;
};

/// What a sensible player wants next, affordable yet or not: what the task asks for unless that takes too long to save
/// up for, else the cheapest thing that adds to the income or opens a room.
std::optional<Purchase> NextPurchase(const Player& player);

} // namespace qa
