/*
 * Keeps one group of the store's offers: it finds the cards, passes on localization, redraws and
 * ticks, and counts what is on show. Redraw has to run before the count is read, as the count is
 * stored there and not worked out on request. UpdateLocalization also picks the cards that Tick
 * will reach, so no card is ticked before its first call.
 */
#include "game/monetization/store/StoreWindowGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/store/BaseOffer.h"

namespace qa {

QA_COMPONENT(StoreWindowGroup);

void StoreWindowGroup::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields("title", _title);
    fields("desc", _desc);
    fields("token", _token);
    fields("tokenDesc", _tokenDesc);
    fields.Required("groupId", _groupId);
    fields("contentGroup", _contentGroup);
    fields("eventOnly", _eventOnly);
    fields("offer", _offers);
}

void StoreWindowGroup::Awake() {
    BaseUIView::Awake();
    // The cards are those placed below it, in the order of the scene, unless it lists its own.
    if (_offers.empty()) {
        for (BaseOffer* offer : GetNode().FindAllInChildren<BaseOffer>(Inactive::Include)) {
            _offers.emplace_back(offer);
        }
    }
}

void StoreWindowGroup::UpdateLocalization() {
    if (_title && !_token.empty()) {
        _title->SetText(PrettyPrint::ToLocalized(_token));
    }
    if (_desc && !_tokenDesc.empty()) {
        _desc->SetText(PrettyPrint::ToLocalized(_tokenDesc));
    }
    for (const Link<BaseOffer>& offer : _offers) {
        if (offer) {
            offer->UpdateLocalization();
        }
    }
    // Built anew each time, so that repeated calls neither add a card twice nor keep one that no
    // longer says it is saved.
    _savedOffers.clear();
    for (const Link<BaseOffer>& offer : _offers) {
        if (offer && offer->Saved()) {
            _savedOffers.push_back(offer);
        }
    }
}

void StoreWindowGroup::Redraw() {
    for (const Link<BaseOffer>& offer : _offers) {
        if (offer) {
            offer->Redraw();
        }
    }
    // Taken after the cards have redrawn, since a redraw can change which of them are on show.
    _countElementsInGroup = GetActiveElementsCount();
}

void StoreWindowGroup::Tick(float deltaTime) {
    for (const Link<BaseOffer>& offer : _savedOffers) {
        if (offer) {
            offer->Tick(deltaTime);
        }
    }
}

int StoreWindowGroup::GetActiveElementsCount() const {
    // Outside an event location the group counts as empty, whatever its cards say, and the store
    // window then hides it.
    if (_eventOnly && !_levels->IsInEventLocation()) {
        return 0;
    }
    int count = 0;
    if (_contentGroup) {
        // Only the direct children count, whether or not they are offers.
        for (const auto& child : _contentGroup->Children()) {
            count += child->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }
    for (const Link<BaseOffer>& offer : _offers) {
        count += offer && offer->Active() ? 1 : 0;
    }
    return count;
}

} // namespace qa
