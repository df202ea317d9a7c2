#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Math.h"
#include "game/characters/behaviours/BehaviourStack.h"
#include "game/characters/view/CharacterConfig.h"
#include "game/characters/view/CharacterSkins.h"
#include "game/core/BaseView.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/views/Touchable.h"

namespace qa {

class Animator;
class BoostSystem;
class CharacterItemView;
class NavMeshAgent;
class ParticleSystem;
class Physics;
class SaveSystem;
class VisualView;

/// Why a character walks. Any reason but strolling doubles its speed.
enum class WalkPriority { Stroll, Errand, Work };

/// A person in the level: a figure that walks, carries things and shows its mood. What it does is up to the behaviour
/// on top of its stack. Walking, emotions, items and looks each have a source file of their own.
class CharacterViewBase : public BaseView, public Touchable {
public:
    using EmotionType = UIFactory::EmotionType;

    /// Raised whenever anybody's emotion has been set.
    static Event<>& EmotionChanged();

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnDestroyLevel() override;
    void Tick(float deltaTime);

    // Behaviours.

    /// Puts the behaviour on top and starts it. Does nothing for null.
    void RunNextStep(const SharedBehaviour& behaviour);
    /// Runs the logic that the target point has for those who arrive there.
    void GetPointLogic();
    /// Frees the target point, which stays the target, and lets the top behaviour take its next step.
    void NextBehaviourStep();
    void RemoveBehaviour(EntityBehaviourBase& behaviour);
    void ClearBehaviour() { _behaviourList.Clear(); }
    /// Null when it has none.
    EntityBehaviourBase* CurrentBehaviour() const { return _behaviourList.Top(); }

    /// The tutorial holds a character; its logic asks, and waits.
    void Block() { _blocked = true; }
    void UnBlock() { _blocked = false; }
    bool Blocked() const { return _blocked; }
    bool Touch() override;

    // Walking.

    /// Walks to where the node is now. `onReach` replaces all of `OnReached`.
    void GoTo(Node& target, Delegate<> onReach, WalkPriority priority);
    /// With no call on arrival. False when there is no ground to plan on.
    bool GoTo(Vec3 position, WalkPriority priority);
    /// Ends the current walk that much short of its destination.
    void SetStopDistance(float distance);
    void SetTarget(PointView* point);
    /// The room that it heads for, whose boosts set its speed.
    void SetTargetRoom(RoomView* room);
    RoomView* TargetRoom() const { return _targetRoom; }
    float RoomSpeedBoost() const { return _roomSpeedBoost; }
    void ForceMoveTo(Vec3 position);
    /// Takes the node's rotation too. Null means the target point or, without one, where it is walking to.
    void ForceMoveTo(const Node* place = nullptr);
    /// Stops as if it had arrived.
    void EndMoving();
    /// Stops without the call on arrival.
    void BreakMoving();
    bool IsMoving() const { return _animationState == AnimationState::Moving; }
    NavMeshAgent& Agent() const { return *_navMeshAgent; }

    // Emotions.

    EmotionType CurrentEmotion() const { return _currentEmotion; }
    void UpdateEmotion(EmotionType emotion);
    /// Shows the emotion now and then, until `EndWaiting`.
    void WaitingFor(EmotionType emotion);
    void EndWaiting();
    /// Shows it at once. It becomes the current emotion, unless it is the reaction to a touch.
    void DrawEmotion(EmotionType emotion);
    void DrawCurrentEmotion();
    /// A text, or the sprite of that name; for 0 seconds it stays.
    void DrawBubble(std::string_view key, bool isText, float seconds);
    /// Also drops an emotion that was about to be shown.
    void RemoveBubble();

    // Items.

    /// What it carries, in the order in which it was picked up.
    std::vector<CharacterItemView*> CurrentItems() const;
    /// Its socket of that key; with `stack`, rather one on something that it carries. Null when there is none.
    CharacterItemView* GetParentFor(std::string_view key, bool stack) const;
    /// Hangs the item on the socket for `key`, by default the item's own. Does nothing for null or without a socket.
    void TakeItem(CharacterItemView* item, std::string_view key = {});
    /// Lets the item glide onto `parent` or, for null, leaves it where it is, at the top of the level.
    void PutItem(CharacterItemView* item, Node* parent);
    /// Does nothing when it carries no such item.
    void PutItem(int index, Node* parent);
    /// The object goes up in a puff and is there a moment later.
    void Teleport(Node& object, Vec3 position);
    void Teleport(Node& object, Node& parent);

