#pragma once

#include <string>
#include <vector>

#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GrowthFundSystem;
class Image;
class Text;

/// One milestone of the fund: how far the burials are, and its gems to collect once it is reached and bought.
class GrowthFundItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init(int id, GrowthFundSystem& system);
    void UpdateLocalization();
    void Repaint(int threshold, int reward, bool collected, bool collectable, float corpses, bool bought);

private:
    void OnPressedCollect();

    Link<Text> _rewardText;
    Link<Text> _text;
    Link<Text> _progressText;
    Link<Image> _progressImage;
    Link<Node> _progressGroup;
    Link<Node> _collectedMark;
    Link<BaseButton> _collectButton;

    int _id = 0;
    GrowthFundSystem* _system = nullptr;
    std::string _itemText;
};

/// The ladder of the growth fund, its price and its rewards. It does not open once every milestone is collected.
class GrowthFundWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    /// Not once every milestone is collected, nor outside the main locations.
    bool IsCanOpen() const override;
    void Init() override;
    void UpdateLocalization() override;
    void Open(const Arguments& arguments) override;

    /// How many milestones it can show.
    std::size_t ItemCount() const { return _items.size(); }

private:
    void Repaint();
    void OnPressedBuy();

    Inject<GrowthFundSystem> _fund;

    Link<Text> _description;
    Link<BaseButton> _buyButton;
    std::vector<Link<GrowthFundItem>> _items;
    std::string _descriptionFormat;
};

} // namespace qa
