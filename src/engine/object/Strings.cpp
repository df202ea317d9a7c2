/*
 * Splits, trims, replaces and compares text, and makes type names readable. Trimming and splitting
 * return views into the caller's text, which must outlive them, while replacing and changing case
 * return new strings. `SplitList` and `SplitWords` build on `Trim`, and `TypeName` cleans its
 * result with `ReplaceAll`.
 */
#include "engine/object/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace qa {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

// Other bytes, those of UTF-8 sequences included, pass unchanged in any locale.
char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // Without this, text that is empty or all white space would make `substr` throw.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// "a,,b" gives "a", "" and "b". Empty text gives one empty piece, and a separator at the end adds
// an empty last one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::transform(pieces.begin(), pieces.end(), pieces.begin(), Trim);
    // Must follow the trimming, so that a blank piece counts as empty: "a, ,b" gives "a" and "b".
    std::erase(pieces, std::string_view());
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // `text` is trimmed before each pass, so the last word found lies at its very start and its
    // size is what to skip. For " a bc" the passes see "a bc" and then "bc", whose search finds no
    // white space and takes the rest.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so the text is returned unchanged. Inserted
    // text is not searched again: replacing "aa" with "a" turns "aaaa" into "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, UpperOf);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, LowerOf);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, `equal` returns false for texts of different lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerOf(x) == LowerOf(y); });
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = ReplaceAll(readable ? readable.get() : type.name(), "qa::", "");
    // Callers can pass `typeid(T*)`, which needs only a forward declaration of `T`. One star is
    // dropped, so "qa::Hall*" ends as "Hall".
    if (name.ends_with('*')) {
        name.pop_back();
    }
    return ReplaceAll(name, "(anonymous namespace)::", "");
}

} // namespace qa
