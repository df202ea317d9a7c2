#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/object/Event.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Animation;
class Image;
class Text;

/// A toast: a line that rises from the middle of the screen, stays a moment and floats off.
class MessageUI : public BaseUIView {
public:
    /// Seconds before it starts to leave.
    static constexpr float DURATION = 2;
    /// From one toast to the next above it.
    static constexpr float Spacing = 120;

    void Describe(Fields& fields) override;

    void SetConfig(Node& parent, std::string_view text);
    /// To that height, unless it is leaving.
    void Move(float newPos);
    void Hide();

    /// It has left.
    Event<MessageUI&> OnFinished;

private:
    Tween MoveTo(float height, float seconds);

    Link<Text> _text;
    Link<Image> _back;
    Link<Animation> _animation;
    Color _defaultBackColor;
    Color _defaultTextColor;

    Tween _moveTween;
    Tween _visibilityTween;
    bool _isLeaving = false;
};

} // namespace qa
