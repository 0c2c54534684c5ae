#pragma once

#include <string>

/// Sound that obeys the player's switch in the settings: `Sound::playEffect(g_pConfigData->songs.sell)`.
namespace Sound {

/// False also before the settings are loaded.
bool isOn();

void playEffect(const std::string& file);
/// Replaces the music that is playing.
void loopMusic(const std::string& file);
void playMusicOnce(const std::string& file);

}  // namespace Sound
