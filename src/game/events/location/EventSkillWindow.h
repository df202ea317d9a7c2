#pragma once

#include <vector>

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CurrencyItemView;
class EventSkillItem;
class Text;
class TutorialArrow;

/// The skills of the event location, one row each, bought with event skill tokens.
class EventSkillWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;

    /// Points at the last skill's button; closing the window then ends the skill tutorial.
    void StartTutorial();
    const std::vector<Handle<EventSkillItem>>& Items() const { return _items; }

private:
    void ShowArrow();

    Inject<TutorialArrow> _arrow;

    Link<Node> _contentItems;
    Link<EventSkillItem> _template;
    Link<CurrencyItemView> _currency;
    Link<Text> _labelText;

    std::vector<Handle<EventSkillItem>> _items;
    bool _isTutorial = false;
};

} // namespace qa
