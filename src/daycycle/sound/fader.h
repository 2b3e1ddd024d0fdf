#pragma once

#include "common/script.h"

namespace daycycle {

/// A script that moves the volume of its object's source. Every fade stands still while the game is paused.
class Fader : public ScriptComponent {
protected:
    AudioPlayer& source() const { return get<AudioPlayer>(); }

    /// Moves the volume by one frame's worth and returns it, kept within 0 to 1.
    float fade(float perSecond) const {
        AudioPlayer& player = source();
        player.setVolume(player.volume() + perSecond * frameTime());
        return player.volume();
    }

    /// Ends the fade that `running` stands for, at exactly `volume`.
    void settle(bool& running, float volume) const {
        running = false;
        source().setVolume(volume);
    }
};

}  // namespace daycycle
