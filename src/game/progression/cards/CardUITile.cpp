/*
 * Draws a card as a tile and answers its presses. Redraw picks one of three looks from the level
 * and the assigned flag, and each look sets the shown groups as well as the hidden ones, so
 * nothing lingers from the look before. Init has to run first, as the presses and room lookups
 * read the config it stores. A press leads to the info window or, from the unlock button of a room
 * not yet bought, to the room itself.
 */
#include <fmt/core.h>

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardUI.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(CardUI);

namespace {

constexpr float FocusSeconds = 1;

} // namespace

void CardUI::Describe(Fields& fields) {
    fields.Required("avatarButton", _avatarButton);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("progressFill", _progressFill);
    fields.Required("progressContainer", _progressContainer);
    fields.Required("avatar", _avatar);
    fields.Required("emptyAvatar", _emptyAvatar);
    fields.Required("back", _back);
    fields.Required("levelBack", _levelBack);
    fields.Required("upgradeBadge", _upgradeBadge);
    fields.Required("lock", _lock);
    fields.Required("darkFront", _darkFront);
    fields.Required("avatarBack", _avatarBack);
    // Reads its three colour keys from the same fields, so they sit beside the tile's own and must
    // not clash with them.
    _colors.Describe(fields);
    fields.Required("nameText", _nameText);
    fields.Required("levelText", _levelText);
    fields.Required("progressText", _progressText);
    fields.Required("bonusText", _bonusText);
    fields("boostTextColor", _boostTextColor);
}

void CardUI::Init(const CardConfig& config) {
    // Keeps the address, not a copy, so the row must outlive the card.
    _config = &config;
    GetNode().SetName(fmt::format("Card{}", config.Id));
    _avatarButton->SetCallback({this, &CardUI::OnPressedAvatar});
    _unlockButton->SetCallback({this, &CardUI::OnPressedUnlockButton});
    _nameText->SetText(PrettyPrint::ToLocalized(ToUpper(config.Name)));
    const Sprite portrait = Resolve<GameResources>().GetAvatarSprite(ToUpper(config.Name), true);
    _avatar->SetSprite(portrait);
    // Not yet won: a shadow of who it will be.
    _emptyAvatar->SetSprite(portrait);
}

// Level 0 is tested before the assigned flag, so an unowned card looks locked whatever the flag
// says. Call it after changing level, amount or assignment, since the setters for those leave the
// tile alone.
void CardUI::Redraw() {
    GetNode().SetLocalScale(Vec3(1));
    if (_level == 0) {
        SetZeroLevelCard();
    } else if (!_assigned) {
        SetUnAssignedCard();
    } else {
        SetAssignedCard();
        SetCardColorByQuality();
    }
}

void CardUI::SetUpgradeBadgeActive(bool active) {
    _upgradeBadge->SetActive(active);
}

// Switches the parents of the three texts, so whatever frames a text goes with it; each of those
// texts therefore needs a parent node. The portrait and its shadow are opposites, and one of them
// is always on.
void CardUI::ShowGroups(bool owned, bool assigned) {
    _nameText->GetNode().Parent()->SetActive(owned);
    _levelText->GetNode().Parent()->SetActive(assigned);
    _bonusText->GetNode().Parent()->SetActive(assigned);
    _progressContainer->SetActive(assigned);
    _lock->SetActive(!owned);
    _avatar->GetNode().SetActive(owned);
    _emptyAvatar->GetNode().SetActive(!owned);
}

void CardUI::SetZeroLevelCard() {
    ShowGroups(false, false);
    _upgradeBadge->SetActive(false);
    _darkFront->SetActive(false);
    _avatarBack->SetActive(true);
    _unlockButton->GetNode().SetActive(false);
}

void CardUI::SetUnAssignedCard() {
    ShowGroups(true, false);
    // Looks at duplicates alone, unlike the assigned look, which also wants the tokens.
    _upgradeBadge->SetActive(IsEnoughCharacterCards());
    _avatar->SetGreyscale(true);
    _darkFront->SetActive(true);
    _avatarBack->SetActive(false);
    _unlockButton->GetNode().SetActive(true);
    const bool roomBought = Resolve<RoomsFactory>().IsBoughtRoom(_config->RoomType);
    // The label follows the same test as OnPressedUnlockButton, so the text and what the press
    // does have to change together.
    _unlockButton->SetText(PrettyPrint::ToLocalized(roomBought ? "UNLOCK" : "UNLOCK_ROOM"));
}

void CardUI::SetAssignedCard() {
    ShowGroups(true, true);
    _upgradeBadge->SetActive(CouldBeUpgraded());
    // Undoes the grey that the unassigned look put on the same image.
    _avatar->SetGreyscale(false);
    _darkFront->SetActive(false);
    _avatarBack->SetActive(true);
    _unlockButton->GetNode().SetActive(false);
    _levelText->SetText(fmt::format("{}:{}", PrettyPrint::ToLocalized("LVL"), _level));
    _bonusText->SetText(GetCardBonusText());
    const int need = GetAmountUpgrade();
    _progressText->SetText(fmt::format("{}/{}", _amount, need));
    // The need is at least 1 at each level, so this never divides by zero. At level 3 with 4
    // duplicates it fills 4 / 10 = 0.4.
    _progressFill->SetFillAmount(static_cast<float>(_amount) / static_cast<float>(need));
}

void CardUI::SetCardColorByQuality() {
    _back->SetColor(QualityColor());
    _levelBack->SetColor(QualityColor());
}

void CardUI::OnPressedAvatar() {
    if (_level > 0) {
        // The window refuses to open with fewer than two arguments, so the flag has to be passed
        // even though the window does not read its value.
        Resolve<WindowsSystem>().OpenWindow<CardInfoWindow>({this, false});
    }
}

void CardUI::OnPressedUnlockButton() {
    Resolve<TutorialArrow>().Hide();
    if (Resolve<RoomsFactory>().IsBoughtRoom(_config->RoomType)) {
        Resolve<WindowsSystem>().OpenWindow<CardInfoWindow>({this, false});
        return;
    }
    // The window is closed first so that it does not cover the room during the flight.
    Resolve<WindowsSystem>().CloseOpenedWindow();
    FocusOnRoom();
}

// Prefers the focus point placed for the room type, then the room's own node. With neither, the
// camera stays where it is.
void CardUI::FocusOnRoom() const {
    const Node* focus = Resolve<MapPointsFactory>().GetFocusPoint(_config->RoomType);
    if (focus == nullptr) {
        const RoomView* room = Resolve<RoomsFactory>().GetRoom(_config->RoomType);
        focus = room != nullptr ? &room->GetNode() : nullptr;
    }
    if (focus != nullptr) {
        auto& camera = Resolve<GameCamera>();
        camera.SetMinScale();
        camera.Focus(focus->Position(), FocusSeconds, Ease::InOutSine, false, false);
    }
}

} // namespace qa
