#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qa {

class LevelView;

/// The component on the root of a level, as `LevelSystem` knows it: which location the level is. The world's
/// `LevelView` is the one, and tells the rest.
class LevelRoot : public Component {
public:
    virtual int Id() const = 0;
    virtual const std::string& LevelName() const = 0;
    /// This, as the world sees it.
    virtual LevelView& View() = 0;
};

} // namespace qa
