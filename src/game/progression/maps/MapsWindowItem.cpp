/*
 * Draws one location's entry by comparing its id with that of the current level, and offers the
 * move when enough corpses are buried. Redraw sets the state, the button and the collection icons;
 * UpdateLocalization alone sets the title and description. A press just opens the confirmation
 * window, which carries out the move.
 */
#include "game/progression/maps/MapsWindowItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/maps/ConfirmChangeLocationWindow.h"
#include "game/progression/maps/MapsCollectionItem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"

namespace qa {

QA_COMPONENT(MapsWindowItem);

void MapsWindowItem::Describe(Fields& fields) {
    fields.Required("location", _id);
    // The one field that is not required: an entry may have no button, so Init and Redraw test for
    // it first.
    fields("button", _button);
    fields.Required("title", _title);
    fields.Required("description", _description);
    fields.Required("value", _value);
    fields.Required("corpsesContainer", _corpsesContainer);
    fields.Required("youHereContainer", _youHereContainer);
    fields.Required("youHereIcon", _youHereIcon);
    fields.Required("youHereText", _youHereText);
    fields.Required("collectionItemContainer", _collectionItemContainer);
}

void MapsWindowItem::Init() {
    if (_button) {
        _button->SetCallback({this, &MapsWindowItem::OnPressedButton});
    }
}

void MapsWindowItem::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized(fmt::format("MAP{}", _id)));
    _description->SetText(PrettyPrint::ToLocalized(fmt::format("MAP{}_DESC", _id)));
}

void MapsWindowItem::Redraw(int corpses) {
    const int current = Resolve<LevelSystem>().CurrentLevel()->Id();
    // Ids give the order of the locations. With 2 as the current one, entry 1 reads as completed,
    // entry 2 as "you are here", and entry 3 shows its corpse figure.
    const bool isAhead = _id > current;
    _value->SetText(std::to_string(corpses));
    _corpsesContainer->SetActive(isAhead);
    _youHereContainer->SetActive(!isAhead);
    _youHereIcon->SetActive(_id == current);
    _youHereText->SetText(PrettyPrint::ToLocalized(_id == current ? "YOU_HERE" : "LOCATION_COMPLETED"));
    if (_button) {
        const float buried = Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::Corpses);
        // For a location ahead that needs 500 corpses, the button stays hidden at 499 and appears
        // at 500. Other entries never show it, whatever the count.
        _button->GetNode().SetActive(isAhead && buried >= static_cast<float>(corpses));
    }
    RedrawCollectionItems();
}

void MapsWindowItem::RedrawCollectionItems() {
    // All icons are switched off first, and then just those with a matching row are switched on
    // again, so nothing from an earlier draw lingers.
    for (const MapsCollectionItem* icon : _collectionItems) {
        icon->GetNode().SetActive(false);
    }
    for (const CollectionItemConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().Collections) {
        // Ids start at 1 here because CollectionIcon uses the id minus one as an index; an id of 0
        // would read before the start of the list.
        if (row.Region == _id && row.Id > 0) {
            MapsCollectionItem& icon = CollectionIcon(row.Id);
            icon.GetNode().SetActive(true);
            icon.Redraw(Resolve<CollectionFactory>().IsHaveItem(row.Id, row.Region), row);
        }
    }
}

MapsCollectionItem& MapsWindowItem::CollectionIcon(int itemId) {
    // Creates icons up to the one asked for and reuses them afterwards. With one icon present, id
    // 3 adds two more and returns the one at index 2.
    while (std::ssize(_collectionItems) < itemId) {
        Node& prefab = Resolve<Prefabs>().Require<MapsCollectionItem>().GetNode();
        _collectionItems.emplace_back(prefab.Copy(_collectionItemContainer, false).Get<MapsCollectionItem>());
        _collectionItems.back()->Init();
    }
    return *_collectionItems[itemId - 1];
}

void MapsWindowItem::OnPressedButton() const {
    // The id goes in as the first argument, which is where the confirmation window looks for its
    // target.
    Resolve<WindowsSystem>().OpenWindow<ConfirmChangeLocationWindow>({_id});
}

} // namespace qa
