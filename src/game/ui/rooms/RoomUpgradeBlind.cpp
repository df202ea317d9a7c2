/*
 * Turns an image white and fades it back to its resting colour, with a burst of particles if there
 * are any. Init must run before Play, because it finds the image and stores that colour; without
 * an image Play does nothing.
 */
#include "game/ui/rooms/RoomUpgradeBlind.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UiTweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace qa {

QA_COMPONENT(RoomUpgradeBlind);

namespace {

constexpr Color FlashColor{1, 1, 1, 1};
constexpr float FadeSeconds = 0.5F;

} // namespace

void RoomUpgradeBlind::Init() {
    _image = GetNode().Get<Image>();
    _uiParticle = GetNode().FindInChildren<ParticleSystem>(Inactive::Include);
    if (_image) {
        _color = _image->GetColor();
    }
}

void RoomUpgradeBlind::Play() {
    if (!_image) {
        return;
    }
    // A second purchase during the fade would otherwise leave two tweens writing the same colour.
    _tween.Kill();
    _image->SetColor(FlashColor);
    _tween = TweenColor(*_image, _color, FadeSeconds);
    if (_uiParticle) {
        UpdateParticlePosition();
        _uiParticle->Play();
    }
}

void RoomUpgradeBlind::UpdateParticlePosition() {
    RectTransform& rect = RectTransform::Require(*_uiParticle);
    Anchors anchors;
    // Equal min and max make the anchor a point: a fill of 0.25 puts it a quarter of the way
    // across, at mid-height.
    anchors.min = anchors.max = Vec2(_image->FillAmount(), 0.5F);
    rect.SetAnchors(anchors);
    rect.SetAnchoredPosition(Vec2(0));
}

} // namespace qa
