/*
 * Draws a room's manager in one of three states, derived from the card alone. No card, or one that
 * does not exist yet, shows the empty portrait; an owned but unassigned card shows a grey portrait
 * with a badge; an assigned card shows its level and bonus. Redraw sets every part on each call,
 * so nothing remains from the previous room.
 */
#include "game/ui/rooms/RoomManagerView.h"

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardUI.h"
#include "game/ui/rooms/RoomTexts.h"

namespace qa {

QA_COMPONENT(RoomManagerView);

void RoomManagerView::Describe(Fields& fields) {
    fields.Required("avatar", _avatar);
    fields.Required("emptyAvatar", _emptyAvatar);
    fields.Required("unassignedBack", _unassignedBack);
    fields.Required("characterBadge", _characterBadge);
    fields.Required("incomeContainer", _incomeContainer);
    fields.Required("lvlContainer", _lvlContainer);
    fields.Required("currentIncome", _currentIncome);
    fields.Required("cardLevel", _cardLevel);
}

void RoomManagerView::Redraw(const CardUI* card) {
    const bool isOwned = card != nullptr && card->IsExists();
    // True only for a card that is not null, which is why the texts below can read the card
    // without another check.
    const bool works = isOwned && card->Assigned();
    _avatar->GetNode().SetActive(isOwned);
    _avatar->SetSprite(AvatarOf(card));
    _avatar->SetGreyscale(!works);
    _emptyAvatar->GetNode().SetActive(!isOwned);
    _emptyAvatar->SetSprite(AvatarOf(card));
    _unassignedBack->SetActive(isOwned && !works);
    _characterBadge->SetActive(isOwned && !works);
    _incomeContainer->SetActive(works);
    _lvlContainer->SetActive(works);
    if (works) {
        _currentIncome->SetText("<sprite name=Soft> x" + PrintNumber(card->GetCardBonusValue(0)));
        _cardLevel->SetText(fmt::format(" {} {}", PrettyPrint::ToLocalized("LVL"), card->Level()));
    }
}

} // namespace qa
