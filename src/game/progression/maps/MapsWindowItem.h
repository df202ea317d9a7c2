#pragma once

#include <vector>

#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class MapsCollectionItem;
class Text;

/// One location in the maps window.
class MapsWindowItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void UpdateLocalization();
    /// For a location ahead, `corpses` is how many must have been buried to move there. They are not spent.
    void Redraw(int corpses);

    int Id() const { return _id; }

private:
    void RedrawCollectionItems();
    MapsCollectionItem& CollectionIcon(int itemId);
    void OnPressedButton() const;

    int _id = 0;
    Link<BaseButton> _button; ///< Optional.
    Link<Text> _title;
    Link<Text> _description;
    Link<Text> _value;
    Link<Node> _corpsesContainer;
    Link<Node> _youHereContainer;
    Link<Node> _youHereIcon;
    Link<Text> _youHereText;
    Link<Node> _collectionItemContainer;

    /// The icon of the collection item with id n is the nth.
    std::vector<Link<MapsCollectionItem>> _collectionItems;
};

} // namespace qa
