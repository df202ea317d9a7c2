/*
 * Ties each value of the look to the name by which content sets it.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace qa {

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("mix", mix);
    fields("pulse", pulse);
    fields("period", period);
    fields("opacity", opacity);
    fields("glow", glow);
}

} // namespace qa
