/*
 * Fills in the heading of one location, with a title built from the map id and a label colour
 * chosen by the kind of map.
 */
#include "game/progression/collections/CollectionGroup.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(CollectionGroup);

void CollectionGroup::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("labelImage", _labelImage);
    fields.Required("container", _container);
    fields("defaultColor", _defaultColor);
    fields("eventColor", _eventColor);
}

void CollectionGroup::Init(int mapId, const MapConfig* map) {
    // Map 3 is looked up under the key MAP3, and the localized result is then put in upper case.
    _title->SetText(ToUpper(PrettyPrint::ToLocalized(fmt::format("MAP{}", mapId))));
    // A null map counts as an ordinary location and gets the default colour.
    const bool isSpecial = map != nullptr && (map->IsEvent || map->IsComingSoon);
    _labelImage->SetColor(isSpecial ? _eventColor : _defaultColor);
}

} // namespace qa
