/*
 * Marks the chosen tab and moves a strip of pages, as two independent steps.
 */
#include "client/Classes/Utilities/Tabs.h"

#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace Tabs {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

Widget& light(const WidgetLookup& screen, std::span<const char* const> tabs, int chosen) {
    for (int index = 0; const char* tab : tabs) screen.widget(tab).setPressedLook(index++ == chosen);
    // `chosen` must be an index into `tabs`, as it is not checked.
    return screen.widget(tabs[chosen]);
}

void slideToPage(Widget& strip, int page, Callback<Node&> done) {
    const Vec2 place = KelUtilities::autoPoint(-kLayoutSize.width * static_cast<float>(page), 0);
    // Ends a slide still under way, which also drops its `done` call.
    strip.stopActions();
    strip.run(act::sequence(act::easeExponentialOut(act::moveTo(kSlideSeconds, place)), act::call(std::move(done))));
}

}  // namespace Tabs
