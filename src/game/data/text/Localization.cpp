/*
 * Reads the localization table into a map from token to translations and looks texts up in the
 * current language. Rows pass through Add, which settles the case of the token, sets duplicates
 * aside and fills blank translations, so that Get needs just a plain lookup.
 */
#include "game/data/text/Localization.h"

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "game/data/CsvTable.h"

namespace qa {

namespace {

// Sizes each row's translations, which are indexed by Language, so it must grow with that enum.
constexpr std::size_t LanguageCount = 2;
/// The one token that stands for a blank text.
constexpr std::string_view BlankToken = "EMPTY";

/// "exp3", "exp6" and so on, which are looked up in lower case.
bool IsNumberSuffix(std::string_view token) {
    constexpr std::string_view Prefix = "exp";
    return token.starts_with(Prefix) && ParseInt(token.substr(Prefix.size()));
}

std::vector<LocalizationData> ReadRows(const std::filesystem::path& file) {
    std::vector<LocalizationData> rows;
    for (const Element& line : ReadCsvTable(file, ShortRows::Allow)) {
        LocalizationData& row = rows.emplace_back(LocalizationData{.Source = line.where});
        // Must come before the columns are bound, since they refer to these strings and a later
        // resize could move them.
        row.Translations.resize(LanguageCount);
        Fields columns;
        columns.Required("Token", row.Token);
        columns("Ru", row.Translations[static_cast<int>(Language::Ru)]);
        columns("En", row.Translations[static_cast<int>(Language::En)]);
        columns.Load(line, nullptr);
    }
    return rows;
}

} // namespace

Localization::Localization(const std::filesystem::path& contentFolder) {
    for (LocalizationData& row : ReadRows(contentFolder / "localization.csv")) {
        Add(std::move(row));
    }
}

std::string Localization::Get(std::string_view token) const {
    const auto row = _rows.find(token);
    // A missing token is returned as it was given, so a gap shows up as the token instead of a
    // blank.
    return row != _rows.end() ? row->second.Translations[static_cast<int>(_language)] : std::string(token);
}

void Localization::Add(LocalizationData row) {
    if (!IsNumberSuffix(row.Token)) {
        row.Token = ToUpper(row.Token);
    }
    // The first row with a token wins. The check follows the upper-casing, so "play" and "Play"
    // count as duplicates.
    if (Has(row.Token)) {
        Log::Warning("\"{}\" token already exists in localization", row.Token);
        _duplicates.push_back(std::move(row));
        return;
    }
    for (std::string& translation : row.Translations) {
        // A blank translation becomes the token, language by language, except for the token meant
        // to be blank.
        if (translation.empty() && row.Token != BlankToken) {
            translation = row.Token;
        }
    }
    _rows.emplace(row.Token, row);
}

} // namespace qa
