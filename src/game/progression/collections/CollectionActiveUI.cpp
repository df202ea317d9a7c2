/*
 * Shows the collection item whose extra boost is running, with its progress and the buttons to
 * renew it. The item and boost arrive as a pair through SetInfo, either from Open, which asks
 * CollectionFactory, or from ChangeStateBoost when a boost changes state. SetInfo also moves the
 * update subscription to the new boost, whose updates then drive Redraw. The panel hides its
 * content whenever the item, the boost or the boost's active state is missing. The last methods
 * settle whether a rental may go ahead, for which boost, and what follows it.
 */
#include "game/progression/collections/CollectionActiveUI.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/CollectionInfoWindow.h"
#include "game/progression/collections/ExtraBoostButtons.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(CollectionActiveUI);

void CollectionActiveUI::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Required("labelText", _labelText);
    fields.Required("nameText", _nameText);
    fields.Required("avatar", _avatar);
    fields.Required("qualityBack", _qualityBack);
    _colors.Describe(fields);
    fields.Required("extraBoostText", _extraBoostText);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressText", _progressText);
    fields.Required("buttonPanel", _buttonPanel);
    fields.Required("adButton", _adButton);
    fields.Required("hardButton", _hardButton);
    fields.Required("infoButton", _button);
}

void CollectionActiveUI::Init() {
    _adButton->SetCallback({this, &CollectionActiveUI::OnAdButtonPressed});
    _hardButton->SetCallback({this, &CollectionActiveUI::OnHardButtonPressed});
    _button->SetCallback({this, &CollectionActiveUI::OnInfoButtonPressed});
    _boosts->BoostStateChangedEvent.AddOnce({this, &CollectionActiveUI::ChangeStateBoost});
}

void CollectionActiveUI::Open() {
    SetInfo(_collection->GetActiveItem(), _collection->GetExtraBoost());
}

void CollectionActiveUI::SetInfo(CollectionItem* item, Boost* boost) {
    // Has to come before `_currentBoost` is replaced, or the old boost would go on redrawing a
    // panel that no longer shows it.
    if (_currentBoost != nullptr) {
        _currentBoost->UpdateEvent -= {this, &CollectionActiveUI::Redraw};
    }
    _currentItem = item;
    _currentBoost = boost;
    // Null is allowed for both: Redraw then just hides the content.
    if (boost != nullptr) {
        boost->UpdateEvent.AddOnce({this, &CollectionActiveUI::Redraw});
    }
    Redraw();
}

// The event covers boosts of other kinds as well. Only one that an owned item names as its
// ExtraBoostId takes over the panel; the rest leave it as it is.
void CollectionActiveUI::ChangeStateBoost(Boost& boost) {
    const int id = boost.Config().Id;
    const auto isItsOwn = [id](const CollectionItemConfig& row) { return row.ExtraBoostId == id; };
    if (CollectionItem* item = _collection->FindOwned(isItsOwn)) {
        SetInfo(item, &boost);
    }
}

void CollectionActiveUI::Redraw() {
    const bool shown = _currentItem != nullptr && _currentBoost != nullptr && _currentBoost->IsActive();
    _content->SetActive(shown);
    // The three steps below use the item and the boost without checking them, so they may run only
    // past this point. As Redraw also answers the boost's updates, one that comes after the boost
    // has ended hides the panel.
    if (!shown) {
        return;
    }
    RedrawItem();
    RedrawProgress();
    RedrawButtons();
}

void CollectionActiveUI::RedrawItem() {
    const CollectionItemConfig& row = _currentItem->Config();
    _labelText->SetText(PrettyPrint::ToLocalized("ACTIVE_BOOST"));
    _nameText->SetText(PrettyPrint::ToLocalized(ToUpper(row.Token)));
    _avatar->SetSprite(Resolve<GameResources>().GetAvatarSprite(ToUpper(row.Token), true));
    _qualityBack->SetColor(_colors.Of(row.Quality));
    _extraBoostText->SetText(_boosts->GetBoostTextReward(_currentBoost.Get()));
}

void CollectionActiveUI::RedrawProgress() {
    _progressBar->SetFillAmount(_currentBoost->Progress());
    _progressText->SetText(PrettyPrint::ToTimeStr(ExtraBoostButtons::TimeShown(*_currentBoost), 2, false));
}

// The buttons are drawn only while the boost can be renewed; otherwise their whole panel is hidden
// and their old contents do not matter.
void CollectionActiveUI::RedrawButtons() {
    const bool renewable = ExtraBoostButtons::IsRenewable(*_currentBoost);
    _buttonPanel->SetActive(renewable);
    if (renewable) {
        ExtraBoostButtons::Draw(*_adButton, *_hardButton, "RENEW_BOOST", !_flags->Has(GameFlag::AllAdsRemoved), true);
    }
}

void CollectionActiveUI::OnInfoButtonPressed() {
    if (_currentItem != nullptr) {
        Resolve<WindowsSystem>().OpenWindow<CollectionInfoWindow>({_currentItem.Get()});
    }
}

// An ad rental passes even without an item; any other needs one.
bool CollectionActiveUI::MayRent(bool byAd) const {
    return byAd || _currentItem != nullptr;
}

// Redraws at once instead of waiting for the boost's next update.
void CollectionActiveUI::OnRented() {
    Redraw();
}

// Takes the id from the item's row and not from `_currentBoost`, so it is known even when there is
// no boost object. Without an item there is nothing to rent.
std::optional<int> CollectionActiveUI::RentedBoost() const {
    return _currentItem != nullptr ? std::optional(_currentItem->Config().ExtraBoostId) : std::nullopt;
}

} // namespace qa
