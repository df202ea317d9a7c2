#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/object/Enum.h"

namespace qa {

/// A language's value is its place among the translations of a row.
QA_ENUM(Language, None = -1, Ru = 0, En = 1);

struct LocalizationData {
    std::string Token;
    std::vector<std::string> Translations;
    SourceLocation Source;
};

/// Every text the player sees, by token. The game reads it through `PrettyPrint::ToLocalized`.
class Localization {
public:
    /// Reads content/localization.csv. Throws `ContentError`.
    explicit Localization(const std::filesystem::path& contentFolder);

    /// Tokens are in upper case, but for "exp3", "exp6" and so on. One that is not in the table comes back as it is.
    std::string Get(std::string_view token) const;
    bool Has(std::string_view token) const { return _rows.contains(token); }
    /// The rows that an earlier row of the same token hides.
    const std::vector<LocalizationData>& Duplicates() const { return _duplicates; }

private:
    void Add(LocalizationData row);

    std::map<std::string, LocalizationData, std::less<>> _rows;
    std::vector<LocalizationData> _duplicates;
    Language _language = Language::En;
};

} // namespace qa
