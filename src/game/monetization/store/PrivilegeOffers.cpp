/*
 * Runs the store cards for things bought once, each tied to a flag that takes it off sale. `Init`
 * binds the row, the button and the flag event, and `Redraw` then shows or hides the card and
 * passes the price to the derived class. A purchase or a flag set elsewhere does not redraw the
 * card directly but asks the store to repaint on the next frame. The hire cards add localized
 * texts and stay hidden during a tutorial, and the crew cards also keep a live head count in their
 * title.
 */
#include "game/monetization/store/PrivilegeOffers.h"

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParam.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/OfferRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/growthfund/GrowthFundWindow.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(AdsOffer);
QA_COMPONENT(GrowthOffer);
QA_COMPONENT(StoreWindowAgentOffer);
QA_COMPONENT(StoreWindowManagerOffer);
QA_COMPONENT(StoreWindowMarketerOffer);
QA_COMPONENT(StoreWindowBuilderOffer);
QA_COMPONENT(StoreWindowResearcherOffer);

namespace {

bool IsTutorialRunning() {
    return Resolve<ITutorials>().CurrentTutorialId() > 0;
}

} // namespace

void PrivilegeOffer::Init(const OfferConfig& config) {
    // Only the address is kept, so the row has to outlive the card.
    _config = &config;
    GetButton().SetCallback({this, &PrivilegeOffer::OnPressButton});
    _flags->OnFlagSet += {this, &PrivilegeOffer::OnFlagSet};
}

bool PrivilegeOffer::IsOnSale() const {
    // A card that was never given a row is not on sale, which keeps `Redraw` from reading a null
    // `_config`.
    return _config != nullptr && !_flags->Has(_soldFlag);
}

void PrivilegeOffer::Redraw() {
    // Both states are set together: the card's own mark of being shown, and the node that is
    // really visible.
    SetActive(IsOnSale());
    GetNode().SetActive(Active());
    if (Active()) {
        ShowPrice(_inApps->GetPriceText(*_config));
    }
}

// Only a visible card with this very flag asks for a repaint; a hidden one has nothing to take
// down.
void PrivilegeOffer::OnFlagSet(GameFlag flag) {
    // Bought elsewhere, or granted by another card's row: the agent also removes ads.
    if (flag == _soldFlag && GetNode().IsActiveSelf()) {
        StoreWindow::RepaintNextFrame();
    }
}

void PrivilegeOffer::OnPressButton() {
    if (_config != nullptr) {
        _inApps->Purchase(*_config, InAppPlacement::Shop, {this, [this](bool success) {
                                                               if (success) {
                                                                   OnPurchased();
                                                               }
                                                           }});
    }
}

// The flag is not set yet at this point, so a redraw done at once would still find the card on
// sale. Waiting for the next frame lets the rewards land first.
void PrivilegeOffer::OnPurchased() {
    // The privilege comes with the rewards that are granted right after this.
    StoreWindow::RepaintNextFrame();
}

void PrivilegePackOffer::Describe(Fields& fields) {
    PrivilegeOffer::Describe(fields);
    _labels.Describe(fields);
    fields.Required("adWatchButton", _adWatchButton);
}

void PrivilegePackOffer::ShowPrice(const std::string& price) {
    _adWatchButton->SetBlind(false);
    _adWatchButton->ShowDefaultButton(price, false);
}

// Replaces the base's purchase altogether, so `OnPurchased` is not called from this button.
void GrowthOffer::OnPressButton() {
    // The fund is bought in its own window.
    Resolve<WindowsSystem>().CloseWindow<StoreWindow>();
    Resolve<WindowsSystem>().OpenWindow<GrowthFundWindow>();
}

void HireOffer::Describe(Fields& fields) {
    PrivilegeOffer::Describe(fields);
    fields("title", _title);
    fields("text1", _text1);
    fields("text2", _text2);
    fields.Required("price", _price);
}

bool HireOffer::IsOnSale() const {
    // Adds to the base's test and does not replace it: both the tutorial and the sold flag can
    // hide the card.
    return !IsTutorialRunning() && PrivilegeOffer::IsOnSale();
}

void HireOffer::ShowPrice(const std::string& price) {
    _price->SetText(price);
}

std::string HireOffer::Localized(std::string_view part) const {
    // The part is the last piece of the token, so "TITLE" looks up "STORE_WINDOW_", the job, then
    // "_TITLE".
    return PrettyPrint::ToLocalized(fmt::format("STORE_WINDOW_{}_{}", _job, part));
}

