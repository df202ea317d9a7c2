#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qa {

/// The content that the game ships with.
std::filesystem::path ContentFolder();

/// A new, empty folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view text) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace qa
