#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays one piece of music and any number of effects, named as assets. It is silent until the host opens the sound
/// device, but keeps its state and reports missing files all the same. An empty name plays nothing.
class Audio {
public:
    enum class Repeat { Once, Forever };
    enum class MusicState { Stopped, Playing, Paused };

    static Audio& shared();

    Audio();
    ~Audio();

    /// False when there is no sound device.
    bool openDevice();
    /// Stops everything, forgets what was loaded and closes the device.
    void end();

    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, Repeat repeat = Repeat::Forever);
    void pauseMusic();
    /// Does nothing unless the music is paused.
    void resumeMusic();
    void stopMusic();
    MusicState musicState() const;
    /// The music that was last started.
    const std::string& music() const { return m_music; }

    void preloadEffect(const std::string& name);
    void playEffect(const std::string& name);
    void stopEffects();
    /// Is asked before every effect, the clicks of buttons included; false keeps it silent.
    void setEffectSwitch(std::function<bool()> isOn) { m_effectSwitch = std::move(isOn); }
    /// Is told the name of every effect that is played.
    void setEffectListener(std::function<void(const std::string&)> listener) { m_effectListener = std::move(listener); }

private:
    class Device;

    std::unique_ptr<Device> m_device;
    std::string m_music;
    MusicState m_musicState = MusicState::Stopped;
    std::function<bool()> m_effectSwitch;
    std::function<void(const std::string&)> m_effectListener;
};

}  // namespace engine
