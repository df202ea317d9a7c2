#pragma once

#include <vector>

#include "game/monetization/store/PackLabels.h"
#include "game/monetization/store/StoreOffer.h"

namespace qa {

class PackRewardItem;

/// A pack with a name of its own, whose rewards stand in rows that were placed by hand.
class StoreOfferPack : public StoreOffer {
public:
    void Describe(Fields& fields) override;
    void UpdateLocalization() override;

private:
    void RewardPack() override;

    PackLabels _labels;
    std::vector<Link<PackRewardItem>> _rewards;
};

} // namespace qa
