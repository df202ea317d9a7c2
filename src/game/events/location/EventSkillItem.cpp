/*
 * Draws one skill row and sells its next level. Init keeps the config row, wires the buy button
 * and subscribes Repaint to the token balance, so a change in tokens redraws the row. Both
 * purchase paths hand Repaint to the event location system as their callback, and the system holds
 * the real level. The _level here is a cached copy which price, maximum and affordability are
 * computed from, so it must be refreshed before any of them is trusted; Repaint and ClickUpgrade
 * both do that first.
 */
#include "game/events/location/EventSkillItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(EventSkillItem);

namespace {

// Reaches the player as "-999.00" in the description when the boost id is not found, instead of
// stopping the row from drawing.
constexpr float MissingEffect = -999;
constexpr Color Affordable{1, 1, 1, 1};

} // namespace

void EventSkillItem::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("currentLevel", _currentLevel);
    fields.Required("name", _name);
    fields.Required("description", _description);
    fields.Required("price", _price);
    fields("buyText", _buyText);
    fields("maxLevelText", _maxLevelText);
    fields.Required("buyButton", _buyButton);
    fields.Required("icon", _icon);
    fields.Required("maxLevelContainer", _maxLevelContainer);
    fields.Required("priceContainer", _priceContainer);
    fields("color", _color);
}

void EventSkillItem::Init(const EventSkillsConfig& config) {
    _config = config;
    _buyButton->SetCallback({this, &EventSkillItem::ClickUpgrade});
    _currency = _params->GetParam<GameSystem>(GameParamType::EventSkillTokens);
    _currency->UpdatedEvent += {this, &EventSkillItem::Repaint};
    Repaint();
}

int EventSkillItem::GetLevel(const EventLocationSystem& system, int skillId) {
    return system.SkillLevel(skillId);
}

int EventSkillItem::PriceAt(const EventSkillsConfig& config, int level) {
    return EventLocationSystem::SkillPrice(config, level);
}

bool EventSkillItem::CanUpgrade(const EventSkillsConfig& config, int level, float tokens) {
    return EventLocationSystem::CanRaiseSkill(config, level, tokens);
}

int EventSkillItem::GetLevel() const {
    return GetLevel(*_eventLocation, _config.SkillId);
}

// Works on the cached _level and the live balance. A balance equal to the price is enough, and
// before Init has fetched _currency the answer is false.
bool EventSkillItem::IsCanUpgrade() const {
    return !IsMaxLevel() && _currency && _currency->Value() >= static_cast<float>(GetPrice());
}

float EventSkillItem::GetEffectValue() const {
    const Boost* boost = _boosts->GetBoostById(_config.BoostId);
    return boost != nullptr ? boost->GetBoostValue() : MissingEffect;
}

std::string EventSkillItem::GetEffectValueString() const {
    return fmt::format("{:.2f}", GetEffectValue());
}

void EventSkillItem::ClickUpgrade() {
    // The level is read anew: a skill bought elsewhere, or one whose event has ended, is not bought twice.
    _level = GetLevel();
    if (!IsCanUpgrade()) {
        return;
    }
    // The system takes the tokens, whose change redraws the rows and the dot with the old level, and raises the level.
    _eventLocation->BuySkill(_config, {this, &EventSkillItem::Repaint});
}

void EventSkillItem::Upgrade() {
    _eventLocation->RaiseSkill(_config, {this, &EventSkillItem::Repaint});
}

void EventSkillItem::Repaint() {
    _level = GetLevel();
    // Levels are stored from 0 but shown from 1: a skill without a record reads as level 1.
    _currentLevel->SetText(PrettyPrint::ToLocalized("SKILL_LEVEL", _level + 1));
    if (_buyText) {
        _buyText->SetText(PrettyPrint::ToLocalized("SKILL_BUTTON_TEXT"));
    }
    if (_maxLevelText) {
        _maxLevelText->SetText(PrettyPrint::ToLocalized("SKILL_MAX_LEVEL_TEXT"));
    }
    _name->SetText(PrettyPrint::ToLocalized(_config.NameKey));
    _description->SetText(PrettyPrint::ToLocalized(_config.DeskKey, GetEffectValueString()));
    _price->SetText(fmt::format("{}", GetPrice()));
    // Compares the shown level with the maximum. With a MaxLevel of 5, stored level 3 gives 4 < 5
    // and shows the price, while stored level 4 gives 5 < 5 and shows the maximum-level container.
    const bool more = _level + 1 < _config.MaxLevel;
    _priceContainer->SetActive(more);
    _maxLevelContainer->SetActive(!more);
    const bool affordable = IsCanUpgrade();
    _price->SetColor(affordable ? Affordable : _color);
    // At the last level this is false whatever the balance, so the button is disabled there too.
    _buyButton->SetInteractable(affordable);
    _icon->SetSprite(Resolve<GameResources>().GetSprite(_config.IconName));
}

} // namespace qa
