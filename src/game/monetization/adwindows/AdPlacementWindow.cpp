/*
 * Shows the offer of one ad placement at a time and answers the ad that the player watches for it.
 * Open looks up the placement's config, hides the layouts and lets UpdatePlacementText switch on
 * the one that fits the reward. OnPressedWatch then starts the ad, and OnAdCompleted gives the
 * feedback, raises AdViewed and closes the window. These steps share _placement and _config: Open
 * has to set both before anything is drawn, and Close puts _placement back to None, which turns a
 * later press or ad answer into nothing.
 */
#include "game/monetization/adwindows/AdPlacementWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/adwindows/ReturnToGameWindow.h"
#include "game/monetization/piggybank/PiggyBankInfoView.h"
#include "game/monetization/store/StoreOpenAdsWindowsButton.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(AdPlacementWindow);

namespace {

/// The soft icons that fly for a cash reward, whatever its amount.
constexpr float CashIcons = 10;

std::string Amount(float value) {
    return PrettyPrint::ToFormattedString(value);
}

} // namespace

// A config can be read without its optional fields, which then keep the defaults of the struct;
// the placement has no useful default, since the lookup in GetConfig goes by it.
void AdPlacementConfig::Describe(Fields& fields) {
    fields.Required("placement", Placement);
    fields("icon", Icon);
    fields("title", Title);
    fields("token", Token);
    fields("textSize", TextSize);
    fields("textColor", TextColor);
    fields("scale", Scale);
    fields("fx", Fx);
    fields("eventFx", EventFx);
    fields("isFullArt", IsFullArt);
}

// The base is 90% of the income, and the root of the corpses buried adds 10% of it per unit. For
// an income of 1000, none buried gives 900, one gives 1000 and 100 give 900 + 100 * 10 = 1900. The
// test for a positive count also keeps a negative one away from the root.
float FastCashValue(float income, float buried) {
    const float cash = income * 0.9F;
    return buried > 0 ? cash + income * 0.1F * std::sqrt(buried) : cash;
}

void AdPlacementWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("legacyGroup", _legacyGroup);
    fields.Required("legacyIcon", _legacyIcon);
    fields.Required("legacyCount", _legacyCount);
    fields.Required("legacyText", _legacyText);
    fields.Required("fullArtGroup", _fullArtGroup);
    fields.Required("fullArtImage", _fullArtImage);
    fields.Required("fullArtText", _fullArtText);
    fields.Required("fullArtReward", _fullArtReward);
    fields.Required("fullArtRewardText", _fullArtRewardText);
    fields.Required("visitorGroup", _visitorGroup);
    fields.Required("visitorCount", _visitorCount);
    fields.Required("visitorText", _visitorText);
    fields.Required("visitorIcon", _visitorIcon);
    fields.Required("adButton", _adButton);
    fields("piggyBankInfo", _piggyBankInfo);
    fields("config", _configs);
    fields("storeButton", _storeButton);
}

void AdPlacementWindow::Init() {
    BaseWindow::Init();
    _adButton->SetCallback({this, &AdPlacementWindow::OnPressedWatch});
    if (_storeButton) {
        _storeButton->Init();
    }
}

// The pointer leads into _configs, so it holds only while that vector is not changed. If two
// configs name the same placement, the first is used; if none does, the result is null.
const AdPlacementConfig* AdPlacementWindow::GetConfig(AdPlacement placement) const {
    const auto config = std::ranges::find(_configs, placement, &AdPlacementConfig::Placement);
    return config != _configs.end() ? &*config : nullptr;
}

void AdPlacementWindow::Open(const Arguments& arguments) {
    const std::optional<AdPlacement> placement = arguments.Get<AdPlacement>(0);
    _config = placement ? GetConfig(*placement) : nullptr;
    // Close rather than a bare return, so that _placement is None afterwards, even if the window
    // had shown another offer before.
    if (_config == nullptr) {
        Close();
        return;
    }
    _placement = *placement;
    if (_storeButton) {
        _storeButton->Repaint();
    }
    for (PiggyBankInfoView* info : _piggyBankInfo) {
        info->RepaintActive(_placement);
    }
    // UpdatePlacementText only switches groups on, so the layout of the previous placement has to
    // be hidden first or the two would overlap.
    HideLayouts();
    _title->SetText(PrettyPrint::ToLocalized(_config->Title));
    // A size of 0, the default, means that the config sets none, and the label's size is left
    // alone.
    if (_config->TextSize > 0) {
        _legacyText->SetFontSize(_config->TextSize);
    }
    _legacyText->SetColor(_config->TextColor);
    UpdatePlacementText();
    // The last argument is false once the ads are removed or while a tutorial runs, the same
    // condition that VideoBoostWindow names showIcon.
    _adButton->ShowAdOffer(_ads->GetTickets(), PrettyPrint::ToLocalized("GET"), _placement,
                           !Flags->Has(GameFlag::AllAdsRemoved) && !Flags->Has(GameFlag::TutorialRunning));
    if (!Flags->Has(GameFlag::AllAdsRemoved)) {
        ReportShownOffer(*_eventProvider, _balance->DefaultBalance(), OfferIds::AdPlacement);
    }
    BaseWindow::Open(arguments);
}

// Placement() gives None from here on, so whoever needs the placement has to read it before the
// window closes.
void AdPlacementWindow::Close() {
    _placement = AdPlacement::None;
    BaseWindow::Close();
}

BaseButton* AdPlacementWindow::GetTutorialButton(int /*index*/) {
    return _adButton;
}

void AdPlacementWindow::HideLayouts() {
    _legacyGroup->SetActive(false);
    _fullArtGroup->SetActive(false);
    _visitorGroup->SetActive(false);
}

