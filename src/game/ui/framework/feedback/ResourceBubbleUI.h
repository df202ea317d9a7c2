#pragma once

#include "engine/object/Event.h"
#include "engine/object/Math.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Image;

/// The two ends of a flight, on the screen's canvas.
struct ResourceBubblePos {
    Vec2 StartPos{0};
    Vec2 TargetPos{0};
    /// Wins over `TargetPos`: the icon heads for where this is when it sets off.
    Handle<Node> TargetTransform;
};

/// One flying icon. It hops aside from where it was earned, waits and darts to its counter.
class ResourceBubbleUI : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void SetConfig(Node& parent, const ResourceBubblePos& pos, Sprite icon, float delay);

    /// It has arrived.
    Event<ResourceBubbleUI&> OnFinished;

private:
    void StartSecondPhase();

    Link<Image> _icon;
    float _firstPhaseDuration = 0.2F;
    float _secondPhaseDelay = 0.2F;
    float _secondPhaseDuration = 0.2F;
    ResourceBubblePos _pos;
};

} // namespace qa
