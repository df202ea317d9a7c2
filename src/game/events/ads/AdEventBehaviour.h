#pragma once

#include <vector>

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CorpseView;
class GameFlags;
class GravePointView;
class IAdOfferCard;
class IEventOffers;
class LevelAdEvent;

/// What the characters of the ad events have in common: they come to the hall, stand in its queue until the player
/// taps them or their card on the main screen, and go away again.
class AdEventBehaviour : public EntityBehaviourBase {
public:
    explicit AdEventBehaviour(LevelAdEvent& adEvent) : AdEvent(&adEvent) {}

    void Init() override;
    void RunNextStep() override;
    void End() override;
    /// The ad was watched.
    virtual void OnWatchedAd();

protected:
    void Destroy() override;
    virtual void ArriveToHall() {}
    void OnTouched();
    void OnOfferClicked(IAdOfferCard& offer);
    void OnOfferHide(IAdOfferCard& offer);
    /// Shows the card of its placement, and listens to it.
    void ShowOffer();
    void JoinHallQueue();
    void LeaveQueue();
    void GoAway();
    void Hide();

    Handle<LevelAdEvent> AdEvent;
    Handle<IAdOfferCard> Offer;
    Inject<GameFlags> Flags;
    Inject<IEventOffers> Offers;

private:
    void ForgetOffer();

    std::vector<Handle<PointView>> _queuePoints;
};

/// The wealthy visitor.
class AdCashBehaviour final : public AdEventBehaviour {
public:
    using AdEventBehaviour::AdEventBehaviour;

    void Init() override;
    void OnWatchedAd() override;

private:
    void ArriveToHall() override { ShowOffer(); }
};

/// The reaper, who flies in, and at the cemetery's gate lets the people it has brought drop dead.
class AdReaperBehaviour final : public AdEventBehaviour {
public:
    using AdEventBehaviour::AdEventBehaviour;

    void Init() override;
    void RunNextStep() override;
    void OnWatchedAd() override;

private:
    void ArriveToHall() override { ShowOffer(); }
    void ArriveAtGate();
    void KillNext();

    std::vector<Handle<CharacterView>> _characters;
};

/// One of the reaper's people, who walks into a grave.
class CorpseBehaviour final : public EntityBehaviourBase {
public:
    void Init() override;
    void RunNextStep() override;
    void End() override;

private:
    void ArriveAtGrave();

    Handle<GravePointView> _selectedGrave;
    Handle<CorpseView> _corpse;
};

/// The sexton, who strolls about the cemetery with a placard until the player taps him.
class GravesCleanerBehaviour final : public AdEventBehaviour {
public:
    using AdEventBehaviour::AdEventBehaviour;

    void Init() override;
    void RunNextStep() override;
    /// The graves are empty, or the ad was watched.
    void Leave();

protected:
    void Destroy() override;

private:
    void GoToIdlePoint();
    void ArriveAtIdlePoint();

    Handle<PointView> _lastIdlePoint;
};

} // namespace qa
