/*
 * Parses the text into a JSON tree and walks the `Keys` list of the record's type, which hands
 * each key and field to a reader. The field's type picks the `Read` that takes it, and nested
 * records get a reader of their own. Mended values are noted in one shared list, while a wrong
 * shape throws and can leave the record half filled, so `SaveSystem::ReadFile` reads into a blank
 * one.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Numbers.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveKeys.h"

namespace qa {

namespace {

using Json = nlohmann::json;

// For fields listed without limits: converting a double beyond this range to an int is undefined.
constexpr Limits DefaultLimits{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// Reads one JSON object into one record.
class JsonReader {
public:
    JsonReader(const Json& object, std::vector<std::string>& mended) : _object(&object), _mended(&mended) {}

    template <class T>
    void operator()(std::string_view key, T& value, Limits limits = DefaultLimits) {
        const auto found = _object->find(key);
        // A field whose key is absent or null keeps the value it had.
        if (found != _object->end() && !found->is_null()) {
            _key = key;
            _limits = limits;
            // `&=` still reads the remaining keys after an unknown value.
            _isKnown &= Read(*found, value);
        }
    }

    /// False for a value, or a record with a value, that is no member of its enumeration.
    template <class T>
    bool Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            return ReadEnum(json, value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = Narrow<T>(ReadNumber(json));
            return true;
        } else {
            Expect(json.is_object(), "an object");
            // With its own reader, a nested record cannot overwrite the key and limits that the
            // next elements of a list still need.
            JsonReader reader(json, *_mended);
            Keys(reader, value);
            return reader._isKnown;
        }
    }

private:
    template <class T>
    bool Read(const Json& json, std::vector<T>& list) {
        Expect(json.is_array(), "a list");
        list.clear();
        for (const Json& element : json) {
            if (!Read(element, list.emplace_back())) {
                list.pop_back();
            }
        }
        // An unknown element costs only itself, never the record that holds the list.
        return true;
    }

    bool Read(const Json& json, bool& value) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
        return true;
    }

    bool Read(const Json& json, std::string& value) {
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
        return true;
    }

    template <class E>
    bool ReadEnum(const Json& json, E& value) {
        Expect(json.is_number(), "a number");
        const auto member = static_cast<E>(ToInt(json.get<double>()));
        if (!IsDefined(member)) {
            _mended->push_back(fmt::format("{} {} is unknown", _key, json.dump()));
            return false;
        }
        value = member;
        return true;
    }

    double ReadNumber(const Json& json) {
        Expect(json.is_number(), "a number");
        const auto number = json.get<double>();
        // A room's `Level`, limited to 0 to 3, loads a saved 7 as 3.
        if (number < _limits.min || number > _limits.max) {
            _mended->push_back(fmt::format("{} {} is out of range", _key, json.dump()));
        }
        return std::clamp(number, _limits.min, _limits.max);
    }

    template <class T>
    static T Narrow(double number) {
        if constexpr (std::is_same_v<T, float>) {
            // Rounding twice, to a double and then to a float, can miss the float that was written.
            return ParseFloat(PrintNumber(number)).value_or(0);
        } else {
            // A fraction saved for an int field is cut without a note: 2.7 loads as 2.
            return static_cast<T>(number);
        }
    }

    void Expect(bool isRight, std::string_view what) const {
        if (!isRight) {
            throw std::runtime_error(fmt::format("{} must be {}", _key, what));
        }
    }

    const Json* _object;
    std::vector<std::string>* _mended;
    // Stands in messages until a key is met, as when the outermost value is no object.
    std::string_view _key = "The file";
    Limits _limits = DefaultLimits;
    bool _isKnown = true;
};

} // namespace

template <class Record>
void FromJson(std::string_view text, Record& record, std::vector<std::string>& mended) {
    const Json json = Json::parse(text);
    // The result is dropped, as the outermost record has no list to be left out of.
    JsonReader(json, mended).Read(json, record);
}

// The template's body is visible only here, so another record type needs its own line or will not
// link.
template void FromJson(std::string_view, MainData&, std::vector<std::string>&);
template void FromJson(std::string_view, GameData&, std::vector<std::string>&);
template void FromJson(std::string_view, LevelData&, std::vector<std::string>&);

} // namespace qa
