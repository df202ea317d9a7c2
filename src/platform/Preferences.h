#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace qa {

class Files;

/// Small values that last between runs, apart from the saves. Each change is stored at once.
class Preferences {
public:
    /// An unreadable preferences file is set aside, and the preferences start empty.
    explicit Preferences(Files& files);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    /// These give `fallback` for a key that is absent or holds the other type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteAll();

private:
    bool Load(std::string_view text);
    void Store();

    Files* _files;
    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

} // namespace qa
