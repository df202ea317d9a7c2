#pragma once

#include "engine/object/Event.h"
#include "game/data/types/AdPlacement.h"

namespace qa {

/// The card on the main screen that shows what a visitor in town offers for an ad. It tells when it is tapped and when
/// it has gone.
class IAdOfferCard {
public:
    virtual ~IAdOfferCard() = default;

    Event<IAdOfferCard&> OnOfferClicked;
    /// It has gone, and may be handed out again.
    Event<IAdOfferCard&> OnOfferHided;
};

/// What the events in town ask of the offers: the cards that bring them to the player's notice on the main screen, and
/// the window in which an ad of theirs is watched.
class IEventOffers {
public:
    virtual ~IEventOffers() = default;

    /// Brings the card of `placement` onto the main screen; null without a main screen. Unless `isCanDespawn`, the
    /// card is not given back when it hides.
    virtual IAdOfferCard* PlayMainWindowOffer(AdPlacement placement, bool isCanDespawn) = 0;
    /// "Watch an ad for this": the offer of `placement`.
    virtual void OpenAdPlacementWindow(AdPlacement placement) = 0;
};

} // namespace qa
