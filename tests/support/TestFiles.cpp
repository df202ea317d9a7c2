/*
 * Locates the project's folders, and writes and reads files by their path within a scratch folder.
 */
#include "support/TestFiles.h"

#include <fstream>

#include "engine/content/Element.h"

namespace qa {

std::filesystem::path SourceFolder() {
    return QA_SOURCE_DIR;
}

std::filesystem::path ContentFolder() {
    return SourceFolder() / "content";
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    // Opening a file for writing makes no folders, so its parent must exist first.
    std::filesystem::create_directories((Path() / name).parent_path());
    std::ofstream(Path() / name, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    return ReadContentFile(Path() / name);
}

} // namespace qa
