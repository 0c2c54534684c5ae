#include "engine/core/Object.h"

namespace engine {

void Object::drop() const {
    if (--m_holders > 0) return;

    // Before any destructor runs, so that no callback reaches a half-destroyed object.
    m_alive.reset();
    // A destructor may make and drop a reference to its own object.
    m_holders = 1;
    delete this;
}

}  // namespace engine
