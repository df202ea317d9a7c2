#pragma once

#include "game/characters/vehicles/CarView.h"

namespace qa {

/// A horse and cart, for a town without cars. It has one look, and keeps to the middle of the road.
class HorseView final : public CarView {
public:
    void MoveToPoint(PointView& point, Delegate<> onReached) override;
    void StopMoving() override;
    void MoveToRoadLine(float /*speed*/) override {}
    void SetSkin(SkinType /*type*/) override {}
    void StartEngine() override {}
};

} // namespace qa
