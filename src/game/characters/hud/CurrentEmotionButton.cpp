/*
 * Shows a button while angry characters are in sight and takes the camera to a random one when it
 * is pressed. One event shared by all characters leads to UpdateEmotion, which asks the factory
 * afresh each time, so the button keeps no list that could go stale. Tutorials hold back its
 * appearance.
 */
#include "game/characters/hud/CurrentEmotionButton.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/Random.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/camera/GameCamera.h"

namespace qa {

QA_COMPONENT(CurrentEmotionButton);

namespace {

constexpr float FocusSeconds = 1;

} // namespace

void CurrentEmotionButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields.Required("animation", _animation);
}

void CurrentEmotionButton::Init() {
    MainWindowButton::Init();
    CharacterViewBase::EmotionChanged().AddOnce({this, &CurrentEmotionButton::UpdateEmotion});
    Deactivate();
}

void CurrentEmotionButton::UpdateEmotion() {
    // When somebody is angry but the rooms are not open or a tutorial is on, neither branch runs
    // and the button stays as it is.
    if (AngryCharacterPositions().empty()) {
        Deactivate();
    } else if (_flags->Has(GameFlag::ServiceRoomsOpened) && IsTutorialOver()) {
        GetNode().SetActive(true);
        _animation->Play();
        _uiFactory->UpdateBadges(BadgeNotificationType::AngryCharacters);
    }
}

void CurrentEmotionButton::OnPressedButton() {
    _animation->Play();
    // Tempers may have changed since the last event, so the button is refreshed first, and the
    // list may turn out empty.
    UpdateEmotion();
    const std::vector<Vec3> angry = AngryCharacterPositions();
    if (angry.empty()) {
        return;
    }
    _camera->Focus(Random::RandomValue(angry), FocusSeconds, Ease::InOutSine, false, false);
    _camera->SetMinScale();
    if (!IsTutorialOver()) {
        // UpdateEmotion wouldn't hide it here, as somebody is still angry, so during a tutorial
        // the press itself puts it away.
        Deactivate();
    }
}

std::vector<Vec3> CurrentEmotionButton::AngryCharacterPositions() {
    std::vector<Vec3> positions;
    for (const CharacterView* character : Resolve<CharactersFactory>().GetAngryCharactersInSight()) {
        positions.push_back(character->GetNode().Position());
    }
    return positions;
}

bool CurrentEmotionButton::IsTutorialOver() const {
    return _flags->Has(GameFlag::TutorialFinished) && !_flags->Has(GameFlag::TutorialRunning);
}

} // namespace qa