    // Looks.

    void ShowSkin(int id);
    void ShowSkinRandomLocation();
    void ShowSkinVisitorRandomLocation();
    /// The manager of that room.
    void ShowRoomSkin(RoomType roomType);
    void ShowGravesCleaner(bool isWork);
    void ShowCashEvent();

    /// An empty state is standing or walking, by `moveSpeed`: 0 stands, 1 walks, 2 hurries.
    void Animate(std::string_view state, float moveSpeed, bool moveToPoint);
    /// The state that is played at the target point; empty without one.
    std::string_view PointAnimation() const;
    void AnimateHandsDown();
    void AnimateHandsForward();
    void AnimateFly();
    void CarryCoffinLeft();
    void CarryCoffinRight();

    /// A hidden character goes on walking and working.
    bool IsHidden() const;
    void HideVisual();
    void ShowVisual();
    void ShowMoneyFx(Vec3 position, float scale);
    /// Null when the template has none.
    ParticleSystem* InteractionFx() const { return _interactionFx; }

    CharacterConfig Config;
    /// Where it works, waits or is walking to.
    Handle<PointView> TargetPoint;

    /// Another character's behaviour signals this one.
    Event<> TriggerAction;
    Event<> OnTouched;
    /// The current walk has ended. Its handlers stay until the next walk.
    Event<> OnReached;

protected:
    void Awake() override;

private:
    enum class AnimationState { Idle, Moving };

    void UpdateMovement(float deltaTime);
    void UpdateRotation(float deltaTime);
    void UpdateRunning();
    float HurryFactorNow() const;
    void CheckObstacles();
    void CheckDoors();
    void UpdateRoomSpeedBoost();
    void ForgetWalk();

    void WaitingUpdate() { WaitingFor(_currentEmotion); }
    void ShowEmotion(EmotionType emotion);
    void HoldBubble(Bubble& bubble, float seconds);
    void PlaceBubble();
    void ReturnBubble();
    void ForgetEmotion();

    /// Never one on or below `outside`, since nothing can hang on itself.
    CharacterItemView* FindSocket(std::string_view key, bool stack, const Node* outside) const;
    void DropForeignItems();
    void TakeBackMoneyFx();

    Inject<BoostSystem> _boosts;
    Inject<GameResources> _resources;
    Inject<MapPointsFactory> _pointsFactory;
    Inject<Physics> _physics;
    Inject<SaveSystem> _save;
    Inject<UIFactory> _uiFactory;

    Link<NavMeshAgent> _navMeshAgent;
    Link<Animator> _animator;
    Link<Node> _moneyFx;
    Link<Node> _moneyFxEvent;
    Link<ParticleSystem> _interactionFx;
    CharacterSkins _skins;
    float _rotationSpeed = 8;
    std::vector<Link<VisualView>> _visuals;
    /// Its own sockets.
    std::vector<Link<CharacterItemView>> _characterItems;

    BehaviourStack _behaviourList;
    bool _blocked = false;

    AnimationState _animationState = AnimationState::Idle;
    WalkPriority _movePriority = WalkPriority::Stroll;
    Handle<Node> _moveTarget;
    /// Outlasts `_moveTarget`, so that a walk to something that has gone meanwhile still arrives.
    bool _reportsArrival = false;
    bool _isRunning = false;
    float _stoppingDistance = 0;
    float _currentMoveSpeed = 0;
    Handle<RoomView> _targetRoom;
    /// 0 until it first heads for a room.
    float _roomSpeedBoost = 0;

    EmotionType _currentEmotion = EmotionType::Neutral;
    Handle<Bubble> _bubble;

    std::vector<Handle<CharacterItemView>> _takenItems;
};

} // namespace qa
