#pragma once

namespace qa {

/// A view of the level that answers the player's finger, whatever folder it comes from.
class Touchable {
public:
    /// The player has tapped it. False when nobody cares.
    virtual bool Touch() = 0;

protected:
    ~Touchable() = default;
};

} // namespace qa
