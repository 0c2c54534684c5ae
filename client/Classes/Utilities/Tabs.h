#pragma once

#include <span>

#include "engine/gui/Widget.h"

/// What the screens with several pages share.
namespace Tabs {

/// Gives the chosen one of the named buttons the pressed look, and takes it from the others. Returns the chosen one.
engine::Widget& light(const engine::WidgetLookup& screen, std::span<const char* const> tabs, int chosen);

/// Slides a strip of pages, each as wide as the window, to one of them. The first page is 0.
void slideToPage(engine::Widget& strip, int page, engine::Callback<engine::Node&> done = {});

}  // namespace Tabs
