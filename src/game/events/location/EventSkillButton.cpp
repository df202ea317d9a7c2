/*
 * Shows the skill button in a running event's town and lights its point while the tokens can pay
 * for a skill's next level. Token changes and raised skills repaint just the point; state changes
 * go through Redraw, which settles the visibility first.
 */
#include "game/events/location/EventSkillButton.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventSkillItem.h"

namespace qa {

QA_COMPONENT(EventSkillButton);

void EventSkillButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("point", _point);
}

void EventSkillButton::Init() {
    MainWindowButton::Init();
    _currency = Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::EventSkillTokens);
    _currency->UpdatedEvent += {this, &EventSkillButton::Repaint};
    _eventLocation->OnChangeSkills += {this, &EventSkillButton::Repaint};
    _eventLocation->OnChangeState += {this, &EventSkillButton::Redraw};
    Redraw();
}

void EventSkillButton::SetActive(bool value) {
    _wanted = value;
    Redraw();
}

// The base SetActive is called by name, because this class's own override calls Redraw and would
// recurse without end.
void EventSkillButton::Redraw() {
    // Skills are bought, and act, only in a running event's town.
    MainWindowButton::SetActive(_wanted && _eventLocation->State() == EventLocationState::CanMoveToBack);
    Repaint();
}

// Without a currency parameter the tokens count as 0, and with no skill rows the point goes out.
void EventSkillButton::Repaint() {
    const float tokens = _currency ? _currency->Value() : 0;
    const std::vector<EventSkillsConfig>& skills = Resolve<GameBalanceConfigs>().DefaultBalance().EventSkillsConfigs;
    _point->SetActive(std::ranges::any_of(skills, [&](const EventSkillsConfig& skill) {
        return EventSkillItem::CanUpgrade(skill, EventSkillItem::GetLevel(*_eventLocation, skill.SkillId), tokens);
    }));
}

} // namespace qa
