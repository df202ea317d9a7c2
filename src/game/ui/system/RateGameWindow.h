/*
 * Declares a window that adds to BaseWindow a balance check on whether it may open, records in the
 * game system on opening and on rating, and one required button that leads to the store.
 */
#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameBalanceConfigs;
class GameSystem;
class Links;
class ProjectSettings;

/// Asks for a rating in the app store.
class RateGameWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    bool IsCanOpen() const override;
    void Init() override;
    void Open(const Arguments& arguments) override;

private:
    void OnPressedRate();

    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _game;
    Inject<Links> _links;
    Inject<ProjectSettings> _project;
    Link<BaseButton> _rateButton;
};

} // namespace qa
