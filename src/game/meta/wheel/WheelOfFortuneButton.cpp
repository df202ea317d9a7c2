/*
 * Draws the wheel's HUD button, and the bubble over the wheel in the level, from the spins left.
 * Init hooks RedrawProgress to level loading, to the window's events and to its timer. Each redraw
 * reads the counters and limits afresh, so no copy of them can go stale here. The bubble is the
 * one thing kept between redraws, and RedrawBubble makes it when first needed.
 */
#include "game/meta/wheel/WheelOfFortuneButton.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/meta/wheel/WheelOfFortuneWindow.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "game/world/views/WheelObjectView.h"

namespace qa {

QA_COMPONENT(WheelOfFortuneButton);

namespace {

/// How far above the wheel its bubble floats.
constexpr float BubbleHeight = 0.2F;
constexpr int ShownTimeUnits = 3;

} // namespace

void WheelOfFortuneButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("activeBoostPanel", _activeBoostPanel);
    fields.Required("noActiveBoostPanel", _noActiveBoostPanel);
    fields.Required("countAdsContent", _countAdsContent);
    fields.Required("countAds", _countAds);
    fields.Required("progressText", _progressText);
    fields.Required("progressImage", _progressImage);
    fields("spriteBubble", _spriteBubble);
}

WheelOfFortuneWindow* WheelOfFortuneButton::Window() const {
    return Resolve<WindowsSystem>().GetWindow<WheelOfFortuneWindow>();
}

void WheelOfFortuneButton::Init() {
    Resolve<LevelSystem>().OnLoadedLevel += {this, &WheelOfFortuneButton::RedrawProgress};
    // Without a window only the level loading event is hooked, and RedrawProgress returns early
    // for as long as the window is missing.
    if (WheelOfFortuneWindow* window = Window()) {
        window->OnShowAds += {this, &WheelOfFortuneButton::RedrawProgress};
        window->OnChangeData += {this, &WheelOfFortuneButton::RedrawProgress};
        if (GameProgress* timer = window->Progress()) {
            timer->UpdatedEvent += {this, &WheelOfFortuneButton::RedrawProgress};
            timer->CompletedEvent += {this, &WheelOfFortuneButton::RedrawProgress};
        }
    }
    // Sets the first look by hand, since none of the events above need have fired yet.
    RedrawProgress();
    MainWindowButton::Init();
}

void WheelOfFortuneButton::RedrawProgress() {
    const WheelOfFortuneWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    const WheelOfFortuneData data = Resolve<WheelOfFortuneSystem>().TakenData();
    const int free = window->CountFree();
    const int ads = window->CountAds();
    // The test for -1 has to come before the next branch: any count is at least -1, so an
    // unlimited wheel would otherwise show the countdown.
    if (data.CountFree < free || ads == -1) {
        _countAdsContent->SetActive(false);
        _noActiveBoostPanel->SetActive(true);
        _activeBoostPanel->SetActive(false);
        RedrawBubble(true);
    } else if (data.CountAds >= ads) {
        _countAdsContent->SetActive(false);
        _noActiveBoostPanel->SetActive(false);
        _activeBoostPanel->SetActive(true);
        const GameProgress* timer = window->Progress();
        const float left = timer != nullptr ? timer->LeftValue() : 0;
        const float period = window->FortuneTime();
        // The bar shows the share of time left and empties as it runs: 900 of 3600 seconds gives
        // 0.25. A period of zero gives an empty bar instead of a division by zero.
        _progressImage->SetFillAmount(period > 0 ? left / period : 0);
        _progressText->SetText(PrettyPrint::ToTimeStr(left, ShownTimeUnits, true, true));
        RedrawBubble(false);
    } else {
        // Shows spins left, not spins used: with a limit of 3 and 2 taken it reads "1/3".
        _countAds->SetText(fmt::format("{}/{}", ads - data.CountAds, ads));
        _countAdsContent->SetActive(true);
        _noActiveBoostPanel->SetActive(true);
        _activeBoostPanel->SetActive(false);
        RedrawBubble(true);
    }
}

void WheelOfFortuneButton::RedrawBubble(bool shown) {
    const LevelView* level = Resolve<LevelSystem>().CurrentLevel();
    const WheelObjectView* wheel = level != nullptr ? level->WheelObject() : nullptr;
    // A level without a wheel hides the bubble whatever was asked for, but keeps it for a later
    // level.
    if (wheel == nullptr) {
        if (Bubble* bubble = _bubble) {
            bubble->GetNode().SetActive(false);
        }
        return;
    }
    // Spawned once and then reused; later redraws only switch and move it.
    if (_bubble == nullptr) {
        Bubble& bubble = _uiFactory->SpawnBubble();
        bubble.Show(_spriteBubble, false);
        _bubble = &bubble;
    }
    Bubble& bubble = *_bubble;
    bubble.GetNode().SetActive(shown);
    // Placed anew on each redraw, because the wheel of a newly loaded level may stand elsewhere.
    bubble.GetNode().SetPosition(wheel->GetNode().Position() + Vec3(0, BubbleHeight, 0));
}

} // namespace qa
