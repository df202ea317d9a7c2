/*
 * Shows one cemetery trade and lets the player hire and train its workers for soft currency. The
 * trade's type picks a constant record holding its item, spending labels and events, so one set of
 * methods serves both trades. A press goes through the same path: read the price, check the cash,
 * change the staff or the item, pay, then send a task event and an analytics event. The change has
 * to come before the payment, because paying is what leads to the redraw.
 */
#include "game/ui/rooms/CemeteryStaffView.h"

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/Shortages.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(CemeteryStaffView);

namespace {

constexpr int PriceLabel = 1;

/// What tells the two trades apart.
struct Trade {
    int itemId;
    SpendCurrencyItem hiring;
    SpendCurrencyItem training;
    GameEvents hired;
    GameEvents trained;
    std::string_view trainingLabel;
};

constexpr Trade Morticians{
    .itemId = 1,
    .hiring = SpendCurrencyItem::HireMortician,
    .training = SpendCurrencyItem::TrainMortician,
    .hired = GameEvents::BuyMortician,
    .trained = GameEvents::TrainMortician,
    .trainingLabel = "Cemetery Morticians Train",
};

constexpr Trade Gardeners{
    .itemId = 2,
    .hiring = SpendCurrencyItem::HireGardener,
    .training = SpendCurrencyItem::TrainGardener,
    .hired = GameEvents::BuyGardener,
    .trained = GameEvents::TrainGardener,
    .trainingLabel = "Cemetery Gardeners Train",
};

// Every type but `Gardener` counts as morticians, including `Default`, which a view holds until
// its fields are read.
const Trade& TradeOf(CharacterType type) {
    return type == CharacterType::Gardener ? Gardeners : Morticians;
}

/// What the next level brings.
std::string Gain(std::string_view text) {
    return fmt::format(" <color=green>{}</color>", text);
}

} // namespace

void CemeteryStaffView::Describe(Fields& fields) {
    fields("type", _type);
    fields.Required("trainTitleText", _trainTitleText);
    fields.Required("incomeText", _incomeText);
    fields.Required("cycleText", _cycleText);
    fields.Required("hireQuantityText", _hireQuantityText);
    fields.Required("trainButton", _trainButton);
    fields.Required("hireButton", _hireButton);
}

void CemeteryStaffView::Init() {
    _hireButton->SetCallback({this, &CemeteryStaffView::OnPressedHireButton});
    _trainButton->SetCallback({this, &CemeteryStaffView::OnPressedTrainButton});
}

// `Redraw` tests the result for null, but the two price methods and the training handler use it
// directly, so they need a level that has the item.
RoomItemView* CemeteryStaffView::Item() const {
    return _rooms->GetRoomItem(RoomType::Cemetery, TradeOf(_type).itemId);
}

int CemeteryStaffView::Count() const {
    return _characters->GetCharactersCount(RoomType::Cemetery, _type);
}

float CemeteryStaffView::Seats() const {
    return _rooms->GetParamCurrentValue(RoomType::Cemetery, GameParamType::Seats);
}

// The seats are a figure of the whole room, while the count covers this trade alone. With 3 seats,
// 3 morticians and 1 gardener, the morticians have no free seat and the gardeners do.
bool CemeteryStaffView::HasFreeSeat() const {
    return Seats() > static_cast<float>(Count());
}

// The head count goes in as the last argument, so the price follows the number already hired; the
// training price passes none.
float CemeteryStaffView::HirePrice() const {
    return Item()->GetParamLevelValue(GameParamType::MorticianHirePrice, false, Count());
}

float CemeteryStaffView::TrainPrice() const {
    return Item()->GetParamLevelValue(GameParamType::MorticianTrainPrice, false);
}

bool CemeteryStaffView::CanPay(float price) const {
    return _game->IsEnoughCurrency(GameParamType::Soft, price);
}

void CemeteryStaffView::Redraw() {
    if (const RoomItemView* item = Item()) {
        RedrawTraining(*item);
        RedrawHiring();
    }
}

void CemeteryStaffView::RedrawTraining(const RoomItemView& item) {
    _trainTitleText->SetText(
        fmt::format("{}: {} {}", PrettyPrint::ToLocalized("TRAIN"), PrettyPrint::ToLocalized("LEVEL"), item.Level()));
    _incomeText->SetText(IncomeText(item));
    _cycleText->SetText(CycleText(item));

    // Training needs at least one worker and an item below its cap. Cash affects only the colour:
    // the button stays pressable when the player is short, so that the press can bring up the
    // prompt for currency.
    const bool canTrain = !item.IsCapLevel() && Count() > 0;
    _trainButton->SetInteractable(canTrain);
    _trainButton->SetColor(canTrain && CanPay(TrainPrice()));
    _trainButton->SetText(PriceLabel, item.IsCapLevel() ? PrettyPrint::ToLocalized("MAX") : SoftText(TrainPrice()));
}

