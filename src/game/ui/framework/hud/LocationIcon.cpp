/*
 * Puts the sprite that `GameSystem` gives for a value onto the image beside it.
 */
#include "game/ui/framework/hud/LocationIcon.h"

#include "engine/object/Inject.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"

namespace qa {

QA_COMPONENT(LocationIcon);

void LocationIcon::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields("value", _value);
}

void LocationIcon::Validate() const {
    // `Redraw` uses the image without a check and relies on this.
    if (GetNode().Get<Image>() == nullptr) {
        throw ContentError(Source(), "a LocationIcon needs an Image beside it");
    }
}

void LocationIcon::Redraw() {
    GetNode().Get<Image>()->SetSprite(Resolve<GameSystem>().GetRewardSprite(_type, 0, _value));
}

void LocationIcon::OnEnable() {
    // The icon may be enabled before there is a level system or a current level; it then keeps its
    // picture until `Redraw` is called.
    const auto* levels = TryResolve<LevelSystem>();
    if (levels != nullptr && levels->CurrentLevel() != nullptr) {
        Redraw();
    }
}

} // namespace qa
