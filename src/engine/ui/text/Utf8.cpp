/*
 * Turns UTF-8 bytes into code points and back, one character per call. The reader eats bytes from
 * the front of a view, the writer appends bytes to a string.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace qa {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int LongestSequence = 4;
constexpr int BitsPerTrailByte = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailBits = 0x3F;

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > LongestSequence) {
        return Replacement;
    }
    // A lead of 0xE2 has length 3, and the mask 0x7F >> 3 = 0x0F leaves 0x2.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the view, so the next call reads it as a lead.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & ~TrailBits) != TrailMark) {
            return Replacement;
        }
        character = character << BitsPerTrailByte | (text.front() & TrailBits);
        text.remove_prefix(1);
    }
    return character <= LastCharacter ? character : Replacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < TrailMark) {
        text += static_cast<char>(character);
        return;
    }
    const int trailBytes = 1 + static_cast<int>(character >= 0x800) + static_cast<int>(character >= 0x10000);
    // For two trail bytes 0xFF80 >> 2 is 0x3FE0, of which the cast keeps the mark 0xE0.
    text += static_cast<char>(0xFF80U >> trailBytes | character >> (trailBytes * BitsPerTrailByte));
    for (int i = trailBytes - 1; i >= 0; --i) {
        text += static_cast<char>(TrailMark | (character >> (i * BitsPerTrailByte) & TrailBits));
    }
}

} // namespace qa
