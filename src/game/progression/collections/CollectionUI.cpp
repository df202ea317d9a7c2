/*
 * Draws the tile of one collection item and handles its tap. Init binds the tile to a balance row
 * and subscribes it to changes of the collection and of boosts, and each relevant change redraws
 * the whole tile. Ownership is not stored but asked of CollectionFactory at every redraw and tap.
 * Clear ends both subscriptions.
 */
#include "game/progression/collections/CollectionUI.h"

#include "engine/object/Enum.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/CollectionInfoWindow.h"
#include "game/progression/collections/CollectionsWindow.h"
#include "game/progression/collections/ExtraBoostButtons.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/progression/maps/MapsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"

namespace qa {

QA_COMPONENT(CollectionUI);

namespace {

constexpr Color Transparent{0, 0, 0, 0};
// As a tint, white shows the sprite in its own colours, which undoes the tint of an item not
// found.
constexpr Color White{1, 1, 1, 1};

} // namespace

std::string CollectionUI::GetBonusText(const Boost& boost) {
    return ExtraBoostButtons::Figure(boost);
}

void CollectionUI::Describe(Fields& fields) {
    fields.Required("qualityText", _qualityText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("nameText", _nameText);
    fields.Required("avatar", _avatar);
    fields.Required("emptyAvatar", _emptyAvatar);
    fields.Required("back", _back);
    fields.Required("bonusBack", _bonusBack);
    fields("notFoundAvatarColor", _notFoundAvatarColor);
    fields("bonusColor", _bonusColor);
    fields("bonusActiveColor", _bonusActiveColor);
    _colors.Describe(fields);
}

void CollectionUI::Init(const CollectionItemConfig& config) {
    // Drops earlier subscriptions first, so a tile can be given another row by calling Init again.
    Clear();
    // Only the pointer is kept, so the row must outlive the tile's use of it. It is set before
    // Redraw, which reads it without a null check.
    _config = &config;
    _collection->CollectionUpdated.AddOnce({this, &CollectionUI::Redraw});
    _boosts->BoostStateChangedEvent.AddOnce({this, &CollectionUI::OnBoostChanged});
    Redraw();
    // A tile without a button is still drawn and kept up to date, but cannot be tapped.
    if (BaseButton* button = Button()) {
        button->SetCallback({this, &CollectionUI::OnButtonPressed});
    }
}

void CollectionUI::Clear() {
    _collection->CollectionUpdated -= {this, &CollectionUI::Redraw};
    _boosts->BoostStateChangedEvent -= {this, &CollectionUI::OnBoostChanged};
}

BaseButton* CollectionUI::Button() const {
    // Inactive children are searched too, so a button that is switched off is still found.
    return GetNode().FindInChildren<BaseButton>(Inactive::Include);
}

const CollectionItem* CollectionUI::Item() const {
    return _config != nullptr ? _collection->GetItem(_config->Id, _config->Region) : nullptr;
}

void CollectionUI::Redraw() {
    _qualityText->SetText(PrettyPrint::ToLocalized(ToUpper(EnumName(_config->Quality))));
    const Sprite avatar = _resources->GetAvatarSprite(ToUpper(_config->Token), false);
    _avatar->SetSprite(avatar);
    // With no sprite for the token, the image node is switched off instead of being left with an
    // empty picture.
    _avatar->GetNode().SetActive(static_cast<bool>(avatar));
    _avatar->SetGreyscale(false);
    // Both branches set the same six parts of the tile, so it can change either way without
    // leftovers. A part newly set in one needs its counterpart in the other.
    if (Item() != nullptr) {
        DrawOwned();
    } else {
        DrawNotFound();
    }
}

void CollectionUI::DrawOwned() {
    const Boost* extra = _boosts->GetBoostById(_config->ExtraBoostId);
    _avatar->SetColor(White);
    // An idle boost gets _bonusActiveColor, as it can be rented; a running one gets _bonusColor.
    // An item with no extra boost also gets _bonusColor, so it does not look rentable.
    _bonusBack->SetColor(extra == nullptr || extra->IsActive() ? _bonusColor : _bonusActiveColor);
    _nameText->SetText(PrettyPrint::ToLocalized(ToUpper(_config->Token)));
    _emptyAvatar->SetActive(false);
    _descriptionText->SetText(extra != nullptr ? GetBonusText(*extra) : std::string());
    _back->SetColor(_colors.Of(_config->Quality));
}

void CollectionUI::DrawNotFound() {
    _back->SetColor(_colors.NotFound);
    _emptyAvatar->SetActive(true);
    _bonusBack->SetColor(Transparent);
    _nameText->SetText(PrettyPrint::ToLocalized("NOT_FOUND"));
    _descriptionText->SetText({});
    _avatar->SetColor(_notFoundAvatarColor);
}

void CollectionUI::OnBoostChanged(Boost& boost) {
    // The event carries whichever boost changed, so a tile bound to extra boost 7 ignores a change
    // of boost 9.
    if (_config != nullptr && boost.Config().Id == _config->ExtraBoostId) {
        Redraw();
    }
}

void CollectionUI::OnButtonPressed() {
    // Ownership is looked up at the moment of the tap, so an item won since Init opens its
    // information.
    if (CollectionItem* item = _collection->GetItem(_config->Id, _config->Region)) {
        _windows->OpenWindow<CollectionInfoWindow>({item});
        return;
    }
    // On level 2, a missing item of region 2 leads to LocationsWindow, and one of region 5 leads
    // to MapsWindow.
    const bool isHere = _config->Region == _levels->CurrentLevel()->Id();
    // The casts give both branches one common type, which the conditional operator needs. The
    // pointer serves only to check that the window is there.
    BaseWindow* target = isHere ? static_cast<BaseWindow*>(_windows->GetLocationWindow<LocationsWindow>())
                                : static_cast<BaseWindow*>(_windows->GetLocationWindow<MapsWindow>());
    // Checked before closing anything, so the player is not left without the collections window
    // when there is nowhere to go.
    if (target == nullptr) {
        return;
    }
    _windows->CloseWindow<CollectionsWindow>();
    if (isHere) {
        _windows->OpenWindow<LocationsWindow>();
    } else {
        _windows->OpenWindow<MapsWindow>();
    }
}

} // namespace qa
