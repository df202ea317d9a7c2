#pragma once

#include <vector>

#include "engine/object/Inject.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class BaseButton;
class GameBalanceConfigs;
class InAppSystem;
class PackRewardItem;
class LevelSystem;
class Text;
class UIFactory;
struct OfferConfig;

/// The welcome offer: the starter pack in a window of its own, shown after loading until it is bought.
class StarterPackWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    /// Its first argument, true, shows it also during the tutorial.
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

    void Repaint();

private:
    bool IsOffered(bool forced) const;
    void OnPressedBuy();
    void OnPurchased(bool success);

    Inject<GameBalanceConfigs> _balance;
    Inject<InAppSystem> _inApps;
    Inject<LevelSystem> _levels;
    Inject<UIFactory> _uiFactory;

    Link<Text> _title;
    Link<BaseButton> _button;
    std::vector<Link<PackRewardItem>> _rewards;

    const OfferConfig* _config = nullptr;
};

} // namespace qa
