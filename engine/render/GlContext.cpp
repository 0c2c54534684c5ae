/*
 * Makes the one shared record of GL state on first use.
 */
#include "engine/render/GlContext.h"

#include "engine/core/Immortal.h"

namespace engine {

GlContext& GlContext::shared() {
    static Immortal<GlContext> context;
    return context.value;
}

}  // namespace engine
