/*
 * Paints the bank's gem count and remaining time, once in Init and then whenever PiggyBankSystem
 * raises its change events. The text takes a new count at once; the gems that fly in afterwards
 * are only for show, and AnimateGetResource is the callback handed to them. Apart from these
 * repaints, a looping timer checks every ten seconds whether the full-bank animation is due.
 */
#include "game/monetization/piggybank/PiggyBankButton.h"

#include <fmt/core.h>

#include "engine/animation/Animation.h"
#include "engine/animation/NodeTweens.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UiTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(PiggyBankButton);

namespace {

constexpr float FlashSeconds = 0.5F;
constexpr float Squeeze = 0.94F;
constexpr float SqueezeSeconds = 0.3F;
constexpr float ShakeSeconds = 0.2F;
constexpr Shake ArrivalShake{.strength = 0.1F, .vibrato = 10, .randomness = 90};

} // namespace

void PiggyBankButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("hardPanel", _hardPanel);
    fields.Required("timeText", _timeText);
    fields.Required("hardCountText", _hardCountText);
    fields("animation", _animation);
    fields.Required("animatedRect", _animatedRect);
    fields("flash", _flash);
    fields("particle", _particle);
}

void PiggyBankButton::Init() {
    MainWindowButton::Init();
    _bank->OnChangeProgress += {this, &PiggyBankButton::RepaintProgress};
    _bank->OnChangeCountHard += {this, &PiggyBankButton::RepaintHardPanel};
    RepaintProgress();
    RepaintHardPanel();
    // The timer keeps looping and PlayAnimate tests the bank at each tick, so a bank that fills or
    // empties needs no start or stop here.
    _wobble = TweenTimer(AnimateEvery, {this, &PiggyBankButton::PlayAnimate}).Looped(Tween::Endless).Unscaled();
}

void PiggyBankButton::RepaintProgress() {
    _timeText->SetText(PrettyPrint::ToTimeStr(_bank->LeftTime(), 2));
}

void PiggyBankButton::RepaintHardPanel() {
    const int count = _bank->CountHard();
    _hardPanel->SetActive(count > 0);
    // Gems fly in only for a gain seen in play, not for the content that a save brings.
    if (count > _shownCount && _shownCount >= 0 && GetNode().IsActive()) {
        _uiFactory->SpawnPiggyBubble(_hardCountText->GetNode(), {this, &PiggyBankButton::AnimateGetResource});
    }
    // Stored at every repaint, so a reset lowers it too: after 20 and then 0, a count of 5 is a
    // gain again.
    _shownCount = count;
    _hardCountText->SetText(fmt::format("<sprite name=Hard>{}", count));
}

void PiggyBankButton::PlayAnimate() {
    if (_animation && _bank->IsReady() && _bank->CountHard() >= _bank->MaxHard() && GetNode().IsActive()) {
        _animation->Play();
    }
}

void PiggyBankButton::AnimateGetResource() {
    if (_particle && !_particle->IsPlaying()) {
        _particle->Play();
    }
    if (_flash) {
        _flashTween.Kill();
        // Starts from the alpha that the killed tween left, so quick arrivals add up: 0.25 becomes
        // 0.35, while 0.95 stops at 1.
        Color color{1, 1, 1, std::min(_flash->GetColor().a + 0.1F, 1.0F)};
        _flash->SetColor(color);
        _flashTween = TweenColor(*_flash, Color{0, 0, 0, 0}, FlashSeconds).Unscaled();
    }
    _scaleTween.Kill();
    // Works on the present scale: a second gem before any recovery takes 0.94 to about 0.88.
    _animatedRect->SetLocalScale(_animatedRect->LocalScale() * Squeeze);
    _scaleTween = TweenScale(*_animatedRect, Vec3(1), SqueezeSeconds).Unscaled();
    _shakeTween.Kill();
    // A shake killed midway can leave the node off its size, so the next one starts from 1.
    GetNode().SetLocalScale(Vec3(1));
    _shakeTween = TweenShakeScale(GetNode(), ShakeSeconds, ArrivalShake).Unscaled();
}

} // namespace qa
