#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace qa {

/// Every mistake found in a content folder. No game or engine may be running. What will go wrong after `today`, such
/// as a calendar that runs out, goes to `warnings` when it is given.
std::vector<std::string> CheckContent(const std::filesystem::path& folder, DateTime today = {},
                                      std::vector<std::string>* warnings = nullptr);

} // namespace qa
