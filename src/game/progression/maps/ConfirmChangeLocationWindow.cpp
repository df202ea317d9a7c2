/*
 * Asks for a last confirmation before the player leaves one main location for another. Open takes
 * the target id from the first argument, shows the current and the target location, and keeps the
 * id for the button. A press reports the level as finished, closes all windows and loads the
 * target, in that order.
 */
#include "game/progression/maps/ConfirmChangeLocationWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/timers/PlayTimeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"

namespace qa {

QA_COMPONENT(ConfirmChangeLocationWindow);

namespace {

constexpr float SecondsPerMinute = 60;

// The text token and the sprite name differ in case: id 2 gives the text "MAP2" and the sprite
// "Map2".
void ShowLocation(int id, Text& name, Image& picture) {
    name.SetText(PrettyPrint::ToLocalized(fmt::format("MAP{}", id)));
    picture.SetSprite(Resolve<GameResources>().GetSprite(fmt::format("Map{}", id)));
}

} // namespace

void ConfirmChangeLocationWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("fromName", _fromName);
    fields.Required("fromPicture", _fromPicture);
    fields.Required("toName", _toName);
    fields.Required("toPicture", _toPicture);
    fields.Required("button", _button);
}

void ConfirmChangeLocationWindow::Init() {
    _button->SetCallback({this, &ConfirmChangeLocationWindow::OnPressedButton});
    BaseWindow::Init();
}

void ConfirmChangeLocationWindow::Open(const Arguments& arguments) {
    const std::optional<int> target = arguments.Get<int>(0);
    // Without a target there is nothing to confirm, so the window closes and BaseWindow::Open is
    // not reached.
    if (!target) {
        Close();
        return;
    }
    _id = *target;
    ShowLocation(_levels->CurrentLevel()->Id(), *_fromName, *_fromPicture);
    ShowLocation(_id, *_toName, *_toPicture);
    BaseWindow::Open(arguments);
}

void ConfirmChangeLocationWindow::OnPressedButton() {
    // The button can still be hit while the window fades, when the move has begun or was called off.
    if (IsClosing()) {
        return;
    }
    // Sent before the load starts, because it reads the current level, which must still be the one
    // being left.
    SendAnalytic();
    Resolve<WindowsSystem>().CloseAllWindows();
    Resolve<LoadingSystem>().LoadNextLevel({_id, LevelType::Main});
}

void ConfirmChangeLocationWindow::SendAnalytic() const {
    const auto& params = Resolve<GameParamFactory>();
    const GameParam* starts = params.GetParam<PlayTimeSystem>(GameParamType::Counter);
    // One less than the counter: a value of 3 is sent as 2. If there is no such param, 1 is sent.
    const float attempts = starts != nullptr ? starts->Value() - 1 : 1;
    // The param is in minutes and the event takes seconds, so 2.5 is sent as 150.
    const float seconds = params.GetParamValue<PlayTimeSystem>(GameParamType::Timer) * SecondsPerMinute;
    Resolve<AppEventProvider>().TriggerEvent(AppEventType::Analytics, GameEvents::LevelFinish,
                                             {_levels->CurrentLevel()->Id(), attempts, seconds});
}

} // namespace qa
