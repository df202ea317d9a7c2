#pragma once

#include <optional>

#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class BoostSystem;
class Object;

/// Renting a collection item's extra boost for gems or for an ad: the one way of the collections panel and of the
/// item's window, which say only which boost, when, and what they do once it runs.
class ExtraBoostRent {
public:
    /// `adPlace` is where a ticket for the ad counts as spent.
    explicit ExtraBoostRent(SpendCurrencyPlace adPlace) : _adPlace(adPlace) {}
    virtual ~ExtraBoostRent() = default;
    ExtraBoostRent(const ExtraBoostRent&) = delete;
    ExtraBoostRent& operator=(const ExtraBoostRent&) = delete;

protected:
    /// With enough gems charges `CollectionBoostPrice` and runs the boost, in one save.
    void OnHardButtonPressed();
    void OnAdButtonPressed();
    /// On success runs the boost.
    void OnAdCompleted(bool success);
    void RunBoost();

    /// The boost to run, if any.
    virtual std::optional<int> RentedBoost() const = 0;
    /// Whether the button may be pressed now.
    virtual bool MayRent(bool byAd) const = 0;
    /// After the boost has been run, or would have been.
    virtual void OnRented() = 0;

private:
    /// The view, which the ad's answer is for.
    const Object& View() const;

    Inject<BoostSystem> _rentBoosts;
    SpendCurrencyPlace _adPlace;
};

} // namespace qa
