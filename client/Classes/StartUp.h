#pragma once

#include "engine/core/Geometry.h"

class AppHost;
class ChannelSdk;

/// The game's life as every host drives it, on the thread that runs the frames.
namespace StartUp {

/// A drawing surface is ready. The first call starts the game, for which `host` and `channel` must live until
/// `shutDown`; a later one rebuilds what was lost with the old GL context.
void onSurfaceCreated(engine::Size frameSize, AppHost& host, ChannelSdk& channel);

void enterBackground();
void enterForeground();

/// Ends the director if it still runs, and destroys the application object.
void shutDown();

}  // namespace StartUp
