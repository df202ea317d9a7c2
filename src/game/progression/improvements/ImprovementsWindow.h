#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameParamFactory;
class ImprovementsSystem;

/// All research, on three tabs. A badge inside a tab counts what could be started there.
class ImprovementsWindow : public BaseWindow {
public:
    void Open(const Arguments& arguments) override;
    void SelectTab(WindowTabView& tab) override;
    void UpdateLocalization() override;
    void Close() override;

private:
    void RedrawBadges();
    void RedrawBadge(const WindowTabView& tab);
    void RedrawItems();

    Inject<GameParamFactory> _params;
    Inject<ImprovementsSystem> _improvements;

    WindowTabType _currentType = WindowTabType::FuneralHome;
};

} // namespace qa
