#pragma once

// The rows of Offers.csv that the code knows by number.

namespace qa::OfferIds {

/// A box's id is its tier.
inline constexpr int FreeBox = 1;
inline constexpr int LastBox = 3;
inline constexpr int FreeHard = 7;
inline constexpr int Researcher = 20;
inline constexpr int Builder = 21;
inline constexpr int StarterPack = 40;
/// Sold for money, and paid by their own systems.
inline constexpr int GrowthFund = 998;
inline constexpr int PiggyBank = 999;

constexpr bool IsBox(int id) {
    return id >= FreeBox && id <= LastBox;
}

/// Had for an ad, so many times a day.
constexpr bool IsFree(int id) {
    return id == FreeBox || id == FreeHard;
}

constexpr bool IsSkipTime(int id) {
    return id >= 13 && id <= 15;
}

constexpr bool IsCorpses(int id) {
    return id >= 35 && id <= 37;
}

} // namespace qa::OfferIds
