/*
 * Ties the shared job shortage window to research through overrides alone, with no state of its
 * own: some judge and finish a timer, the others return the ids, places and text tokens of this
 * case.
 */
#pragma once

#include "game/monetization/shortages/NotEnoughJobWindows.h"

namespace qa {

/// For the researchers: a research under way.
class NotEnoughImprovementWindows : public NotEnoughJobWindow {
protected:
    bool IsOwnJob(const GameProgress& timer) const override;
    std::string NameOf(const GameProgress& timer) const override;
    void FinishForHard(GameProgress& timer) override;
    void LeaveForStore() override;
    int OfferId() const override { return OfferIds::Researcher; }
    // This is MaxResearchers, not the Researchers param whose updates ImprovementsWindow watches.
    GameParamType StaffType() const override { return GameParamType::MaxResearchers; }
    AdPlacement Placement() const override { return AdPlacement::NotEnoughImprovementWindows; }
    SpendCurrencyPlace Place() const override { return SpendCurrencyPlace::NotEnoughImprovementWindows; }
    std::string_view Token() const override { return "NOTENOUGHIMPROVEMENT"; }
    std::string_view TimeToken() const override { return "NOT_ENOUGH_IMPROVEMENTS_TIME"; }
    // The name is the whole text here; nothing is put around it.
    std::string EndedText(const std::string& name) const override { return name; }
};

/// The prompt with the research that ends soonest.
void PromptForResearchers();

} // namespace qa
