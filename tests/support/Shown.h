/*
 * Collects what a node tree currently shows, for tests to compare. shownNodes walks the tree and
 * the other helpers filter its result by text or picture, so all of them share its order and its
 * rule for hidden nodes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/gui/ImageView.h"

/// The visible nodes of a class below a root, in drawing order.
template <class T = engine::Node>
std::vector<T*> shownNodes(const engine::Node& root) {
    std::vector<T*> found;
    for (const auto& child : root.children()) {
        // A hidden node hides its whole subtree, even children that are marked visible themselves.
        if (!child->isVisible()) continue;
        // A node of another class is left out, but the search still goes on below it.
        if (T* node = dynamic_cast<T*>(child.get())) found.push_back(node);
        for (T* below : shownNodes<T>(*child)) found.push_back(below);
    }
    return found;
}

inline std::vector<std::string> shownTexts(const engine::Node& root) {
    std::vector<std::string> texts;
    for (const engine::Node* node : shownNodes(root)) {
        // Nodes without text, such as plain containers, would only add empty entries.
        if (!node->plainText().empty()) texts.push_back(node->plainText());
    }
    return texts;
}

inline std::vector<std::string> shownPictures(const engine::Node& root) {
    std::vector<std::string> pictures;
    for (const engine::ImageView* view : shownNodes<engine::ImageView>(root)) {
        if (!view->picture().empty()) pictures.push_back(view->picture());
    }
    return pictures;
}

/// The first visible node that shows exactly that text, or null.
inline engine::Node* nodeShowing(const engine::Node& root, const std::string& text) {
    for (engine::Node* node : shownNodes(root)) {
        if (node->plainText() == text) return node;
    }
    return nullptr;
}
