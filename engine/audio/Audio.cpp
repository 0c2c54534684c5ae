/*
 * Drives SDL_mixer and keeps a music state of its own beside it. Names are resolved to paths
 * first, then a `Device` loads each path once and holds the sound until `end`. The playing methods
 * call the mixer only when `m_device` is set, so without it the state, the messages about missing
 * files and the effect listener still work. Sounds are halted before the device goes, and `end`
 * keeps that order.
 */
#include "engine/audio/Audio.h"

#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 samples last about 23 ms; a longer buffer would delay effects
// more.
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 16;
/// In the mixer's calls: any or all of the channels, and repeating without end.
constexpr int kAny = -1;
constexpr int kEndless = -1;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* effect) { Mix_FreeChunk(effect); })>;

std::optional<std::string> soundPath(const std::string& name) {
    auto path = files::assetPath(name);
    if (!path && !name.empty()) log::error("The sound \"%s\" is missing", name.c_str());
    return path;
}

template <class Sound, class Load>
auto* loadOnce(std::map<std::string, Sound>& loaded, const std::string& path, Load load) {
    // A sound that cannot be loaded leaves a null entry, so it is logged once and not tried again
    // until the device is closed.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) {
        entry->second.reset(load(path.c_str()));
        if (!entry->second) log::error("The sound \"%s\" cannot be played: %s", path.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace

/// The open mixer with what has been loaded into it, by path.
class Audio::Device {
public:
    ~Device() {
        // Members are destroyed only after this body, so the sounds are freed by hand while the
        // mixer is still open.
        m_music.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0 &&
               Mix_AllocateChannels(kEffectsAtOnce) > 0;
    }
    Mix_Music* music(const std::string& path) { return loadOnce(m_music, path, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& path) {
        return loadOnce(m_effects, path, [](const char* file) { return Mix_LoadWAV(file); });
    }

private:
    std::map<std::string, Music> m_music;
    std::map<std::string, Effect> m_effects;
};

Audio& Audio::shared() {
    static Immortal<Audio> audio;
    return audio.value;
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (m_device) return true;
    m_device = std::make_unique<Device>();
    if (m_device->open()) return true;

    log::info("There will be no sound: %s", SDL_GetError());
    m_device.reset();
    return false;
}

void Audio::end() {
    stopMusic();
    stopEffects();
    m_device.reset();
}

void Audio::preloadMusic(const std::string& name) {
    if (const auto path = soundPath(name); path && m_device) m_device->music(*path);
}

void Audio::playMusic(const std::string& name, Repeat repeat) {
    // Comes before the lookup, so an empty or missing name still ends the current music, while
    // `music()` keeps the older name.
    stopMusic();
    const auto path = soundPath(name);
    if (!path) return;

    m_music = name;
    m_musicState = MusicState::Playing;
    if (!m_device) return;
    Mix_PlayMusic(m_device->music(*path), repeat == Repeat::Forever ? kEndless : 1);
    // The mixer's pause outlasts a change of music.
    Mix_ResumeMusic();
}

void Audio::pauseMusic() {
    if (musicState() != MusicState::Playing) return;
    m_musicState = MusicState::Paused;
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_musicState != MusicState::Paused) return;
    m_musicState = MusicState::Playing;
    if (m_device) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    m_musicState = MusicState::Stopped;
    if (m_device) Mix_HaltMusic();
}

Audio::MusicState Audio::musicState() const {
    // Nothing resets `m_musicState` when a piece ends by itself, so the end is noticed here.
    // Without a device nothing runs out, and a piece played once counts as playing until it is
    // paused or stopped.
    const bool hasRunOut = m_device && m_musicState == MusicState::Playing && !Mix_PlayingMusic();
    return hasRunOut ? MusicState::Stopped : m_musicState;
}

void Audio::preloadEffect(const std::string& name) {
    if (const auto path = soundPath(name); path && m_device) m_device->effect(*path);
}

void Audio::playEffect(const std::string& name) {
    if (m_effectSwitch && !m_effectSwitch()) return;
    const auto path = soundPath(name);
    if (!path) return;
    // With all 16 channels busy the mixer finds no free one and the effect is not heard, yet the
    // listener is still told.
    if (m_device) Mix_PlayChannel(kAny, m_device->effect(*path), 0);
    if (m_effectListener) m_effectListener(name);
}

void Audio::stopEffects() {
    if (m_device) Mix_HaltChannel(kAny);
}

}  // namespace engine
