#pragma once

#include <string_view>

namespace qa {

struct Element;

/// A named picture of the content folder, or none. Cheap to copy and compare; valid as long as the game runs.
class Sprite {
public:
    Sprite() = default;

    explicit operator bool() const { return _definition != nullptr; }
    /// Empty for no sprite.
    std::string_view Name() const;
    bool operator==(const Sprite&) const = default;

private:
    friend class Sprites;

    explicit Sprite(const Element* definition) : _definition(definition) {}

    const Element* _definition = nullptr;
};

/// The id of a `<sprite>`; an empty text is no sprite.
void ParseText(std::string_view text, Sprite& value);

} // namespace qa
