#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qa {

/// Every mistake found in a content folder. No game or engine may be running.
std::vector<std::string> CheckContent(const std::filesystem::path& folder);

} // namespace qa
