/*
 * Draws the progress that LoadingSystem reports. Awake subscribes to its event, and from then on a
 * report sets the bar, the percentage and the caption together.
 */
#include "game/ui/system/LoadingWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/data/GameResources.h"
#include "game/data/Random.h"
#include "game/data/text/PrettyPrint.h"
#include "platform/Device.h"

namespace qa {

QA_COMPONENT(LoadingWindow);

void LoadingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("bar", _bar);
    fields.Required("percentText", _percentText);
    fields.Required("loadingText", _loadingText);
    fields.Required("tipText", _tipText);
    fields.Required("versionText", _versionText);
}

void LoadingWindow::Awake() {
    _loading->OnUpdateProgress += {this, &LoadingWindow::OnUpdateProgress};
    _versionText->SetText(fmt::format("v.{}", Device::AppVersion()));
}

void LoadingWindow::OnUpdateProgress(float progress, bool fake) {
    _bar->SetFillAmount(progress);
    // Progress is a fraction, so 0.25 fills a quarter of the bar and reads as 25%.
    _percentText->SetText(PrettyPrint::ToFormattedString(progress * 100) + "%");
    _loadingText->SetText(PrettyPrint::ToLocalized("LOADING"));
    // A fake report moves the bar but leaves the tip alone, so the tip does not change while it is
    // being read.
    if (!fake) {
        _tipText->SetText(PrettyPrint::ToLocalized(Random::RandomValue(_resources->LoadingTexts)));
    }
}

} // namespace qa
