/*
 * Holds the state of one research and draws it as a tile. Starting, shortening, ending and
 * restoring are handed to `ImprovementsSystem`, which as a friend writes the private fields and
 * calls back for the redraw, the boost and the reports. `Init` runs only for a tile with a balance
 * row, so a null `_config` marks one that was never set up. The tile itself decides whether it is
 * locked, through the tile before it, and whether it can be bought.
 */
#include "game/progression/improvements/ImprovementItem.h"

#include <algorithm>

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/improvements/BuyImprovementWindow.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(ImprovementItem);

namespace {

// Stands in for 0 in the saved time, because `RestoreResearch` creates a timer only for a time
// above 0.
constexpr float JustStartedSeconds = 0.001F;
constexpr Color ActiveFontColor{1, 1, 1, 1};

} // namespace

void ImprovementItem::Describe(Fields& fields) {
    fields.Required("research", _id);
    fields.Required("tab", _tabType);
    fields.Required("button", _button);
    fields.Required("text", _text);
    fields.Required("progressText", _progressText);
    fields.Required("progressContainer", _progressContainer);
    fields.Required("badge", _badge);
    fields.Required("icon", _icon);
    fields.Required("front", _front);
    fields.Required("back", _back);
    fields("activeFrontColor", _activeFrontColor);
    fields("activeBackColor", _activeBackColor);
    fields("inactiveFrontColor", _inactiveFrontColor);
    fields("inactiveBackColor", _inactiveBackColor);
    fields("inactiveFontColor", _inactiveFontColor);
}

void ImprovementItem::Init(const ImprovementsConfig& config, const GameResources& resources) {
    // Kept as a pointer, so the balance rows must stay in place for as long as the tile is used.
    _config = &config;
    _researchersParam = Resolve<GameParamFactory>().GetParam(*_game, GameParamType::Researchers);
    _button->SetCallback({this, &ImprovementItem::OnPressedBuy});
    _icon->SetSprite(resources.GetRoomIconSprite(config.Icon));
    _progressContainer->SetActive(false);
    // An id of 0 or below means that nothing comes before. The system fills its list before it
    // initializes the first tile, so the lookup works even if the earlier research stands later in
    // the scene.
    _prevItem = config.PrevId > 0 ? Resolve<ImprovementsSystem>().GetById(config.PrevId) : nullptr;
    if (_prevItem) {
        _prevItem->OnUnlocked += {this, &ImprovementItem::OnPrevItemUnlocked};
    }
    // Until researches are opened nothing is reported as available; the flag then makes up for it.
    if (_flags->Has(GameFlag::ResearchesOpened)) {
        SendAvailableEvent();
    } else {
        _flags->OnFlagSet += {this, &ImprovementItem::OnFlagSet};
    }
}

float ImprovementItem::Time() const {
    // A timer at 0 gives 0.001, one at 12.5 gives 12.5, and no timer gives 0.
    return _progress ? std::max(_progress->CurrentValue(), JustStartedSeconds) : 0;
}

bool ImprovementItem::CanBuy() const {
    // The null check has to come first: without a row `_researchersParam` was never set either,
    // and the later terms would read through both.
    return _config != nullptr && !IsLocked() && !_isBought && !_progress &&
           _game->IsEnoughCurrency(GameParamType::Soft, _config->Price) && _researchersParam->Value() > 0;
}

void ImprovementItem::StartUpgrade() {
    Resolve<ImprovementsSystem>().StartResearch(*this);
}

void ImprovementItem::UnlockItem() {
    Resolve<ImprovementsSystem>().CompleteResearch(*this);
}

void ImprovementItem::ReduceProgressTime(float seconds) {
    Resolve<ImprovementsSystem>().SpeedUpResearch(*this, seconds);
}

void ImprovementItem::Reset() {
    Resolve<ImprovementsSystem>().ResetResearch(*this);
}

void ImprovementItem::LoadFromData(float time, bool isBought) {
    Resolve<ImprovementsSystem>().RestoreResearch(*this, time, isBought);
}

void ImprovementItem::CalculateOffline() {
    Resolve<ImprovementsSystem>().FinishResearchOffline(*this);
}

void ImprovementItem::ReleaseResearcher() {
    Resolve<ImprovementsSystem>().ReleaseResearcher(*this);
}

void ImprovementItem::StartBonus() const {
    Resolve<BoostSystem>().RunIdBoost(_config->BoostId);
}

void ImprovementItem::OnFlagSet(GameFlag flag) const {
    // The event comes for other flags too, so they are filtered out here.
    if (flag == GameFlag::ResearchesOpened) {
        SendAvailableEvent();
    }
}

void ImprovementItem::OnPrevItemUnlocked() const {
    // Reported as soon as the lock is gone, whether or not the price and a researcher are at hand,
    // unlike in `SendAvailableEvent`.
    Report("available");
}

void ImprovementItem::SendAvailableEvent() const {
    if (CanBuy()) {
        Report("available");
    }
}

void ImprovementItem::Report(std::string_view stage) const {
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Analytics, GameEvents::ImprovementEvent,
                                             {stage, _config->Group, _config->Token});
}

void ImprovementItem::Redraw() {
    _front->SetColor(_isBought ? _activeFrontColor : _inactiveFrontColor);
    _back->SetColor(_isBought ? _activeBackColor : _inactiveBackColor);
    _text->SetColor(_isBought ? ActiveFontColor : _inactiveFontColor);
    _icon->SetGreyscale(IsLocked());
    // Depends on currency and researchers as well as on the tile, so it is only as fresh as the
    // last `Redraw`.
    _badge->SetActive(CanBuy());

    // The name and the remaining time take turns on the tile. The time is written at once, so that
    // no old text shows until the timer's next update.
    const bool running = _progress && _progress->IsActive();
    _text->GetNode().SetActive(!running);
    _progressContainer->SetActive(running);
    if (running) {
        UpdateProgressTime();
    }
}

void ImprovementItem::UpdateLocalization() {
    if (_config != nullptr) {
        // The token is put in upper case before the lookup, so the text is found under the
        // upper-case key.
        _text->SetText(PrettyPrint::ToLocalized(ToUpper(_config->Token)));
    }
}

void ImprovementItem::Open() {
    // Covers only a research that already runs; one started later gets this listener from
    // `StartResearch`.
    if (_progress) {
        _progress->UpdatedEvent.AddOnce({this, &ImprovementItem::UpdateProgressTime});
    }
}

void ImprovementItem::Close() {
    if (_progress) {
        _progress->UpdatedEvent -= {this, &ImprovementItem::UpdateProgressTime};
    }
}

void ImprovementItem::UpdateProgressTime() {
    // Needs a running timer: it is called from the timer's own event or after a check for one.
    _progressText->SetText(PrettyPrint::ToTimeStr(_progress->LeftValue(), 3, false));
}

void ImprovementItem::OnPressedBuy() {
    Resolve<WindowsSystem>().OpenWindow<BuyImprovementWindow>({this});
}

} // namespace qa
