#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CardUI;
class Text;

/// Buys, with hard currency, the duplicates and tokens that a manager's next level lacks, and raises it. Opens with
/// {CardUI*}.
class BuyNewCardsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    bool IsSideWindow() const override { return true; }
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

    int HardPrice() const { return _hardPrice; }

    /// Raised once a purchase has raised the card, before the window closes.
    Event<> Bought;

private:
    void OnPressedBuy();

    Link<BaseButton> _buyButton;
    Link<Text> _title;
    Link<Text> _text;
    Link<Text> _missingText;

    Handle<CardUI> _card;
    int _hardPrice = 0;
};

} // namespace qa
