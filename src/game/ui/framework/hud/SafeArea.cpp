/*
 * Raises the bottom anchor of its rectangle by the banner's share of the screen height, and works
 * it out again after either setter and whenever the screen changes.
 */
#include "game/ui/framework/hud/SafeArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace qa {

QA_COMPONENT(SafeArea);

void SafeArea::Awake() {
    _screen->Changed += {this, &SafeArea::Apply};
}

void SafeArea::SetHeightBanner(float pixels) {
    _heightBanner = pixels;
    Apply();
}

void SafeArea::ActivateBanner(bool active) {
    _isActiveBanner = active;
    Apply();
}

void SafeArea::Apply() {
    Anchors anchors = GetRectTransform().GetAnchors();
    // A banner of 150 on a screen 1500 pixels high gives 0.1.
    anchors.min.y = _isActiveBanner ? _heightBanner / static_cast<float>(_screen->PixelSize().y) : 0;
    GetRectTransform().SetAnchors(anchors);
}

} // namespace qa
