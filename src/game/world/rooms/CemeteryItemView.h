#pragma once

#include "game/world/rooms/RoomItemView.h"

namespace qa {

class GameBalanceConfigs;

/// An item of the cemetery, whose cycle follows the formula of the grave diggers' training.
class CemeteryItemView : public RoomItemView {
protected:
    void CreateParams() override;
    void UpdateParams() override;

private:
    void UpdateCycleDelay();

    Inject<GameBalanceConfigs> _balance;
};

} // namespace qa
