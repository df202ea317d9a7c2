#include "support/TestFiles.h"

#include <cstdlib>
#include <fstream>

#include "engine/content/Element.h"

namespace qa {

std::filesystem::path ContentFolder() {
    return std::filesystem::path(QA_SOURCE_DIR) / "content";
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quiet-acres-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    return ReadContentFile(_path / name);
}

} // namespace qa
