#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/progression/collections/QualityColors.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class Boost;
class CollectionItem;
class BoostSystem;
class CollectionFactory;
class GameResources;
class Image;
class LevelSystem;
class Text;
class WindowsSystem;

/// The tile of one collection item (the template "Prefabs/CollectionUI"). A tap tells more of an item that is owned,
/// and leads to where any other can be won.
class CollectionUI final : public BaseUIView {
public:
    /// What the boost gives, as a figure and an icon.
    static std::string GetBonusText(const Boost& boost);

    void Describe(Fields& fields) override;
    /// Shows that item, and keeps up with it until `Clear`.
    void Init(const CollectionItemConfig& config);
    void Clear();

    /// Null when it has none.
    BaseButton* Button() const;

private:
    /// Null while it is not owned.
    const CollectionItem* Item() const;
    void Redraw();
    void DrawOwned();
    void DrawNotFound();
    void OnBoostChanged(Boost& boost);
    void OnButtonPressed();

    Inject<BoostSystem> _boosts;
    Inject<CollectionFactory> _collection;
    Inject<GameResources> _resources;
    Inject<LevelSystem> _levels;
    Inject<WindowsSystem> _windows;

    Link<Text> _qualityText;
    Link<Text> _descriptionText;
    Link<Text> _nameText;
    Link<Image> _avatar;
    Link<Node> _emptyAvatar;
    Link<Image> _back;
    Link<Image> _bonusBack;
    Color _notFoundAvatarColor;
    /// Behind a boost that is running, and behind one that can be rented.
    Color _bonusColor;
    Color _bonusActiveColor;
    QualityColors _colors;

    const CollectionItemConfig* _config = nullptr;
};

} // namespace qa
