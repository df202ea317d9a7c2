#pragma once

#include <string>

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

namespace qa {

class Animation;
class Physics;

/// A door that opens for whoever comes up to it, and shuts a second after the last of them.
class DoorView : public Component {
public:
    /// Opens the door, if any, that is within `reach` in front of `comer`.
    static void OpenAhead(Physics& physics, const Node& comer, float reach);

    void Describe(Fields& fields) override;
    void Validate() const override;

    void Open();
    void Close();
    bool IsOpen() const { return _opened; }

private:
    void Awake() override;
    void OnDisable() override { _opened = false; }

    /// The clips are this followed by "open" and "close".
    std::string _animPrefix = "door_";
    Link<Animation> _animation;
    bool _opened = false;
};

} // namespace qa
