#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Inject.h"
#include "engine/scene/NodePool.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/data/types/GameFlag.h"
#include "game/data/types/GameParamType.h"
#include "game/data/types/GamePlayElement.h"
#include "game/data/types/RoomType.h"
#include "game/ui/framework/badges/BadgeNotificationType.h"

namespace qa {

class AppEventProvider;
class BadgeNotification;
class Bubble;
class GameFlags;
class GameParamFactory;
class GameResources;
class IRoomInfoItems;
class Input;
class MessageUI;
class PoofFx;
class ProgressBarButton;
class ProgressBarView;
class ResourceBubbleUI;
class RoomInfoItem;
class RoomItemView;
class LevelSystem;
class SceneData;
class TextFxView;
class TimerUI;
class WindowsSystem;
enum class TimerType : int;
struct ResourceBubblePos;
struct ResourceBubbleSetup;

/// Makes all short-lived feedback, on the screen and over the level, from pools; and redraws the HUD's badges.
class UIFactory : public Object {
public:
    QA_NESTED_ENUM(EmotionType, Neutral, Sad, Angry, TouchReaction, WaitCorpse, WaitTrolley, WaitStorage);

    /// Fills the pools.
    UIFactory();

    /// Finds the HUD's badges and timers.
    void Init();
    /// Takes back the texts and puffs, whose delayed removals go with the level.
    void OnDestroyLevel();

    // The HUD.

    /// Redraws the badge of that type, or all of them for `None`.
    void UpdateBadges(BadgeNotificationType type = BadgeNotificationType::None);
    void HideOrderNotification();
    /// These two give null when the HUD has none.
    TimerUI* GetTimerUI(TimerType type) const;
    ProgressBarButton* GetProgressBarButton() const;

    // Over the level. The caller places a bubble or a bar, and gives it back; giving back null does nothing.

    Bubble& SpawnBubble();
    /// `targetRoomType` is the room that the character waits for.
    Bubble& SpawnEmotion(EmotionType type, RoomType targetRoomType = RoomType::None);
    void RemoveBubble(Bubble* bubble);
    ProgressBarView& SpawnProgressBar();
    void RemoveProgressBar(ProgressBarView* bar);
    void SpawnPoofFx(Vec3 position, float scale = 1);
    /// At a point of the level or, with a `parent` widget, at that anchored position in it. It rises as its first clip
    /// has it, or as its clip named `motion`.
    void SpawnTextFx(std::string_view text, Vec3 position, Node* parent = nullptr, float size = 1,
                     std::string_view motion = {});

    // On the screen.

    /// A toast, with its text as given.
    void SpawnMessage(std::string_view text);
    /// The toast that answers a locked button.
    void SpawnLockedMessage();
    /// Flies icons from a point of the screen's canvas (zero: the pointer) to the counter of that value, if it has one.
    void SpawnResourceBubble(GameParamType gameParam, float count, Vec2 position = Vec2(0));
    /// Flies gems from the pointer to the piggy bank, and calls `arrived` for each.
    void SpawnPiggyBubble(Node& target, const Delegate<>& arrived);
    void RemoveAllResourceBubble();

    // In the room window.

    /// A null `item` makes an empty slot.
    RoomInfoItem& RoomItemSpawn(Node& parent, RoomItemView* item);
    void RemoveItem(RoomInfoItem& row);

private:
    void OnFlagSet(GameFlag flag);
    BadgeNotification* FindBadge(BadgeNotificationType type) const;

    void ShowAnger(Bubble& bubble, RoomType targetRoomType) const;
    void RemoveOldestPoofFx();
    void RemoveOldestText();
    void RemoveMessage(MessageUI& message);

    const ResourceBubbleSetup* FindSetup(GamePlayElement counter) const;
    void Fly(int count, const ResourceBubblePos& pos, Sprite icon, const Delegate<>& arrived);
    void RemoveResourceBubble(ResourceBubbleUI& bubble);

    Inject<AppEventProvider> _eventProvider;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameResources> _resources;
    Inject<Input> _input;
    Inject<LevelSystem> _levels;
    Inject<SceneData> _sceneData;
    Inject<WindowsSystem> _windows;

    NodePool<Bubble> _bubblePool;
    NodePool<ProgressBarView> _progressBarPool;
    NodePool<MessageUI> _messagePool;
    NodePool<ResourceBubbleUI> _resourceBubblePool;
    NodePool<TextFxView> _textPool;
    NodePool<PoofFx> _poofFxPool;
    IRoomInfoItems& _roomItemPool;

    // Oldest first.
    std::vector<Handle<MessageUI>> _messages;
    std::vector<Handle<ResourceBubbleUI>> _resourceBubbles;
    std::deque<Handle<TextFxView>> _texts;
    std::deque<Handle<PoofFx>> _poofFxes;

    std::vector<Link<BadgeNotification>> _badges;
    std::vector<Link<TimerUI>> _timerUI;
};

} // namespace qa