void CemeteryStaffView::RedrawHiring() {
    _hireQuantityText->SetText(
        fmt::format("{}: {}/{}", PrettyPrint::ToLocalized("QUANTITY"), Count(), PrintNumber(Seats())));

    // Counts the grave plots by taking off the items numbered before the first plot, which relies
    // on ids running from 1 without gaps. With 10 items and a first plot of id 4, 10 - 3 leaves 7.
    const auto plots = std::ssize(_rooms->GetRoomItems(RoomType::Cemetery)) - (CemeteryItems::FirstGravePlot - 1);
    _hireButton->SetInteractable(HasFreeSeat());
    _hireButton->SetColor(HasFreeSeat() && CanPay(HirePrice()));
    // "MAX" depends on the plots, not on the seats: with 2 workers, 2 seats and 7 plots the button
    // is disabled but still shows a price.
    _hireButton->SetText(PriceLabel, Count() < plots ? SoftText(HirePrice()) : PrettyPrint::ToLocalized("MAX"));
}

std::string CemeteryStaffView::IncomeText(const RoomItemView& item) const {
    constexpr GameParamType Income = GameParamType::Income;
    const float income = AreGardeners() ? item.GetViewParamValue(Income) : item.GetParamLevelValue(Income, false);
    // The flag asks for the next level's value. An item not yet bought is read at its present
    // level instead, so its gain is what buying adds to the current value.
    const float gain = item.GetParamLevelValue(Income, item.IsBought()) - item.GetParamValue(Income);
    // Morticians show the gain even when it is zero; gardeners leave it out.
    const bool showsGain = !AreGardeners() || gain != 0;
    return fmt::format("{}: {}{}", PrettyPrint::ToLocalized("INCOME"), SoftText(income),
                       showsGain ? Gain("+" + PrettyPrint::ToFormattedString(gain)) : "");
}

std::string CemeteryStaffView::CycleText(const RoomItemView& item) const {
    const auto seconds = [](float time) {
        return PrettyPrint::ToFormattedString(time) + PrettyPrint::ToLocalized("SS");
    };
    const float current = item.GetParamLevelValue(GameParamType::MorticianCycle, false);
    // A shorter cycle gives a negative change, which brings its own sign: from 10 to 8 it is -2.
    // That is why no plus is put in front, unlike the income.
    const float change = item.GetParamLevelValue(GameParamType::MorticianCycle, true) - current;
    return fmt::format("{}: {}{}", PrettyPrint::ToLocalized("CYCLE"),
                       seconds(AreGardeners() ? item.GetParamValue(GameParamType::CycleDelay) : current),
                       change != 0 ? Gain(seconds(change)) : "");
}

void CemeteryStaffView::OnPressedHireButton() {
    // Both are read before the worker is spawned. Afterwards the count would be one higher, and
    // the price would be that of the next worker.
    const float price = HirePrice();
    const int countBefore = Count();
    // The cash check runs first, so a press hides the tutorial arrow, and prompts a player who is
    // short, even when no seat is free.
    if (!BeginPurchase(price) || !HasFreeSeat()) {
        return;
    }
    _characters->SpawnDefaultCharacter(RoomType::Cemetery, _type);
    Pay(price, TradeOf(_type).hiring);
    _eventProvider->TriggerEvent(AppEventType::Tasks, TradeOf(_type).hired);
    Report(countBefore, "Cemetery Workers Count");
}

void CemeteryStaffView::OnPressedTrainButton() {
    const float price = TrainPrice();
    if (!BeginPurchase(price)) {
        return;
    }
    const Trade& trade = TradeOf(_type);
    RoomItemView& item = *Item();
    // Upgraded before paying, so that the redraw set off by the payment finds the new level. The
    // price was taken earlier for the opposite reason, and the level sent below is read after the
    // upgrade.
    item.Upgrade(true, false, 1);
    Pay(price, trade.training);
    _eventProvider->TriggerEvent(AppEventType::Tasks, trade.trained, {static_cast<float>(item.Level())});
    Report(item.Level(), trade.trainingLabel);
}

// Only checks and prompts; nothing is spent until `Pay`. The arrow is hidden even if the purchase
// is then refused.
bool CemeteryStaffView::BeginPurchase(float price) {
    _tutorialArrow->Hide();
    if (!CanPay(price)) {
        PromptForSoft();
        return false;
    }
    return true;
}

void CemeteryStaffView::Pay(float price, SpendCurrencyItem item) {
    // The window redraws itself whenever the cash changes.
    _game->SpendCurrency(GameParamType::Soft, price, SpendCurrencyPlace::CemeteryWindow, item);
}

// Hiring passes the count from before the hire, so the first worker reports 0, while training
// passes the level after it. Hires of both trades share one label. A level must be current.
void CemeteryStaffView::Report(int value, std::string_view label) const {
    const LevelView& level = *_levels->CurrentLevel();
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::UpgradeCharacter,
                                 {level.Id(), level.LevelName(), value, std::string(label)});
}

} // namespace qa
