#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"

namespace qa {

class Image;
class ParticleSystem;

/// A counter that flying icons land on. They aim at its pivot.
class CurrencyGamePlayElement : public BaseGamePlayElement {
public:
    void Describe(Fields& fields) override;

    /// One icon has arrived: it sparkles, flashes and gives way, the more so the faster they come.
    void AnimateGetResource();

private:
    Link<Node> _animatingRect;
    Link<Image> _blind;
    Link<ParticleSystem> _particle;
    Tween _tweenColor;
    Tween _tweenScale;
};

} // namespace qa
