/*
 * Ties a descriptor from open(2) to the life of an object and turns `errno` into an exception.
 */
#include "platform/files/Descriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace qa {

namespace {

constexpr mode_t NewFileMode = 0644;

} // namespace

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {
    if (_descriptor < 0) {
        ThrowLastSystemError();
    }
}

// Never runs after a failed open, because the constructor has thrown by then.
Descriptor::~Descriptor() {
    close(_descriptor);
}

void ThrowLastSystemError() {
    throw std::system_error(errno, std::generic_category());
}

} // namespace qa
