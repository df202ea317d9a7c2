#pragma once

#include <string>

#include "game/world/BaseView.h"

namespace qa {

/// Something that a character can show, carry or put down, and a socket for other such things.
// PENDING: `Show` by keys and `ShowSkin`.
class CharacterItemView : public BaseView {
public:
    void Describe(Fields& fields) override;

    /// The kind of thing, or the kind that the socket takes.
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

} // namespace qa
