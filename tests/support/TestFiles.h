#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "playtest/ScratchFolder.h"

namespace qa {

/// The top of the project's sources.
std::filesystem::path SourceFolder();
/// The content that the game ships with.
std::filesystem::path ContentFolder();

/// A scratch folder with files of the test's making.
class TempFolder : public ScratchFolder {
public:
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view text) const;
    std::string Read(const std::filesystem::path& name) const;
};

} // namespace qa
