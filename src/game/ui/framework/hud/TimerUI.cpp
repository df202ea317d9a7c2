/*
 * Follows one GameProgress by its events: an update writes the time left, and completion hides the
 * container. The timer holds subscriptions to this view, so Unbind drops them before another timer
 * is taken and when the level is destroyed.
 */
#include "game/ui/framework/hud/TimerUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/save/LevelInfoData.h"
#include "game/ui/framework/hud/HudRegistry.h"

namespace qa {

QA_COMPONENT(TimerUI);

void TimerUI::Describe(Fields& fields) {
    fields.Required("timerType", _timerType);
    fields.Required("container", _conteiner);
    fields.Required("timerValue", _timerValue);
}

void TimerUI::Init(GameProgress* progress) {
    // Comes before the null check, so the view is hidden with the level even if it got no timer.
    _levelSystem->OnDestroyLevel.AddOnce({this, &TimerUI::OnDestroyLevel});
    if (progress == nullptr) {
        return;
    }
    Unbind();
    _timerProgress = progress;
    progress->UpdatedEvent += {this, &TimerUI::UpdateTimer};
    progress->CompletedEvent += {this, &TimerUI::Hide};
    if (!progress->IsActive()) {
        Hide();
    }
}

void TimerUI::Hide() {
    _conteiner->SetActive(false);
}

bool TimerUI::AreOrdersOpen() const {
    // The first location needs its parking room to be available; elsewhere the cremation room must
    // have been bought.
    return _game->MapId() == FirstLocation.Id ? _hud->IsAvailableRoom(RoomType::FuneralVisitorParking)
                                              : _hud->IsBoughtRoom(RoomType::Cremation);
}

void TimerUI::UpdateTimer() {
    // Until orders are open, updates neither show the container nor touch its text.
    if (_timerProgress && AreOrdersOpen()) {
        _conteiner->SetActive(true);
        _timerValue->SetText(PrettyPrint::ToTimeStr(_timerProgress->LeftValue()));
    }
}

void TimerUI::Unbind() {
    if (_timerProgress) {
        _timerProgress->UpdatedEvent -= {this, &TimerUI::UpdateTimer};
        _timerProgress->CompletedEvent -= {this, &TimerUI::Hide};
    }
    _timerProgress = nullptr;
}

void TimerUI::OnDestroyLevel() {
    Unbind();
    Hide();
}

} // namespace qa
