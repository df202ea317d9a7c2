/*
 * Places bubbles, progress bars, puffs and floating texts over the level, all taken from pools.
 * Bubbles and bars stay out until the caller returns them. Puffs and texts enter a queue, and each
 * spawn schedules one delayed call that removes the front entry. `OnDestroyLevel` empties both
 * queues without waiting for those calls.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneData.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/data/Random.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/ui/framework/feedback/PoofFx.h"
#include "game/ui/framework/feedback/ProgressBarView.h"
#include "game/ui/framework/feedback/TextFxView.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

namespace {

// One lifetime serves every puff, as `TextSeconds` does every text. The delayed call removes the
// oldest entry and not a particular one, so lifetimes that differed within a queue would take away
// the wrong view.
constexpr float PoofSeconds = 4;
constexpr float TextSeconds = 2;
constexpr float WorldTextScale = 0.5F;
constexpr Vec3 FacingCamera{30, -135, 0};

/// One of the pool's, ready for use under `parent`.
template <class View>
View& Spawn(NodePool<View>& pool, Node& parent) {
    View& view = pool.Take();
    // `Reset` runs before the change of parent and `Init` after it, so `Init` finds the view
    // already in its new place.
    view.Reset();
    view.GetNode().SetParent(&parent, Keep::Local);
    view.Init();
    return view;
}

template <class View>
void ReturnOldest(std::deque<Handle<View>>& views, NodePool<View>& pool) {
    // `OnDestroyLevel` calls both removers until both queues are empty, so the shorter queue is
    // asked again after it has run out.
    if (views.empty()) {
        return;
    }
    // One whose parent was destroyed is back in the pool already.
    if (View* oldest = views.front()) {
        pool.Return(*oldest);
    }
    // The entry goes even if its view is already gone; otherwise it would block the front and the
    // entries behind it would never be returned.
    views.pop_front();
}

void ShowRandomText(Bubble& bubble, const std::vector<std::string>& tokens) {
    // With no texts to choose from, the bubble is left as it was spawned.
    if (!tokens.empty()) {
        bubble.ShowText(PrettyPrint::ToLocalized(Random::RandomValue(tokens)));
    }
}

// Chance decides between a picture and a text; the text branch shows nothing when `tokens` is
// empty.
void ShowNeed(Bubble& bubble, const std::vector<Sprite>& sprites, const std::vector<std::string>& tokens) {
    if (Random::Range(0, 2) == 0) {
        bubble.Show(Random::RandomValue(sprites));
    } else {
        ShowRandomText(bubble, tokens);
    }
}

} // namespace

void UIFactory::OnDestroyLevel() {
    // Runs as many rounds as the longer queue has entries: with three texts and one puff, three
    // rounds, the last two of which find no puff.
    while (!_texts.empty() || !_poofFxes.empty()) {
        RemoveOldestText();
        RemoveOldestPoofFx();
    }
}

Bubble& UIFactory::SpawnBubble() {
    return Spawn(_bubblePool, _sceneData->WorldSpaceCanvas());
}

Bubble& UIFactory::SpawnEmotion(EmotionType type, RoomType targetRoomType) {
    Bubble& bubble = SpawnBubble();
    switch (type) {
        case EmotionType::Neutral:
            bubble.Show(Random::RandomValue(_resources->NeutralEmotions));
            break;
        case EmotionType::Sad:
            bubble.Show(Random::RandomValue(_resources->SadEmotions));
            break;
        case EmotionType::Angry:
            // The only emotion for which `targetRoomType` matters.
            ShowAnger(bubble, targetRoomType);
            break;
        case EmotionType::TouchReaction:
            ShowRandomText(bubble, _resources->TouchReactionTexts);
            break;
        case EmotionType::WaitCorpse:
            bubble.Show("zzz", true);
            break;
        case EmotionType::WaitTrolley:
            bubble.Show(_resources->GetRoomIconSprite("GURNEY"), true);
            break;
        case EmotionType::WaitStorage:
            bubble.Show(_resources->GetRoomIconSprite("BODY_BOX"), true);
            break;
    }
    return bubble;
}

void UIFactory::ShowAnger(Bubble& bubble, RoomType targetRoomType) const {
    switch (targetRoomType) {
        case RoomType::Garage:
            bubble.Show(_resources->GetRoomIconSprite("PHONE"), true);
            break;
        case RoomType::FoodService:
            ShowNeed(bubble, _resources->KitchenNeed, _resources->KitchenNeedTexts);
            break;
        case RoomType::ToiletService:
            ShowNeed(bubble, _resources->ToiletNeed, _resources->ToiletNeedTexts);
            break;
        case RoomType::RestService:
            ShowNeed(bubble, _resources->RestNeed, _resources->RestNeedTexts);
            break;
        case RoomType::Farewell:
            bubble.Show("zzz", true);
            break;
        // Covers `None` as well, so an angry character with no particular room in mind gets a
        // general angry picture.
        default:
            bubble.Show(Random::RandomValue(_resources->AngryEmotions));
    }
}

void UIFactory::RemoveBubble(Bubble* bubble) {
    if (bubble != nullptr) {
        _bubblePool.Return(*bubble);
    }
}

ProgressBarView& UIFactory::SpawnProgressBar() {
    return Spawn(_progressBarPool, _sceneData->WorldSpaceCanvas());
}

void UIFactory::RemoveProgressBar(ProgressBarView* bar) {
    if (bar != nullptr) {
        _progressBarPool.Return(*bar);
    }
}

void UIFactory::SpawnPoofFx(Vec3 position, float scale) {
    PoofFx& poof = _poofFxPool.Take();
    // Puffs do not go through `Spawn`, so position and scale are set each time; a reused puff
    // could still have those of its last use.
    poof.GetNode().SetPosition(position);
    poof.GetNode().SetLocalScale(Vec3(scale));
    poof.Play();
    _poofFxes.emplace_back(&poof);
    // Puffs made at 0 and 1 seconds fall due at 4 and 5, the same order in which they stand in the
    // queue.
    InvokeSystem::StartInvoke({this, &UIFactory::RemoveOldestPoofFx}, PoofSeconds);
}

void UIFactory::RemoveOldestPoofFx() {
    ReturnOldest(_poofFxes, _poofFxPool);
}

// With a `parent`, `position` is read as an anchored position and its z is dropped; without one it
// is a point of the level. The same pool serves both cases, so each branch sets position, scale
// and rotation in full to overwrite what the other may have left.
void UIFactory::SpawnTextFx(std::string_view text, Vec3 position, Node* parent, float size, std::string_view motion) {
    TextFxView& view = Spawn(_textPool, parent != nullptr ? *parent : _sceneData->WorldSpaceCanvas());
    view.Show(text);
    Node& node = view.GetNode();
    if (parent != nullptr) {
        // The anchored position covers only two axes; this clears a depth that the text may have
        // kept from its use in the level.
        node.SetLocalPosition(Vec3(0));
        RectTransform::Require(view).SetAnchoredPosition(Vec2(position));
        node.SetLocalScale(Vec3(size));
        node.SetLocalRotation(NoRotation);
    } else {
        node.SetPosition(position);
        // A `size` of 1 gives a scale of 0.5 here, but 1 under a parent widget.
        node.SetLocalScale(Vec3(WorldTextScale * size));
        node.SetLocalRotation(FromEuler(FacingCamera));
    }
    if (!motion.empty()) {
        // A node without an `Animation` ignores `motion`; the text is still shown and still
        // removed on time.
        if (auto* animation = node.Get<Animation>()) {
            animation->Play(motion);
        }
    }
    _texts.emplace_back(&view);
    InvokeSystem::StartInvoke({this, &UIFactory::RemoveOldestText}, TextSeconds);
}

void UIFactory::RemoveOldestText() {
    ReturnOldest(_texts, _textPool);
}

} // namespace qa
