/*
 * Ties the columns of the offer, timed offer, piggy bank and growth fund tables to row fields.
 * Rows that grant rewards read them as text first, and OnParsed then turns that text into a list.
 */
#include "game/data/balance/OfferRows.h"

#include "engine/scene/Fields.h"

namespace qa {

// The quoted names are the table's column headings, so changing one changes the table format,
// while a field can be renamed freely.
void OfferConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("Type", Type);
    columns("IsRefactoring", IsRefactoring);
    columns("ShopId", ShopId);
    columns("SKU", SKU);
    columns("SkuGroup", SkuGroup);
    columns("NonConsumable", NonConsumable);
    columns("RewardText", RewardText);
    columns("Value", Value);
    columns("Value1", Value1);
    columns("Price", Price);
    columns("Count", Count);
    columns("CycleDelay", CycleDelay);
    columns("ShopIdFull", ShopIdFull);
}

// Needs RewardText to be loaded already. The list is assigned whole, so a second run replaces the
// rewards instead of adding to them.
void OfferConfig::OnParsed() {
    Rewards = Reward::ParseList(RewardText);
}

void TimeOfferConfig::Describe(Fields& columns) {
    columns.Required("TimeOfferId", TimeOfferId);
    columns("IsEvent", IsEvent);
    columns("LabelKey", LabelKey);
    columns("RewardText", RewardText);
    columns("ReShowTime", ReShowTime);
    columns("TimeOffer", TimeOffer);
    columns("NamePrefabMiniOffer", NamePrefabMiniOffer);
    columns("NamePrefabBigOffer", NamePrefabBigOffer);
    columns("NamePrefabShopOffer", NamePrefabShopOffer);
    columns("ShopId", ShopId);
    columns("IsShowOverWindow", IsShowOverWindow);
}

void TimeOfferConfig::OnParsed() {
    Rewards = Reward::ParseList(RewardText);
}

// No column is marked as required here, as this row has no id.
void PiggyBankConfig::Describe(Fields& columns) {
    columns("MaxHardInBank", MaxHardInBank);
    columns("CountHardFromAds", CountHardFromAds);
    columns("TimeBank", TimeBank);
}

void GrowthFundConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("Corpses", Corpses);
    columns("CountHard", CountHard);
}

} // namespace qa
