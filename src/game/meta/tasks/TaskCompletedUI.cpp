/*
 * Listens for completed tasks and plays a short announcement for those that pass its filter. Init
 * subscribes Show to the task system's event, and Show then decides by the state of the game and
 * the task's type. A completion that is filtered out is dropped, not kept for later.
 */
#include "game/meta/tasks/TaskCompletedUI.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskSystem.h"

namespace qa {

QA_COMPONENT(TaskCompletedUI);

namespace {

constexpr std::array UnannouncedTypes{
    GameEvents::Launch,       GameEvents::CurrencySpend,        GameEvents::WatchAdVideo,   GameEvents::CollectTrash,
    GameEvents::CorpseBuried, GameEvents::UpgradeCountRoomItem, GameEvents::CremationEnded, GameEvents::CryogenEnded};

} // namespace

void TaskCompletedUI::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("anim", _anim);
    _icons.Describe(fields);
}

void TaskCompletedUI::Init() {
    _tasks->TaskCompleted += {this, &TaskCompletedUI::Show};
}

void TaskCompletedUI::Show(const GameTask& task) {
    // The finished flag alone is not enough: while a tutorial is running the toast stays away too.
    const bool isFreePlay = _flags->Has(GameFlag::TutorialFinished) && !_flags->Has(GameFlag::TutorialRunning);
    if (_game->GamePaused() || !isFreePlay || std::ranges::count(UnannouncedTypes, task.Type()) > 0) {
        return;
    }
    _text->SetText(PrettyPrint::ToLocalized("TASK_COMPLETED"));
    _icons.Show(task);
    _anim->Play();
}

} // namespace qa
