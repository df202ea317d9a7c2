#pragma once

#include "game/events/map/MapEventPointView.h"

namespace qa {

class AppEventProvider;
class CharactersFactory;
class CorpseFactory;
class ParticleSystem;

/// A spot where a passer-by now and then drops dead, between its first two points. It is switched off in between.
class CorpsePointView final : public MapEventPointView {
public:
    void Validate() const override;
    void Init() override;
    void OnCarArrived(CarView& car) override;

    bool CanCreate() const;
    /// Starts an incident; a negative skin is any. Returns the seconds after which the hearse is to be called.
    float Create(int skinId);

private:
    void End() override;
    void Die();
    void AnnounceDeath();

    Inject<AppEventProvider> _eventProvider;
    Inject<CharactersFactory> _charactersFactory;
    Inject<CorpseFactory> _corpseFactory;

    Handle<CharacterView> _character;
    Handle<ParticleSystem> _fx;
};

} // namespace qa
