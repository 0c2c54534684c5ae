#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Leaves or petals that drift across the window, one for each picture, for as long as the layer's parent keeps it.
class Leaf : public engine::Node {
public:
    explicit Leaf(std::vector<std::string> pictures);

private:
    void addLeaf(int tag, engine::Vec2 position, float rotation);
    void playLeafAnim(engine::Node& leaf);
    void resetLeafPos(engine::Node& leaf);

    std::vector<std::string> m_pictures;
};
