#pragma once

#include "game/world/points/ClickableEventView.h"

namespace qa {

class AppEventProvider;
class CalculationComponent;
class CollectPopup;
class GameBalanceConfigs;
class GameSystem;
struct SoundEvents;

/// The parking meter, where the visitors' donations gather, up to a limit, until the player taps it.
class DonationPointView : public ClickableEventView {
public:
    DonationPointView();

    void Init() override;
    void OnDestroyLevel() override;
    bool IsAvailable() const override { return true; }
    bool Touch() override;

    /// One visitor's donation.
    void AddCash();

private:
    /// The timer whose value is the cash in the meter and whose target is its limit.
    GameProgress& Cash() const;

    Inject<AppEventProvider> _eventProvider;
    Inject<CalculationComponent> _calculation;
    Inject<CollectPopup> _collectPopup;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _gameSystem;
    Inject<SoundEvents> _sounds;
    Link<PointView> _collectPopupPoint;
};

} // namespace qa
