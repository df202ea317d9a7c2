#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"
#include "game/save/SaveKeys.h"

namespace qa {

namespace {

/// Writes straight into the text: the game saves after every purchase, and a JSON tree costs many times as much.
class JsonWriter {
public:
    template <class T>
    void operator()(std::string_view key, T& value, Limits /*limits*/ = {}) {
        Separate();
        _text.append(1, '"').append(key).append("\":");
        Write(value);
    }

    template <class T>
    void Write(T& value) {
        if constexpr (std::is_enum_v<T>) {
            WriteNumber(static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            WriteNumber(value);
        } else {
            _text += '{';
            Keys(*this, value);
            _text += '}';
        }
    }

    template <class T>
    void Write(std::vector<T>& list) {
        _text += '[';
        for (T& element : list) {
            Separate();
            Write(element);
        }
        _text += ']';
    }

    void Write(bool& value) { _text += value ? "true" : "false"; }

    void Write(std::string& value) {
        _text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::string TakeText() { return std::move(_text); }

private:
    void Separate() {
        if (_text.back() != '{' && _text.back() != '[') {
            _text += ',';
        }
    }

    template <class T>
    void WriteNumber(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            // JSON has no infinity and no NaN.
            constexpr T Largest = std::numeric_limits<T>::max();
            value = std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
        }
        std::array<char, 32> digits{};
        _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    }

    std::string _text;
};

} // namespace

template <class Record>
std::string ToJson(const Record& record) {
    JsonWriter writer;
    // The list of keys also serves reading, and so takes a record that could be changed.
    writer.Write(const_cast<Record&>(record));
    return writer.TakeText();
}

template std::string ToJson(const MainData&);
template std::string ToJson(const GameData&);
template std::string ToJson(const LevelData&);

} // namespace qa
