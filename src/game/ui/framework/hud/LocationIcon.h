#pragma once

#include "engine/scene/Component.h"
#include "game/data/types/GameParamType.h"

namespace qa {

/// The picture of a value as the current location draws it: the town of an event pays in its own coin, and its
/// counters and price signs show that coin rather than the banknote of home.
class LocationIcon : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Takes the current location's picture.
    void Redraw();

protected:
    /// Something spawned with a level draws itself at once; the HUD is redrawn when its counters open.
    void OnEnable() override;

private:
    GameParamType _type = GameParamType::Soft;
    float _value = 0;
};

} // namespace qa
