/*
 * Declares a window that is also a boost renter: BaseWindow supplies opening and closing, and
 * ExtraBoostRent is given the answers of the three protected overrides. Open sets the item, the
 * redraw methods derive the boost from it, and the overrides read that boost.
 */
#pragma once

#include "engine/object/Inject.h"
#include "game/progression/collections/ExtraBoostRent.h"
#include "game/progression/collections/QualityColors.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdWatchButton;
class Boost;
class BoostSystem;
class CollectionFactory;
class CollectionItem;
class Image;
class Text;

/// One collection item, and the boost that it rents out. Opens with {CollectionItem*}.
class CollectionInfoWindow : public BaseWindow, public ExtraBoostRent {
public:
    // The place names this window as the source of spending, apart from the panel in the
    // collections window.
    CollectionInfoWindow() : ExtraBoostRent(SpendCurrencyPlace::CollectionWindow) {}

    /// What the boost gives, with its name.
    static std::string GetBonusText(const Boost& boost);

    void Describe(Fields& fields) override;
    bool IsSideWindow() const override { return true; }
    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int index) override;

protected:
    std::optional<int> RentedBoost() const override;
    bool MayRent(bool byAd) const override;
    void OnRented() override;

private:
    void Redraw();
    // Takes no arguments because it also serves as the listener for currency updates.
    void RedrawExtraBonus();

    Inject<BoostSystem> _boosts;
    Inject<CollectionFactory> _collection;

    Link<Text> _qualityText;
    Link<Text> _nameText;
    Link<Text> _descriptionText;
    Link<Image> _avatar;
    Link<Image> _qualityBack;
    Link<Node> _cantActiveBoost;
    Link<Text> _cantActiveBoostText;
    QualityColors _colors;
    Link<Text> _extraBoostText;
    Link<Image> _progressBar;
    Link<Text> _progressText;
    Link<AdWatchButton> _adButton;
    Link<BaseButton> _hardButton;

    // The item itself belongs to CollectionFactory; the window only refers to it.
    Handle<CollectionItem> _item;
    // Found from _item by RedrawExtraBonus, which must run before RentedBoost and MayRent can
    // answer for that item.
    Handle<Boost> _extraBoost;
};

} // namespace qa
