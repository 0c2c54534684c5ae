#pragma once

#include "engine/scene/Node.h"

/// What moves on a town's map, such as banners, clouds and petals. The hub has one for the map on show.
class MapDecorations {
public:
    /// Some go to the map's panel, which lies behind the figures, and some to the layer in front of them.
    void add(int mapId, engine::Node& mapPanel, engine::Node& uiLayer);
    void remove();

private:
    // The settings' three ornaments, then the clouds or the wind. Each is null on a map without it.
    engine::Ref<engine::Node> m_pContainer01;
    engine::Ref<engine::Node> m_pContainer02;
    engine::Ref<engine::Node> m_pContainer03;
    engine::Ref<engine::Node> m_pContainer04;
    engine::Ref<engine::Node> m_pLeaf;
};
