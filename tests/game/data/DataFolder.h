#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/TestFiles.h"

namespace qa {

/// A copy of the shipped content that a test may change.
class DataFolder : public TempFolder {
public:
    DataFolder() { std::filesystem::copy(ContentFolder(), Path(), std::filesystem::copy_options::recursive); }

    void Append(const std::filesystem::path& name, std::string_view lines) const {
        Write(name, Read(name) + std::string(lines));
    }

    /// Replaces the value of a line of the constants, in the balance or in one of its variants.
    void SetConstant(const std::string& name, const std::string& value, const std::string& variant = {}) const {
        std::string text = Read("balance/Constants.csv");
        const std::size_t start = text.find('\n' + name + ',') + name.size() + 2;
        text.replace(start, text.find(',', start) - start, value);
        Write(std::filesystem::path("balance") / variant / "Constants.csv", text);
    }
};

/// The message of what `action` throws; empty when it does not.
template <class Action>
std::string FailureOf(const Action& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

} // namespace qa
