/*
 * Plays a counter's reaction to an arriving icon with particles, a flash and a squeeze, each only
 * if its part is linked. Arrivals in quick succession add up, since each starts from the present
 * look and restarts the way back to rest.
 */
#include "game/ui/framework/hud/CurrencyGamePlayElement.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(CurrencyGamePlayElement);

namespace {

constexpr float FlashPerIcon = 0.1F;
constexpr float FlashSeconds = 0.5F;
constexpr float SqueezePerIcon = 0.94F;
constexpr float SqueezeSeconds = 0.3F;
constexpr Color NoFlash{0, 0, 0, 0};

} // namespace

void CurrencyGamePlayElement::Describe(Fields& fields) {
    BaseGamePlayElement::Describe(fields);
    fields("animatingRect", _animatingRect);
    fields("blind", _blind);
    fields("particle", _particle);
}

void CurrencyGamePlayElement::AnimateGetResource() {
    if (_particle && !_particle->IsPlaying()) {
        _particle->Play();
    }
    if (_blind) {
        // The running tween is stopped first, or it would go on pulling the colour back. Two icons
        // at once raise the alpha from 0 to 0.1 and then 0.2, never above 1.
        _tweenColor.Kill();
        _blind->SetColor(Color().WithAlpha(Clamp01(_blind->GetColor().a + FlashPerIcon)));
        _tweenColor = TweenColor(*_blind, NoFlash, FlashSeconds);
    }
    if (_animatingRect) {
        _tweenScale.Kill();
        // Two icons at once squeeze a scale of 1 to 0.94 and then to about 0.88.
        _animatingRect->SetLocalScale(_animatingRect->LocalScale() * SqueezePerIcon);
        _tweenScale = TweenScale(*_animatingRect, Vec3(1), SqueezeSeconds);
    }
}

} // namespace qa
