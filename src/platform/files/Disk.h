#pragma once

#include <filesystem>
#include <string_view>

namespace qa {

/// Puts whole files on the disk.
class Disk {
public:
    virtual ~Disk() = default;

    /// Writes a temporary file, syncs it and renames it over `path`, so that a crash or a power cut leaves the old text
    /// or the new one. Throws `std::system_error`.
    void Replace(const std::filesystem::path& path, std::string_view text);

protected:
    virtual void Put(int descriptor, std::string_view text);
    virtual void Sync(int descriptor);
};

} // namespace qa
