#pragma once

#include <vector>

#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class Animation;
class GameCamera;

/// Appears while somebody is angry, and leads the camera to one of them.
class CurrentEmotionButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnPressedButton() override;
    void UpdateEmotion();

private:
    static std::vector<Vec3> AngryCharacterPositions();
    bool IsTutorialOver() const;

    Inject<GameCamera> _camera;
    Link<Animation> _animation;
};

} // namespace qa
