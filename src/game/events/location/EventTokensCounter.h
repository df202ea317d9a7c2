#pragma once

#include "engine/object/Inject.h"
#include "game/ui/framework/hud/CurrencyGamePlayElement.h"

namespace qa {

class EventLocationSystem;

/// The HUD's counter of event skill tokens, which are earned and spent only in a running event's town.
class EventTokensCounter : public CurrencyGamePlayElement {
public:
    void Init() override;

private:
    void Redraw();

    Inject<EventLocationSystem> _eventLocation;
};

} // namespace qa
