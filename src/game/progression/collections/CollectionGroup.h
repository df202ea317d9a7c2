#pragma once

#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Image;
class Text;
struct MapConfig;

/// The heading of one location's items in the collections window (the template "Prefabs/CollectionGroup").
class CollectionGroup final : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Null for a location without a row in MapConfigs.
    void Init(int mapId, const MapConfig* map);
    Node& Container() const { return *_container; }

private:
    Link<Text> _title;
    Link<Image> _labelImage;
    Link<Node> _container;
    Color _defaultColor;
    /// For an event location, and for those to come.
    Color _eventColor;
};

} // namespace qa
