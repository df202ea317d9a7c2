/*
 * Holds integers and strings in memory and mirrors them in one JSON file. The constructor loads
 * the file once, the getters look only at memory, and each setter rewrites the whole file through
 * `Store`.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "platform/Files.h"

namespace qa {

namespace {

constexpr std::string_view FileName = "preferences";

} // namespace

Preferences::Preferences(Files& files) : _files(&files) {
    const FileText file = files.Read(FileName);
    // A missing file is normal, as on a first run, and gives no warning.
    if (file.status != FileText::Status::Missing && !Load(file.text)) {
        Log::Warning("The preferences could not be read and have been set aside");
        // `Load` may have kept some entries before it met a bad one.
        _values.clear();
        files.SetAside(FileName);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    // `get_if` gives null when the entry holds the other type, which leads to the fallback.
    const int* value = entry != _values.end() ? std::get_if<int>(&entry->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const std::string* value = entry != _values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
    Store();
}

void Preferences::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    Store();
}

void Preferences::DeleteAll() {
    _values.clear();
    _files->Delete(FileName);
}

bool Preferences::Load(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object either, so one
    // test covers both cases.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        return false;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else {
            // A single fraction, boolean, null or nested value fails the whole load.
            return false;
        }
    }
    return true;
}

void Preferences::Store() {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    _files->Write(FileName, stored.dump());
}

} // namespace qa
