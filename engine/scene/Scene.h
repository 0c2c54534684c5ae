#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen's tree, as large as the frame and owned by the director's stack.
class Scene : public Node {
public:
    Scene();

    /// The device's back key was pressed while this scene was running.
    virtual void onBackKey() {}
};

}  // namespace engine
