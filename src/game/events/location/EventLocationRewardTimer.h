#pragma once

#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class EventLocationSystem;
class Image;
class Text;

/// The time left until the next event begins or, with `showIsCurrent`, until the running one ends.
class EventLocationRewardTimer : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Init();
    void Redraw();

private:
    Inject<EventLocationSystem> _eventLocation;

    Link<Image> _progress;
    Link<Text> _progressText;
    bool _showIsCurrent = false;
    bool _inited = false;
};

} // namespace qa
