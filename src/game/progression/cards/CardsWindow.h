#pragma once

#include <vector>

#include "game/data/Reward.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CardsFactory;
class CardUI;
class GameBalanceConfigs;
class Text;

/// Every manager of the location, in four columns by their kind. Closing it shows off the one who last went up a
/// level.
class CardsWindow : public BaseWindow {
public:
    /// One thing that a box holds.
    using RewardConfig = BoxReward;

    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    void UpdateLocalization() override;

private:
    void PlaceCard(CardUI& card) const;
    void OnPressedHireMore();

    Inject<CardsFactory> _cards;
    Inject<GameBalanceConfigs> _balance;

    Link<BaseButton> _hireMoreButton;
    Link<Text> _title;
    std::vector<Link<Node>> _containers;
    std::vector<Link<Text>> _containerTitles;
};

} // namespace qa
