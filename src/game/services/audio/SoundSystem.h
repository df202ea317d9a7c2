#pragma once

#include <string>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/scene/Component.h"
#include "game/data/GameSoundType.h"

namespace qa {

class Audio;
class GameSettings;
class LoadingSystem;

struct GameSound {
    GameSoundType Type = GameSoundType::None;
    std::string Clip; ///< The id of a `<sound>`.

    void Describe(Fields& fields);
};

/// Plays the announced sounds, and the music from the end of the first load on, as the player's switches allow.
class SoundSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void PlaySound(GameSoundType type);
    void PlayMusic(GameSoundType type);
    void UpdateSoundsSettings();
    /// Empty when the type has none.
    std::string_view ClipOf(GameSoundType type) const;

private:
    void Awake() override;

    Inject<Audio> _audio;
    Inject<GameSettings> _settings;
    Inject<LoadingSystem> _loading;
    Inject<SoundEvents> _events;
    std::vector<GameSound> _sounds;
};

} // namespace qa
