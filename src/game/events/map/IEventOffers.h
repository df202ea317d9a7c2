#pragma once

#include "engine/object/Event.h"
#include "game/data/types/AdPlacement.h"

namespace qa {

class OneTimeEvent;

/// The card on the main screen that shows what a visitor in town offers for an ad. It tells when it is tapped and when
/// it has gone.
class IAdOfferCard {
public:
    virtual ~IAdOfferCard() = default;

    Event<IAdOfferCard&> OnOfferClicked;
    /// It has gone, and may be handed out again.
    Event<IAdOfferCard&> OnOfferHided;
};

/// The card on the main screen that counts down while a crash waits for its hearses. A tap calls them.
class ICrashOfferCard {
public:
    virtual ~ICrashOfferCard() = default;

    /// Null once it has gone.
    virtual OneTimeEvent* EventPoint() const = 0;

    Event<ICrashOfferCard&> OnOfferClicked;
    /// It has gone, and may be handed out again.
    Event<ICrashOfferCard&> OnOfferHided;
};

/// What the events in town ask of the offers: the cards that bring them to the player's notice on the main screen, and
/// the window in which an ad of theirs is watched.
class IEventOffers {
public:
    virtual ~IEventOffers() = default;

    /// Brings the card of `placement` onto the main screen; null without a main screen. Unless `isCanDespawn`, the
    /// card is not given back when it hides.
    virtual IAdOfferCard* PlayMainWindowOffer(AdPlacement placement, bool isCanDespawn) = 0;
    /// The card of a crash that waits for its hearses, on the main screen; null without a main screen. It goes back
    /// when it hides, after a tap and with the level.
    virtual ICrashOfferCard* PlayOneTimeOffer(OneTimeEvent& eventPoint, bool isComplete) = 0;
    /// "Watch an ad for this": the offer of `placement`.
    virtual void OpenAdPlacementWindow(AdPlacement placement) = 0;
};

} // namespace qa
