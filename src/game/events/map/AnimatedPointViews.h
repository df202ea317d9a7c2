#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Enum.h"
#include "game/events/map/MapEventPointView.h"

namespace qa {

class Animation;
class CharactersFactory;
/// Throws unless the point has below it someone to play its scene and a point of each of those kinds.
void RequireSceneParts(const MapEventPointView& point, std::initializer_list<MapPoints::Type> kinds);
class CorpseView;
class ElectricianEventCharacterBehaviour;
class HospitalEventCharacterBehaviour;
class ParticleSystem;
class TomatoEventCharacterBehaviour;

// The places for sale, each with a little scene about the corpse it yields. While a scene plays the place is
// unavailable, so that no hearse is sent; one that is there already waits until the body lies ready.

/// A golfer struck by lightning: he stands about, is struck, and lies there smoking until the hearse comes.
class FirePointView final : public MapEventPointView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    Node* CameraFollowTarget() const override;
    void OnCarArrived(CarView& car) override;

private:
    void StartLivingScene();
    void Strike();
    void Die();
    void FinishLoading();

    Inject<CharactersFactory> _characters;
    Inject<CorpseFactory> _corpses;

    Link<ParticleSystem> _explosionFx;
    Link<Node> _stinkFx;
    Link<CharacterView> _characterView;
    Link<Node> _corpsePoint;
    float _timeSpawnLookingCharacters = 2;
    float _timeToDeathCharacter = 2;
    float _timeDeathCharacter = 2;
    std::string _animationKey = "lightning strike";

    bool _isDead = false;
    Handle<CorpseView> _corpseView;
};

/// An electrician who goes to work on the substation and is thrown clear by a shock.
class ElectricianPointView final : public MapEventPointView {
public:
    QA_NESTED_ENUM(State, None, Running, WaitingCar);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void OnDestroyLevel() override;
    Node* CameraFollowTarget() const override;
    void EndCycle() override;
    void OnCarArrived(CarView& car) override;

protected:
    void End() override;
    virtual void SpawnCharacter();

private:
    void OnLoadedGame();
    void StartScene();
    void BodyReady();
    void Announce();

    Inject<CorpseFactory> _corpses;

    Link<ParticleSystem> _explosionFx;
    Link<ParticleSystem> _deadBodyFx;
    std::shared_ptr<ElectricianEventCharacterBehaviour> _characterBehaviour;
    State _state = State::None;
};

/// A porter wheels the body out of the building when the hearse comes.
class HospitalPointView final : public MapEventPointView {
public:
    void Validate() const override;
    void Init() override;
    void OnDestroyLevel() override;
    Node* CameraFollowTarget() const override;
    void OnCarArrived(CarView& car) override;

private:
    std::shared_ptr<HospitalEventCharacterBehaviour> _characterBehaviour;
};

/// A performer whom the crowd pelts with tomatoes until he drops.
class TomatoPointView final : public MapEventPointView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void OnDestroyLevel() override;
    Node* CameraFollowTarget() const override;
    void OnCarArrived(CarView& car) override;

private:
    void StartLivingScene();
    void StartThrowing();
    void Explode();
    void Die();
    void FinishLoading();

    Inject<CorpseFactory> _corpses;

    Link<ParticleSystem> _explosionFx;
    Link<Node> _corpsePoint;
    Link<CharacterView> _characterView;
    std::vector<Link<CharacterView>> _tomatoCharacters;
    float _timeSpawnTomatoCharacters = 2;
    float _timeToDeathCharacter = 2;
    float _timeDeathCharacter = 2;
    float _timeDeltaTomatoCharacter = 0.5F;

    bool _isDead = false;
    Handle<CorpseView> _corpseView;
    /// In the order of the throwers.
    std::vector<std::pair<Handle<CharacterView>, std::shared_ptr<TomatoEventCharacterBehaviour>>> _dictionary;
};

/// A piano is being hoisted in, and comes down on whoever passes beneath.
class PianoCrashEventView final : public MapEventPointView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void OnDestroyLevel() override;
    Node* CameraFollowTarget() const override;
    CharacterView* GetEventCharacter() const override;
    void EndCycle() override;
    void OnCarArrived(CarView& car) override;

protected:
    void End() override;

private:
    void OnLoadedGame();
    void StartScene();
    void Crash();
    void BodyReady();
    void LoadBody();
    void Announce();
    PointView* FreeCorpsePlace() const;
    void PlayClip(std::string_view name);

    Inject<CharactersFactory> _characters;
    Inject<CorpseFactory> _corpses;

    Link<ParticleSystem> _deadBodyFx;
    Handle<Animation> _animation;
    Handle<CharacterView> _character;
    Handle<CorpseView> _corpseView;
};

} // namespace qa
