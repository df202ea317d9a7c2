#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Enum.h"
#include "game/events/map/MapEventPointView.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

class AppEventProvider;
class Bubble;
class CorpseFactory;
class CorpseView;
class ParticleSystem;

/// A crash in town that leaves several corpses at once. Its card on the main screen calls the hearses, one a corpse,
/// and when the card runs out the corpses are cleared away. It has no balance row, so its id is negative.
class OneTimeEvent : public MapEventPointView {
public:
    QA_NESTED_ENUM(OneTimeEventType, None, HelicopterCrash, CarCrash);
    QA_NESTED_ENUM(EventState, None, Playing, Ended);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnDestroyLevel() override;
    void OnCarArrived(CarView& car) override;

    OneTimeEventType EventType() const { return _eventType; }
    EventState State() const { return _state; }
    /// The corpses that lie there.
    int CorpseCount() const { return static_cast<int>(_corpses.size()); }
    /// Where the camera looks at it.
    virtual Vec3 CameraFocusPoint() const;

    /// Plays the crash, which ends in `SpawnCorpses`.
    virtual void StartEvent();
    /// Clears the corpses away. From the last corpse taken, or from the card that runs out.
    virtual void EndEvent();

protected:
    /// As many of the balance's corpses as there are places fall, the last place first, one every 0.3 s.
    void SpawnCorpses(std::vector<PointView*> points);
    void DrawBubble(std::string_view key, bool isText, Vec3 position, float seconds);
    void DrawEmotion(UIFactory::EmotionType emotion, Vec3 position, float seconds);
    void RemoveBubble();

private:
    void SpawnNextCorpse();
    void StartWaiting();
    void LoadCorpse();
    void CloseCar();

    Inject<AppEventProvider> _eventProvider;
    Inject<CorpseFactory> _corpseFactory;
    Inject<UIFactory> _uiFactory;

    OneTimeEventType _eventType = OneTimeEventType::None;
    EventState _state = EventState::None;
    std::vector<Handle<CorpseView>> _corpses;
    std::vector<Handle<PointView>> _corpsePoints;
    int _corpseCount = 0;
    Handle<CarView> _car;
    Handle<Bubble> _bubble;
};

/// A car crash: a car swerves off the road into a lamp post, and its passengers lie about it.
class CarCrashView final : public OneTimeEvent {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Init() override;
    void StartEvent() override;
    void EndEvent() override;

private:
    std::vector<PointView*> CorpsePlaces() const;
    void Hit();
    void Tumble();

    /// The car, which waits out of sight at the start of its skid.
    Link<Node> _car;
    Link<Node> _start;
    Link<Node> _impact;
    Link<ParticleSystem> _crashFx;
};

} // namespace qa
