#pragma once

#include "engine/animation/Tween.h"
#include "engine/object/Math.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Image;
class ParticleSystem;

/// Makes the image on its widget flash at a purchase. Particles below it go off where the image's fill ends.
class RoomUpgradeBlind : public BaseUIView {
public:
    void Init();
    void Play();

private:
    void UpdateParticlePosition();

    Link<Image> _image;
    Link<ParticleSystem> _uiParticle;
    Color _color;
    Tween _tween;
};

} // namespace qa