// Picks the layout and the figure by placement. It relies on Open having set _config, which is not
// checked here, and a placement without a case leaves the three layouts hidden.
void AdPlacementWindow::UpdatePlacementText() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const std::string text = PrettyPrint::ToLocalized(_config->Token);
    switch (_placement) {
        case AdPlacement::FirstHard:
            _legacyGroup->SetActive(true);
            // The amount goes into the sentence as well as into the count below it: with a
            // FirstHardValue of 50, "%1" turns into the Hard sprite followed by "+50".
            _legacyText->SetText(ReplaceAll(text, "%1", fmt::format("<sprite name=Hard>+{}", balance.FirstHardValue)));
            _legacyCount->SetText(std::to_string(balance.FirstHardValue));
            _legacyIcon->SetSprite(_game->GetRewardSprite(GameParamType::Hard));
            break;
        case AdPlacement::FastCash:
        case AdPlacement::AllTimeCash:
            ShowCash();
            break;
        case AdPlacement::CharacterEventTokens:
            ShowVisitorReward(GameParamType::Tokens, balance.AdCashTokensReward);
            break;
        case AdPlacement::CharacterEventHard:
            ShowVisitorReward(GameParamType::Hard, balance.AdCasshHardReward);
            break;
        case AdPlacement::ReaperEvent:
            _calculation->SetCashValue(balance.ReaperCorpseCount);
            ShowFullArt(true, fmt::format("<sprite name=Corpses> +{}", Amount(balance.ReaperCorpseCount)));
            break;
        case AdPlacement::GravesCleaner:
            // There is no amount to this offer, so the figure that an earlier placement left in
            // the calculation is cleared.
            _calculation->SetCashValue(0);
            ShowFullArt(false, "");
            break;
        case AdPlacement::ItemsUpgradeDiscount:
            ShowFullArt(false, "");
            break;
        default:
            break;
    }
}

void AdPlacementWindow::ShowCash() {
    const float income = _calculation->GetIncomeByTime(_balance->DefaultBalance().FastCashValue);
    // Two things share a name here: the balance's FastCashValue is the time whose income was just
    // taken, while this function turns that income into the payout.
    const float cash = FastCashValue(income, _params->GetParamValue<GameSystem>(GameParamType::Corpses));
    // The same figure is stored and then shown, so the calculation and the text cannot differ.
    _calculation->SetCashValue(cash);
    const std::string text = PrettyPrint::ToLocalized(_config->Token);
    // For cash, IsFullArt leads to the visitor layout and not to the full art group, which
    // ShowFullArt alone switches on.
    if (_config->IsFullArt) {
        _visitorGroup->SetActive(true);
        _visitorText->SetText(text);
        _visitorCount->SetText(Amount(cash));
        _visitorIcon->SetSprite(_game->GetRewardSprite(GameParamType::Soft));
    } else {
        _legacyGroup->SetActive(true);
        _legacyText->SetText(text);
        _legacyCount->SetText(Amount(cash));
        _legacyIcon->SetSprite(_game->GetRewardSprite(GameParamType::Soft));
    }
}

void AdPlacementWindow::ShowVisitorReward(GameParamType type, float amount) {
    _calculation->SetCashValue(amount);
    _visitorGroup->SetActive(true);
    _visitorIcon->SetSprite(_game->GetRewardSprite(type));
    _visitorText->SetText(PrettyPrint::ToLocalized(_config->Token));
    _visitorCount->SetText(Amount(amount));
}

// The reward node is hidden when withReward is false; the text is set either way, so no figure of
// an earlier offer stays in it.
void AdPlacementWindow::ShowFullArt(bool withReward, const std::string& rewardText) {
    _fullArtGroup->SetActive(true);
    _fullArtText->SetText(PrettyPrint::ToLocalized(_config->Token));
    _fullArtImage->SetSprite(_config->Icon);
    _fullArtReward->SetActive(withReward);
    _fullArtRewardText->SetText(rewardText);
}

// A press that comes while the window is closing, or after Close has cleared the placement, starts
// no ad.
void AdPlacementWindow::OnPressedWatch() {
    if (_placement != AdPlacement::None && !IsClosing()) {
        _offer.Watch(_placement, SpendCurrencyPlace::AdOffer, {}, {this, &AdPlacementWindow::OnAdCompleted});
    }
}

void AdPlacementWindow::OnAdCompleted(bool success) {
    if (!success || _placement == AdPlacement::None) {
        return;
    }
    // Copied because Close clears _placement, and a listener of AdViewed might close the window
    // before this method is done.
    const AdPlacement placement = _placement;
    const Vec2 from(_adButton->GetNode().Position());
    if (placement == AdPlacement::FirstHard) {
        _uiFactory->SpawnResourceBubble(GameParamType::Hard,
                                        static_cast<float>(_balance->DefaultBalance().FirstHardValue), from);
    } else if (placement == AdPlacement::FastCash || placement == AdPlacement::AllTimeCash) {
        // The bubble gets the fixed count of icons and not the cash, which can be far too large a
        // number to fly as icons.
        _uiFactory->SpawnResourceBubble(GameParamType::Soft, CashIcons, from);
    }
    if (placement == AdPlacement::FirstHard || placement == AdPlacement::FastCash ||
        placement == AdPlacement::AllTimeCash) {
        PlaySound(GameSoundType::RewardReceive);
    }
    // A watched GravesCleaner ad closes the window without raising AdViewed; a listener that waits
    // for that placement would not be called.
    if (placement != AdPlacement::GravesCleaner) {
        AdViewed(placement);
    }
    // Last, so that Placement() still names the offer while the listeners of AdViewed run.
    Close();
}

} // namespace qa
