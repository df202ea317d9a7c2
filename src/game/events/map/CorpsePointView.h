#pragma once

#include <string_view>

#include "game/events/map/MapEventPointView.h"

namespace qa {

class AppEventProvider;
class CharactersFactory;
class CorpseFactory;
class ParticleSystem;
class UIFactory;

/// A spot where a passer-by now and then drops dead, between its first two points. It is switched off in between.
class CorpsePointView final : public MapEventPointView {
public:
    static constexpr std::string_view DeathState = "heart attack";

    void Describe(Fields& fields) override;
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
    Inject<UIFactory> _uiFactory;

    /// Plays over the body until it is fetched.
    Link<ParticleSystem> _fx;
    Handle<CharacterView> _character;
};

} // namespace qa
