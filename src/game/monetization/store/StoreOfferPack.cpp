#include "game/monetization/store/StoreOfferPack.h"

#include "engine/scene/Fields.h"
#include "game/data/balance/OfferRows.h"
#include "game/monetization/store/PackRewardItem.h"

namespace qa {

QA_COMPONENT(StoreOfferPack);

void StoreOfferPack::Describe(Fields& fields) {
    StoreOffer::Describe(fields);
    _labels.Describe(fields);
    fields("reward", _rewards);
}

void StoreOfferPack::UpdateLocalization() {
    // A card that no row was found for has nothing to name.
    if (Config() != nullptr) {
        _labels.Localize(Id());
    }
}

void StoreOfferPack::RewardPack() {
    RedrawPack();
    if (GetNode().IsActiveSelf()) {
        PackRewardItem::Fill(_rewards, Config()->Rewards);
    }
}

} // namespace qa
