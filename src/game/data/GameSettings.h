/*
 * Keeps three switches, all off at the start, and tells listeners through events when one is set.
 */
#pragma once

#include "engine/object/Event.h"

namespace qa {

/// The player's own switches. Setting one raises its event, changed or not.
class GameSettings {
public:
    bool MuteMusic() const { return _isMuteMusic; }
    bool MuteSound() const { return _isMuteSound; }
    bool DisablePushNotifications() const { return _isDisablePushNotifications; }

    void SetMuteMusic(bool mute) {
        _isMuteMusic = mute;
        // Raised after the field is stored, so a listener that reads the getters sees the new
        // state.
        SoundChangedEvent();
    }

    void SetMuteSound(bool mute) {
        _isMuteSound = mute;
        SoundChangedEvent();
    }

    void SetDisablePushNotifications(bool disable) {
        _isDisablePushNotifications = disable;
        NotificationsEvent();
    }

    // Shared by music and sound and carries no argument, so a listener has to read both switches.
    Event<> SoundChangedEvent;
    Event<> NotificationsEvent;

private:
    bool _isMuteMusic = false;
    bool _isMuteSound = false;
    bool _isDisablePushNotifications = false;
};

} // namespace qa
