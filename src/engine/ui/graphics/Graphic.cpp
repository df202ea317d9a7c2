/*
 * Names the fields that graphics share; `Image::Describe` calls this first.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Fields.h"

namespace qa {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
}

} // namespace qa
