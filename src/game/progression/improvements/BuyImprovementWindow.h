#pragma once

#include <string>

#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class GameBalanceConfigs;
class GameParamFactory;
class GameProgress;
class GameSystem;
class HardSystem;
class Image;
class ImprovementItem;
class ProgressReduceButton;
class Text;
class WindowsSystem;

/// Describes one research, and starts, shortens or finishes it. Opens with {ImprovementItem*}.
class BuyImprovementWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    bool IsSideWindow() const override { return true; }
    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;

protected:
    /// In place of `Tick`, which an over window no longer gets once a prompt has come and gone on top of it.
    void Update() override;

private:
    std::string Description() const;
    void Redraw();
    void RedrawImproveButton();
    void RedrawWatchButton();

    void OnPressedImproveButton();
    void StartResearch();
    void FinishForHard(const GameProgress& timer);
    /// The research ends at once, and the window shows it done.
    void UnlockItem();
    void OnPressedWatch();
    void OnAdCompleted(bool success);

    Inject<AdSystem> _ads;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<HardSystem> _hard;
    Inject<WindowsSystem> _windows;
    PriceOrAd _offer;

    Link<Text> _title;
    Link<Text> _description;
    Link<Image> _icon;
    Link<Node> _progressContainer;
    Link<Text> _progressText;
    Link<Image> _progressFill;
    Link<BaseButton> _improveButton;
    Link<ProgressReduceButton> _watchButton;
    Link<Node> _lockedText;
    Link<Node> _completedMarker;

    Link<ImprovementItem> _item;
};

} // namespace qa
