// The steps that show a tip, move the camera or place the arrow.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/AppEventProvider.h"
#include "game/data/balance/RoomRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/data/types/GamePlayElement.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

using namespace tutorial_steps;

namespace {

constexpr float FocusSeconds = 0.5F;
/// How far above the donations the arrow points.
constexpr float PopupArrowRise = 0.5F;

} // namespace

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowTips>(const StepArgs& args) {
    // The step runs later than this call, so it keeps its own copies of the text and type and no
    // reference to args. The other steps with arguments do the same.
    return [this, text = args.Text, type = args.Type] {
        _windows->CloseAllWindows();
        _input->BlockTouch();
        _input->BlockScroll();
        // An earlier step, such as FocusOnCharacter, may have left the camera following someone,
        // which would keep the view moving under the tip.
        _camera->KillFollow();
        Tips().Open(PrettyPrint::ToLocalized(text), type);
        _windows->SetGamePlayElementActive(GamePlayElement::SpeedUpButton, false);
        return Await::Tap();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnRoom>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
        RoomView* room = RoomOf(text, value);
        if (room == nullptr) {
            // Works out which room was asked for, for the report only: the text "CanUpgrade" means
            // the next room to upgrade, and with any other text the value is the room type itself.
            const RoomType type = text == "CanUpgrade" ? Rooms().RoomTypeNextUpgrade : static_cast<RoomType>(value);
            _events->ReportError("TutorialSystem", "SetTutorialAction", "room not Found " + EnumName(type));
            // No camera moves, so nothing would ever say that it arrived.
            return Await::Next();
        }
        // A focus point set for the room is preferred. Without one, the camera and the arrow use
        // the position of the room's own node.
        const Node* point = Points().GetFocusPoint(room->Type());
        const Vec3 target = point != nullptr ? point->Position() : room->GetNode().Position();
        FocusOn(target, FocusSeconds, true);
        _arrow->Show(target);
        return WaitForFocus();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusOnItem>(const StepArgs& args) {
    return [value = args.Value] {
        // The value packs two numbers, room times IdsPerRoom plus item. If IdsPerRoom were 100, a
        // value of 305 would mean item 5 of room 3.
        const RoomItemView* item = Rooms().GetRoomItem(static_cast<RoomType>(value / RoomItemConfig::IdsPerRoom),
                                                       value % RoomItemConfig::IdsPerRoom);
        if (item == nullptr) {
            return Await::Next();
        }
        FocusOn(item->GetNode().Position(), ItemFocusSeconds, true);
        return WaitForFocus();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialFocusOnRoom>(const StepArgs& args) {
    // Differs from FocusOnRoom in three ways: it asks for the focus point with an extra flag,
    // places no arrow, and passes over a missing room without a report.
    return [value = args.Value] {
        const RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        if (room == nullptr) {
            return Await::Next();
        }
        const Node* point = Points().GetFocusPoint(room->Type(), true);
        FocusOn(point != nullptr ? point->Position() : room->GetNode().Position(), FocusSeconds, true);
        return WaitForFocus();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<SetCameraScale>(const StepArgs& args) {
    return [number = args.Number] {
        Cam().SetScale(number, 1);
        // Does not wait for the camera, so the next step may begin while the scale is still
        // changing.
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowArrowOnPopup>(const StepArgs& /*args*/) {
    return [this] {
        CollectPopup& popup = Resolve<CollectPopup>();
        BaseView* view = popup.View();
        if (view == nullptr || !popup.GetNode().IsActive()) {
            // Nothing to collect: the donations have been picked up already.
            return Await::Next();
        }
        const Vec3 position = view->GetNode().Position();
        _camera->SetMinScale();
        _camera->Focus(position, FocusSeconds, Ease::InOutSine, false, true);
        _arrow->Show(position + Vec3(0, PopupArrowRise, 0));
        // The step ends only with CollectDonates, so the popup has to take touches even if an
        // earlier step, such as ShowTips, blocked them.
        _input->SetAllowedToTouch(view);
        return Await::Wait(GameEvents::CollectDonates);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<HideArrow>(const StepArgs& /*args*/) {
    // Neither FocusOnRoom nor ShowArrowOnPopup takes its arrow away, so a script that uses them
    // needs this step, or another that hides the arrow.
    return [this] {
        _arrow->Hide();
        return Await::Next();
    };
}

} // namespace qa
