/*
 * Fills in the signboard of a plot: `RedrawStatus` picks the board's material, and the timed
 * `Redraw` turns its seconds into text and hands it to the other one, which sets the icons and
 * both lines.
 */
#include "game/world/rooms/RoomTabletView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(RoomTabletView);

void RoomTabletView::Describe(Fields& fields) {
    fields.Required("buildText", _buildText);
    fields.Required("priceText", _priceText);
    fields.Required("cashIcon", _cashIcon);
    fields.Required("corpsesIcon", _corpsesIcon);
    fields("board", _meshRender);
    fields("active", _active);
    fields("inactive", _inactive);
}

void RoomTabletView::RedrawStatus(bool active) {
    // The board is an optional field, unlike the texts and icons, which `Describe` requires.
    if (_meshRender != nullptr) {
        _meshRender->SetMaterial(active ? _active : _inactive);
    }
}

void RoomTabletView::Redraw(float leftTime) {
    // Zero or less reads as complete; `Soft` is passed only to keep the cash icon.
    Redraw(GameParamType::Soft,
           leftTime > 0 ? PrettyPrint::ToTimeStr(leftTime, 2, false) : PrettyPrint::ToLocalized("COMPLETE"));
}

void RoomTabletView::Redraw(GameParamType paramType, std::string_view price) {
    _cashIcon->SetActive(paramType != GameParamType::Corpses);
    _corpsesIcon->SetActive(paramType == GameParamType::Corpses);
    _buildText->SetText(PrettyPrint::ToLocalized("BUILD"));
    _priceText->SetText(price.empty() ? PrettyPrint::ToLocalized("NOW") : price);
}

} // namespace qa
