/*
 * Runs the life of a game's services: binding claims a slot, BuildService or BuildAll runs its
 * builder, and the destructor empties the slots again. The current container is kept in a static
 * pointer, through which the captureless builders find their owner.
 */
#include "engine/object/Container.h"

#include <stdexcept>

#include "engine/object/Strings.h"

namespace qa {

namespace {

Container* currentContainer = nullptr;

} // namespace

void* detail::BuildService(ServiceSlot& slot, const std::type_info& pointerType) {
    if (!slot.bound) {
        throw std::logic_error("No " + TypeName(pointerType) + " is bound");
    }
    if (slot.build == nullptr) {
        throw std::logic_error(TypeName(pointerType) + " is used before its construction has ended");
    }
    // The builder is cleared before it runs, so a constructor that comes back here for its own
    // service, even by way of others, meets the exception above and not endless recursion.
    std::exchange(slot.build, nullptr)();
    return slot.instance;
}

Container::Container() {
    if (currentContainer != nullptr) {
        throw std::logic_error("Only one game can run at a time");
    }
    currentContainer = this;
}

Container::~Container() {
    for (Object* object : _objects) {
        Lifetime::End(*object);
    }
    // Clears `bound` as well, so that the next game can claim the same slots.
    for (detail::ServiceSlot* slot : _slots) {
        *slot = {};
    }
    // The service kept last goes first, an order that clearing the vector would not promise.
    while (!_services.empty()) {
        _services.pop_back();
    }
    Lifetime::Sweep();
    currentContainer = nullptr;
}

void Container::BuildAll() {
    // By position, since a constructor may bind more.
    for (std::size_t i = 0; i < _slots.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (_slots[i]->build != nullptr) {
            std::exchange(_slots[i]->build, nullptr)();
        }
    }
}

Container& Container::Current() {
    return *currentContainer;
}

detail::ServiceSlot& Container::Claim(detail::ServiceSlot& slot, const std::type_info& pointerType) {
    if (slot.bound) {
        throw std::logic_error(TypeName(pointerType) + " is bound twice");
    }
    slot.bound = true;
    _slots.push_back(&slot);
    return slot;
}

} // namespace qa
