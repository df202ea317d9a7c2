/*
 * Draws one collection item as an icon and explains it on a press. Redraw stores the row and the
 * owned flag, and the info button reads them later: an owned item shows its name and boost in the
 * tips window, any other gets the locked message.
 */
#include "game/progression/maps/MapsCollectionItem.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/GameResources.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/TipsWindow.h"

namespace qa {

QA_COMPONENT(MapsCollectionItem);

void MapsCollectionItem::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("activeImage", _activeImage);
    fields.Required("infoButton", _infoButton);
}

void MapsCollectionItem::Init() {
    _infoButton->SetCallback({this, &MapsCollectionItem::OnClickInfoButton});
}

void MapsCollectionItem::Redraw(bool isActive, const CollectionItemConfig& config) {
    // Kept as a pointer, so the row must outlive this view; MapsWindowItem passes rows of the
    // balance table.
    _config = &config;
    _isActive = isActive;
    _icon->SetSprite(Resolve<GameResources>().GetAvatarSprite(ToUpper(config.Token), true));
    _icon->SetGreyscale(!isActive);
    _activeImage->SetActive(isActive);
}

void MapsCollectionItem::OnClickInfoButton() const {
    // Null until the first Redraw, so an earlier press does nothing.
    if (_config == nullptr) {
        return;
    }
    TipsWindow& tips = *Resolve<WindowsSystem>().GetWindow<TipsWindow>();
    // Hidden before the owned check, so that the tip of another item does not stay up beside the
    // locked message.
    tips.HideText();
    if (!_isActive) {
        Resolve<UIFactory>().SpawnLockedMessage();
        return;
    }
    const std::string name = PrettyPrint::ToLocalized(ToUpper(_config->Token));
    const std::string boost = Resolve<BoostSystem>().GetBoostTextReward(_config->BoostId);
    tips.ShowText(fmt::format("{}:\n- {}", name, boost), Vec2(GetNode().Position()));
}

} // namespace qa
