#pragma once

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class Image;
struct CollectionItemConfig;

/// The small picture of a collection item on its location's entry: grey until it is owned.
class MapsCollectionItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// `isActive` says that the item is owned.
    void Redraw(bool isActive, const CollectionItemConfig& config);

private:
    void OnClickInfoButton() const;

    Link<Image> _icon;
    Link<Node> _activeImage;
    Link<BaseButton> _infoButton;

    const CollectionItemConfig* _config = nullptr;
    bool _isActive = false;
};

} // namespace qa
