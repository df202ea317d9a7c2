/*
 * Shows the gems an ad would add, or hides its node when the placement does not fill the bank or
 * the bank is not ready; the caller must repaint it for each placement.
 */
#include "game/monetization/piggybank/PiggyBankInfoView.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"

namespace qa {

QA_COMPONENT(PiggyBankInfoView);

void PiggyBankInfoView::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void PiggyBankInfoView::RepaintActive(AdPlacement placement) {
    const bool shown = PiggyBankSystem::IsGood(placement) && _bank->IsReady();
    GetNode().SetActive(shown);
    if (shown) {
        _text->SetText(fmt::format("+{} <sprite name=Hard>", _bank->CountHardFromAds()));
    }
}

} // namespace qa
