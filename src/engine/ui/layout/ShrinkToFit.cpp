/*
 * Compares, in each update, the height that the layout beside it prefers at the widget's width
 * with the height there is, and scales the node to match.
 */
#include "engine/ui/layout/ShrinkToFit.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

namespace qa {

QA_COMPONENT(ShrinkToFit);

void ShrinkToFit::Describe(Fields& fields) {
    fields("minScale", _minScale);
}

void ShrinkToFit::Validate() const {
    RectTransform::Require(*this);
    if (GetNode().Get<Layout>() == nullptr) {
        throw ContentError(Source(), "a ShrinkToFit needs a row, column or grid beside it");
    }
}

void ShrinkToFit::Awake() {
    SetCalledIn(Phase::Update, true);
}

void ShrinkToFit::Update() {
    const Vec2 room = RectTransform::Require(*this).Size();
    const float wanted = GetNode().Get<Layout>()->PreferredHeight(room.x);
    // A wanted height of 400 in a room of 300 gives 0.75; 1000 would give 0.3 and stops at
    // `_minScale`.
    const float scale = wanted > room.y && wanted > 0 ? std::max(room.y / wanted, _minScale) : 1;
    if (GetNode().LocalScale() != Vec3(scale)) {
        GetNode().SetLocalScale(Vec3(scale));
    }
}

} // namespace qa
