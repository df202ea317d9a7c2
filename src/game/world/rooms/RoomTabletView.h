#pragma once

#include <string_view>

#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "game/core/BaseView.h"
#include "game/data/types/GameParamType.h"

namespace qa {

class MeshRenderer;
class Text;

/// The signboard on an empty plot, with its price or the time that building still takes.
class RoomTabletView : public BaseView {
public:
    void Describe(Fields& fields) override;

    /// Whether the player can afford it.
    void RedrawStatus(bool active);
    void Redraw(float leftTime);
    /// `paramType` is `Soft` or `Corpses`.
    void Redraw(GameParamType paramType, std::string_view price);

private:
    Link<Text> _buildText;
    Link<Text> _priceText;
    Link<Node> _cashIcon;
    Link<Node> _corpsesIcon;
    Link<MeshRenderer> _meshRender;
    Material _active;
    Material _inactive;
};

} // namespace qa