void HireOffer::UpdateLocalization() {
    for (const auto& [label, part] : {std::pair{&_title, "TITLE"}, {&_text1, "TEXT1"}, {&_text2, "TEXT2"}}) {
        if (*label) {
            (*label)->SetText(Localized(part));
        }
    }
}

void StoreWindowAgentOffer::Describe(Fields& fields) {
    HireOffer::Describe(fields);
    fields("text3", _text3);
}

// Does not call the base version, because two of the texts need an icon in front and one needs a
// number from the row. Without a row it leaves all the labels alone.
void StoreWindowAgentOffer::UpdateLocalization() {
    if (Config() == nullptr) {
        return;
    }
    if (_title) {
        _title->SetText(Localized("TITLE"));
    }
    if (_text1) {
        _text1->SetText("<sprite name=NoAds>" + Localized("TEXT1"));
    }
    const Reward* hard = nullptr;
    const Reward* softTime = nullptr;
    // If a type occurs twice, the last one is used.
    for (const Reward& reward : Config()->Rewards) {
        if (reward.Type == GameParamType::Hard) {
            hard = &reward;
        } else if (reward.Type == GameParamType::SoftTime) {
            softTime = &reward;
        }
    }
    // Both rewards are needed from here on. If either is missing, the title and the first text are
    // already set, and the other two labels keep what they had.
    if (hard == nullptr || softTime == nullptr) {
        Log::Error("hardReward в агенте не задан");
        return;
    }
    const std::string hours = PrettyPrint::ToFormattedString(softTime->Amount / 60 / 60);
    if (_text2) {
        std::string text = Localized("TEXT2");
        // The two characters of "%1" give way to the hours: a `SoftTime` of 28800 seconds turns
        // "%1 h" into "8 h". A text without the mark is used as it is.
        if (const std::size_t at = text.find("%1"); at != std::string::npos) {
            text.replace(at, 2, hours);
        }
        _text2->SetText(Resolve<GameSystem>().GetIconText(GameParamType::Soft) + text);
    }
    if (_text3) {
        _text3->SetText(fmt::format("<sprite name=Hard>+{}", PrettyPrint::ToFormattedString(hard->Amount)));
    }
}

// Only feedback: the bubbles fly from the button and a sound plays, while the rewards are granted
// elsewhere.
void StoreWindowAgentOffer::OnPurchased() {
    HireOffer::OnPurchased();
    UIFactory& feedback = Resolve<UIFactory>();
    const Vec2 from(GetButton().GetNode().Position());
    feedback.SpawnResourceBubble(GameParamType::Soft, 10, from);
    feedback.SpawnResourceBubble(GameParamType::Hard, 10, from);
    BaseButton::PlaySound(GameSoundType::RewardReceive);
}

void CrewOffer::Redraw() {
    HireOffer::Redraw();
    if (Active()) {
        GameParam& size = Size();
        // Redraws repeat, so the handler is removed before it is added. Otherwise each redraw
        // would add one more call per change.
        size.UpdatedEvent -= {this, &CrewOffer::RedrawValue};
        size.UpdatedEvent += {this, &CrewOffer::RedrawValue};
        RedrawValue();
    }
}

// The base writes the title with its raw "%", so the count has to be filled in after it. Before
// `Init` there is no row, and the title stays raw.
void CrewOffer::UpdateLocalization() {
    HireOffer::UpdateLocalization();
    if (Config() != nullptr) {
        RedrawValue();
    }
}

// Ends the subscription made in `Redraw`, so that the parameter no longer calls this card.
void CrewOffer::Clear() {
    Size().UpdatedEvent -= {this, &CrewOffer::RedrawValue};
}

GameParam& CrewOffer::Size() const {
    // Dereferenced without a test, so the parameter named by `_size` must exist for `GameSystem`.
    return *Resolve<GameParamFactory>().GetParam<GameSystem>(_size);
}

void CrewOffer::RedrawValue() {
    if (!_title) {
        return;
    }
    // Looked up afresh each time, since the "%" is gone from the text on display. With 2 of 5
    // hired, "Crew %" becomes "Crew 2/5"; only the first "%" is replaced.
    std::string title = Localized("TITLE");
    if (const std::size_t at = title.find('%'); at != std::string::npos) {
        title.replace(at, 1, fmt::format("{}/{}", PrettyPrint::ToFormattedString(Size().Value()), MaxSize()));
    }
    _title->SetText(title);
}

int StoreWindowBuilderOffer::MaxSize() const {
    return Resolve<GameBalanceConfigs>().DefaultBalance().MaxWorkers;
}

int StoreWindowResearcherOffer::MaxSize() const {
    return Resolve<GameBalanceConfigs>().DefaultBalance().MaxResearhes;
}

} // namespace qa
