/*
 * Switches the HUD button between its offer and a countdown of the ad boost. Init subscribes
 * Redraw to the boost's updates and draws once itself, so the panels are right before the first
 * update; without such a boost the inactive panel shows.
 */
#include "game/monetization/adwindows/VideoBoostButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(VideoBoostButton);

void VideoBoostButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("activePanel", _activePanel);
    fields.Required("inactivePanel", _inactivePanel);
    fields.Required("progressImage", _progressImage);
    fields.Required("timeText", _timeText);
}

void VideoBoostButton::Init() {
    MainWindowButton::Init();
    if (Boost* boost = _boosts->GetAdBoost(AdPlacement::VideoBoost)) {
        boost->UpdateEvent += {this, &VideoBoostButton::Redraw};
    }
    Redraw();
}

void VideoBoostButton::Redraw() {
    const Boost* boost = _boosts->GetAdBoost(AdPlacement::VideoBoost);
    const float left = boost != nullptr && boost->IsActive() ? boost->LeftDuration() : 0;
    _activePanel->SetActive(left > 0);
    _inactivePanel->SetActive(left <= 0);
    if (left > 0) {
        // A full bar means the boost stacked to its limit: with a Duration of 600 and a MaxCount
        // of 4, 600 left fill 600 / 2400 = 0.25.
        const float max = boost->Config().Duration * static_cast<float>(boost->Config().MaxCount);
        _progressImage->SetFillAmount(max > 0 ? left / max : 0);
        _timeText->SetText(PrettyPrint::ToTimeStr(left, 3));
    }
}

} // namespace qa
