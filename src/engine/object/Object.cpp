/*
 * Gives each object a slot of identity numbers that weak pointers compare with the number they
 * remember. Construction takes a free slot or adds one, and destruction zeroes it and offers it
 * for reuse. `Lifetime` changes the numbers in between, and buried objects wait in the registry
 * until `Sweep`.
 */
#include "engine/object/Object.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

struct Registry {
    // A deque, because growing it at the end leaves existing slots where they are, and objects and
    // handles keep pointers to them.
    std::deque<ObjectSlot> slots;
    std::vector<ObjectSlot*> freeSlots;
    std::vector<std::unique_ptr<Object>> buried;
    ObjectId lastId = 0;
};

/// Never freed, so that a handle can be read at any time, even while the process ends.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    if (registry.freeSlots.empty()) {
        _slot = &registry.slots.emplace_back();
    } else {
        _slot = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    }
    // One counter serves all slots, so a handle left from a slot's former object cannot match its
    // new one. Counting starts at 1, as 0 means nobody.
    _slot->use = _slot->life = ++registry.lastId;
}

Object::~Object() {
    *_slot = {};
    TheRegistry().freeSlots.push_back(_slot);
}

void Lifetime::Shelve(Object& object) {
    object._slot->use = 0;
}

void Lifetime::Renew(Object& object) {
    // `life` stays as it was, so a `Link` survives the trip through the pool.
    object._slot->use = ++TheRegistry().lastId;
}

// The slot is not offered for reuse here: the object still points to it until its destructor runs.
void Lifetime::End(Object& object) {
    *object._slot = {};
}

void Lifetime::Bury(std::unique_ptr<Object> object) {
    End(*object);
    TheRegistry().buried.push_back(std::move(object));
}

void Lifetime::Sweep() {
    // A destructor may bury what its object owned.
    while (!TheRegistry().buried.empty()) {
        // The list is moved out first, so that a destructor calling `Bury` adds to a fresh list
        // and not to the one being cleared.
        std::exchange(TheRegistry().buried, {}).clear();
    }
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("An empty handle to a " + TypeName(pointerType) + " was used");
}

} // namespace qa
