#include "support/TestFiles.h"

#include <fstream>

#include "engine/content/Element.h"

namespace qa {

std::filesystem::path ContentFolder() {
    return std::filesystem::path(QA_SOURCE_DIR) / "content";
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    std::filesystem::create_directories((Path() / name).parent_path());
    std::ofstream(Path() / name, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    return ReadContentFile(Path() / name);
}

} // namespace qa
