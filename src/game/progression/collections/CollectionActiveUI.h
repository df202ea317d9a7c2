/*
 * Joins a view in the collections window with the renting of extra boosts. CollectionsWindow calls
 * Init when it is itself set up and Open at each opening, in that order. The three protected
 * overrides are what this panel supplies to ExtraBoostRent.
 */
#pragma once

#include "engine/object/Inject.h"
#include "game/progression/collections/ExtraBoostRent.h"
#include "game/progression/collections/QualityColors.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class AdWatchButton;
class BaseButton;
class Boost;
class BoostSystem;
class CollectionFactory;
class CollectionItem;
class GameFlags;
class Image;
class Text;

/// The panel of the collections window that shows the rented boost that runs, and renews it near its end.
class CollectionActiveUI final : public BaseUIView, public ExtraBoostRent {
public:
    // CollectionInfoWindow passes CollectionWindow instead, so the two places where the same boost
    // can be rented stay distinct.
    CollectionActiveUI() : ExtraBoostRent(SpendCurrencyPlace::CollectionWindowItem) {}

    void Describe(Fields& fields) override;

    void Init();
    void Open();

protected:
    std::optional<int> RentedBoost() const override;
    bool MayRent(bool byAd) const override;
    void OnRented() override;

private:
    // Takes pointers, so a call can pass null for either one, while ChangeStateBoost takes a
    // reference and needs a real boost.
    void SetInfo(CollectionItem* item, Boost* boost);
    void ChangeStateBoost(Boost& boost);
    void Redraw();
    void RedrawItem();
    void RedrawProgress();
    void RedrawButtons();

    void OnInfoButtonPressed();

    Inject<BoostSystem> _boosts;
    Inject<CollectionFactory> _collection;
    Inject<GameFlags> _flags;

    Link<Node> _content;
    Link<Text> _labelText;
    Link<Text> _nameText;
    Link<Image> _avatar;
    Link<Image> _qualityBack;
    QualityColors _colors;
    Link<Text> _extraBoostText;
    Link<Image> _progressBar;
    Link<Text> _progressText;
    Link<Node> _buttonPanel;
    Link<AdWatchButton> _adButton;
    Link<BaseButton> _hardButton;
    Link<BaseButton> _button;

    Handle<CollectionItem> _currentItem;
    Handle<Boost> _currentBoost;
};

} // namespace qa
