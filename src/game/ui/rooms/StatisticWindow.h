#pragma once

#include <vector>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameParamFactory;
class GameSystem;
class RoomsFactory;
class StatisticWindowItem;
class Text;

/// What the business earns, and what each room could. It shows as many rooms as it has rows.
class StatisticWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

private:
    float CemeteryStaffIncome() const;
    void RedrawRooms();

    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<RoomsFactory> _rooms;

    Link<Text> _incomeTitle;
    Link<Text> _incomeText;
    Link<Text> _corpseIncomeTitle;
    Link<Text> _corpseIncomeText;
    Link<Text> _offlineLimitTitle;
    Link<Text> _offlineLimitText;

    std::vector<Link<StatisticWindowItem>> _items;
};

} // namespace qa
