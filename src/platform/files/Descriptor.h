#pragma once

#include <filesystem>

namespace qa {

/// An open file or folder of the operating system, closed with this object.
class Descriptor {
public:
    /// `flags` are those of open(2). Throws `std::system_error`.
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Throws the `std::system_error` that `errno` names.
[[noreturn]] void ThrowLastSystemError();

} // namespace qa
