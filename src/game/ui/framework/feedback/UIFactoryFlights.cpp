/*
 * Sends batches of icons flying to a HUD counter or to a given node. A value's type is mapped to
 * its counter, and the counter to a setup that holds the icons and decides how many fly. `Fly`
 * takes that many bubbles from the pool and staggers their starts. Each stays in
 * `_resourceBubbles` until its finish event or `RemoveAllResourceBubble` gives it back.
 */
#include <algorithm>

#include "engine/ui/input/Input.h"
#include "game/core/SceneData.h"
#include "game/core/levels/LevelSystem.h"
#include "game/ui/framework/feedback/ResourceBubbleUI.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/CurrencyGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

// Icon number i is delayed by i times this, so the last of ten piggy icons gets 0.09 seconds.
constexpr float SecondsBetweenIcons = 0.01F;
constexpr int PiggyIcons = 10;
/// A starting point whose squared length is below this was not given.
constexpr float NoPosition = 1e-10F;

// Several values can share a counter, as `Soft` and `SoftTime` do; a value with no counter of its
// own gives `None`.
GamePlayElement CounterOf(GameParamType type) {
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::SoftTime:
            return GamePlayElement::Soft;
        case GameParamType::Hard:
        case GameParamType::HardX2First:
            return GamePlayElement::Hard;
        case GameParamType::Tokens:
            return GamePlayElement::Tokens;
        case GameParamType::AdTickets:
            return GamePlayElement::AdTickets;
        case GameParamType::Corpses:
            return GamePlayElement::CorpsesProgress;
        case GameParamType::DailyQuestCurrency:
            return GamePlayElement::DailyQuestCurrency;
        case GameParamType::EventSkillTokens:
            return GamePlayElement::SkillToken;
        default:
            return GamePlayElement::None;
    }
}

} // namespace

void UIFactory::SpawnResourceBubble(GameParamType gameParam, float count, Vec2 position) {
    const GamePlayElement kind = CounterOf(gameParam);
    const ResourceBubbleSetup* setup = FindSetup(kind);
    BaseGamePlayElement* counter = _windows->GetGamePlayElement(kind);
    if (count == 0 || setup == nullptr || counter == nullptr) {
        return;
    }
    // The default (0, 0) has squared length 0 and means the pointer, while (3, 4) gives 25 and is
    // used as it is. A flight therefore cannot be asked to start at the exact origin.
    const Vec2 start = glm::dot(position, position) < NoPosition ? _input->PointerPosition() : position;
    const bool inEvent = _levels->IsInEventLocation();
    Delegate<> arrived;
    // Only a currency counter plays a reaction; for another kind of element `arrived` stays empty.
    if (auto* currency = dynamic_cast<CurrencyGamePlayElement*>(counter)) {
        arrived = {currency, &CurrencyGamePlayElement::AnimateGetResource};
    }
    // The target is fixed at the counter's present position, and the event icon is used only in an
    // event location whose setup has one.
    Fly(setup->IconsFor(count), {.StartPos = start, .TargetPos = Vec2(counter->GetNode().Position())},
        inEvent && setup->EventIcon ? setup->EventIcon : setup->Icon, arrived);
}

void UIFactory::SpawnPiggyBubble(Node& target, const Delegate<>& arrived) {
    if (const ResourceBubbleSetup* setup = FindSetup(GamePlayElement::Hard)) {
        // Passes the node and not its position, so a target that moves before an icon sets off is
        // still met.
        Fly(PiggyIcons, {.StartPos = _input->PointerPosition(), .TargetTransform = &target}, setup->Icon, arrived);
    }
}

const ResourceBubbleSetup* UIFactory::FindSetup(GamePlayElement counter) const {
    const std::vector<ResourceBubbleSetup>& setups = _sceneData->ResourceBubbleSetups();
    const auto found = std::ranges::find(setups, counter, &ResourceBubbleSetup::Type);
    return found != setups.end() ? &*found : nullptr;
}

void UIFactory::Fly(int count, const ResourceBubblePos& pos, Sprite icon, const Delegate<>& arrived) {
    for (int i = 0; i < count; ++i) {
        ResourceBubbleUI& bubble = _resourceBubblePool.Take();
        bubble.SetConfig(_sceneData->UI(), pos, icon, SecondsBetweenIcons * static_cast<float>(i));
        bubble.OnFinished += {this, &UIFactory::RemoveResourceBubble};
        bubble.OnFinished += {this, [arrived] { arrived(); }};
        _resourceBubbles.emplace_back(&bubble);
    }
}

void UIFactory::RemoveResourceBubble(ResourceBubbleUI& bubble) {
    // Handlers left on a pooled bubble would call the former flight's `arrived` when it next
    // lands.
    bubble.OnFinished.Clear();
    std::erase(_resourceBubbles, &bubble);
    _resourceBubblePool.Return(bubble);
}

void UIFactory::RemoveAllResourceBubble() {
    // Each removal also erases the entry, which is what ends the loop. The handlers are cleared on
    // the way, so `arrived` is not called for flights cut short here.
    while (!_resourceBubbles.empty()) {
        RemoveResourceBubble(*_resourceBubbles.back());
    }
}

} // namespace qa
