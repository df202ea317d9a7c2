/*
 * Builds one row per skill in the default balance by copying a template, and runs the skill
 * tutorial on top of them. The rows are made on the first Open that finds none and kept for later
 * ones, so their order is that of the balance table. StartTutorial sets a flag that Close consumes
 * to report the tutorial's end, and the arrow follows after a short delay.
 */
#include "game/events/location/EventSkillWindow.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventSkillItem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/CurrencyItemView.h"

namespace qa {

QA_COMPONENT(EventSkillWindow);

namespace {

constexpr float ArrowDelay = 0.1F;

} // namespace

void EventSkillWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("contentItems", _contentItems);
    fields.Required("template", _template);
    fields("currency", _currency);
    fields("labelText", _labelText);
}

void EventSkillWindow::Init() {
    BaseWindow::Init();
    // The template serves only as the source of copies and is not itself a row, so it stays
    // hidden.
    _template->GetNode().SetActive(false);
    if (_currency) {
        _currency->Init();
    }
}

void EventSkillWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    _arrow->Hide();
    if (_labelText) {
        _labelText->SetText(PrettyPrint::ToLocalized("SKILL_LABEL"));
    }
    if (_items.empty()) {
        for (const EventSkillsConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().EventSkillsConfigs) {
            Node& node = _template->GetNode().Copy(_contentItems, true);
            node.SetName(fmt::format("Skill{}", row.SkillId));
            auto* item = node.Get<EventSkillItem>();
            item->Init(row);
            _items.emplace_back(item);
        }
    }
    // Kept rows may hold an old level from the last time the window was open, so they are redrawn
    // on every Open.
    for (EventSkillItem* item : _items) {
        item->Repaint();
    }
}

void EventSkillWindow::StartTutorial() {
    _isTutorial = true;
    InvokeSystem::StartInvoke({this, &EventSkillWindow::ShowArrow}, ArrowDelay);
}

void EventSkillWindow::ShowArrow() {
    if (!_items.empty() && _items.back()) {
        _arrow->Show(_items.back()->GetButton().GetRectTransform());
    }
}

BaseButton* EventSkillWindow::GetTutorialButton(int index) {
    // With three rows, indices 0 to 2 give a button; -1 and 3 give null.
    return index >= 0 && index < std::ssize(_items) && _items[index] ? &_items[index]->GetButton() : nullptr;
}

void EventSkillWindow::Close() {
    BaseWindow::Close();
    // The exchange clears the flag as it reads it, so one StartTutorial yields at most one end
    // event however often the window is closed.
    if (std::exchange(_isTutorial, false)) {
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::EndSkillTutorial);
    }
}

} // namespace qa
