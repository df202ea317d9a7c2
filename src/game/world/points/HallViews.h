#pragma once

#include "engine/object/Inject.h"
#include "game/world/points/PointView.h"

namespace qa {

class AppEventProvider;
class ITownEvents;
class Text;

/// The phone that rings to open the story.
class TutorialPhoneView : public BaseView {
public:
    void StartAnimation();
    void EndAnimation();

private:
    Inject<AppEventProvider> _eventProvider;
};

/// The board that shows how many calls wait for a hearse.
class CallTableView : public PointView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void UpdateTable();

private:
    Inject<ITownEvents> _eventsFactory;
    Link<Text> _text;
};

} // namespace qa
