/*
 * Two windows on the same bank: one shows it filling and offers the purchase, the other shows the
 * payout. PiggyBankWindow repaints from the bank's events while it is not closed, and its buy
 * button only passes the press to PiggyBankSystem, which closes this window and opens
 * PiggyBankRewardWindow once the purchase succeeds. The reward window grants nothing itself: it
 * holds the collect button back for a moment, plays the gems' flight and closes.
 */
#include "game/monetization/piggybank/PiggyBankWindow.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(PiggyBankWindow);
QA_COMPONENT(PiggyBankRewardWindow);

namespace {

// Used twice: for how long the collect button stays hidden after opening, and for the pause
// between its press and the closing.
constexpr float CollectDelay = 1;

} // namespace

void PiggyBankWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("description", _description);
    fields.Required("countText", _countText);
    fields.Required("timeText", _timeText);
    fields.Required("capacityText", _capacityText);
    fields.Required("progressImage", _progressImage);
    fields.Required("buyButton", _buyButton);
}

void PiggyBankWindow::Init() {
    BaseWindow::Init();
    _bank->OnChangeProgress += {this, &PiggyBankWindow::RepaintProgress};
    _bank->OnChangeCountHard += {this, &PiggyBankWindow::RepaintCountHard};
    _buyButton->SetCallback({this, &PiggyBankWindow::OnPressedBuy});
}

// Open and RepaintProgress use the two strings kept here, which are empty until this has run.
void PiggyBankWindow::UpdateLocalization() {
    _description->SetText(PrettyPrint::ToLocalized("PIGGYBANK_DESC", _bank->MaxHard()));
    _openText = PrettyPrint::ToLocalized("PIGGYBANK_OPEN");
    _timeLabel = PrettyPrint::ToLocalized("PIGGYBANK_TIME");
}

void PiggyBankWindow::Open(const Arguments& arguments) {
    // Offer() is dereferenced below and is null for a bank that is not ready, so this check must
    // stay first.
    if (!_bank->IsReady()) {
        Close();
        return;
    }
    BaseWindow::Open(arguments);
    _capacityText->SetText(fmt::format("<sprite name=Hard>{}", _bank->MaxHard()));
    _buyButton->SetText(0, _openText);
    _buyButton->SetText(1, Resolve<InAppSystem>().GetPriceText(*_bank->Offer()));
    // Both repaints do nothing on a closed window, so they follow BaseWindow::Open.
    RepaintCountHard();
    RepaintProgress();
}

void PiggyBankWindow::RepaintCountHard() {
    if (IsClosed()) {
        return;
    }
    const int count = _bank->CountHard();
    const int max = _bank->MaxHard();
    _buyButton->SetInteractable(count == max);
    _countText->SetText(fmt::format("<sprite name=Hard>{}", count));
    // The casts keep the fraction, so 30 of 50 fills 0.6 where whole numbers would give 0; a
    // maximum of 0 gives an empty bar and no division.
    _progressImage->SetFillAmount(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0);
}

void PiggyBankWindow::RepaintProgress() {
    if (!IsClosed()) {
        _timeText->SetText(_timeLabel + " " + PrettyPrint::ToTimeStr(_bank->LeftTime(), 2));
    }
}

void PiggyBankWindow::OnPressedBuy() {
    _bank->ClickBuy();
}

void PiggyBankRewardWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("collectButton", _collectButton);
    fields.Required("countText", _countText);
}

void PiggyBankRewardWindow::Init() {
    BaseWindow::Init();
    _collectButton->SetText(PrettyPrint::ToLocalized("PIGGYBANK_COLLECT_REWARD"));
    _collectButton->SetCallback({this, &PiggyBankRewardWindow::OnPressedCollect});
}

void PiggyBankRewardWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    // Shows the maximum and not the content, since CollectReward resets the bank right after
    // opening this window.
    _countText->SetText(fmt::format("<sprite name=Hard>{}", _bank->MaxHard()));
    _collectButton->GetNode().SetActive(false);
    InvokeSystem::StartInvoke({this, &PiggyBankRewardWindow::ShowButton}, CollectDelay);
}

void PiggyBankRewardWindow::ShowButton() {
    _collectButton->GetNode().SetActive(true);
}

void PiggyBankRewardWindow::OnPressedCollect() {
    if (IsClosing()) {
        return;
    }
    // The gems were granted with the purchase: these only show them going home.
    _uiFactory->SpawnResourceBubble(GameParamType::Hard, static_cast<float>(_bank->MaxHard()),
                                    Vec2(GetNode().Position()));
    // Hidden at once, so that a second press cannot send the gems again during the delay before
    // Close.
    _collectButton->GetNode().SetActive(false);
    InvokeSystem::StartInvoke({this, &PiggyBankRewardWindow::Close}, CollectDelay);
}

} // namespace qa
