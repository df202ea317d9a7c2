#pragma once

#include <string>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class Image;
class PiggyBankSystem;
class Text;
class UIFactory;

/// What the bank holds, how long it keeps it, and the button that buys it once it is full.
class PiggyBankWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void UpdateLocalization() override;
    void Open(const Arguments& arguments) override;

private:
    void RepaintCountHard();
    void RepaintProgress();
    void OnPressedBuy();

    Inject<PiggyBankSystem> _bank;

    Link<Text> _description;
    Link<Text> _countText;
    Link<Text> _timeText;
    Link<Text> _capacityText;
    Link<Image> _progressImage;
    Link<BaseButton> _buyButton;

    std::string _openText;
    std::string _timeLabel;
};

/// The bank's gems, paid out after its purchase.
class PiggyBankRewardWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;

private:
    void ShowButton();
    void OnPressedCollect();

    Inject<PiggyBankSystem> _bank;
    Inject<UIFactory> _uiFactory;

    Link<BaseButton> _collectButton;
    Link<Text> _countText;
};

} // namespace qa
