/*
 * Passes requests to the shared audio engine only while the player's switch is on. The switch is
 * read at each call, and a request made while it is off is dropped.
 */
#include "client/KelData/Settings/Sound.h"

#include "client/KelData/Settings/Settings.h"
#include "engine/audio/Audio.h"

using namespace engine;

bool Sound::isOn() {
    return g_pConfigData && g_pConfigData->songs.songSwitch != 0;
}

void Sound::playEffect(const std::string& file) {
    if (isOn()) Audio::shared().playEffect(file);
}

void Sound::loopMusic(const std::string& file) {
    if (isOn()) Audio::shared().playMusic(file, Audio::Repeat::Forever);
}

void Sound::playMusicOnce(const std::string& file) {
    if (isOn()) Audio::shared().playMusic(file, Audio::Repeat::Once);
}
