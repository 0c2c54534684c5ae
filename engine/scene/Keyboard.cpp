/*
 * Holds the focus as a plain node pointer with a lifetime beside it, so a destroyed node counts as
 * no focus and typing into it is dropped. The input calls check this before they use `m_listener`.
 */
#include "engine/scene/Keyboard.h"

#include "engine/core/Immortal.h"

namespace engine {

Keyboard& Keyboard::shared() {
    static Immortal<Keyboard> keyboard;
    return keyboard.value;
}

Node* Keyboard::focusedNode() const {
    return m_lifetime.expired() ? nullptr : m_node;
}

void Keyboard::setFocus(Node* node, TextListener* listener) {
    if (node == focusedNode()) return;
    TextListener* loser = focusedNode() ? m_listener : nullptr;
    m_node = node;
    m_listener = listener;
    m_lifetime = node ? node->lifetime() : Lifetime{};
    m_wasOnStage = node && node->isOnStage();
    // The new focus is already in place, so `onFocusLost` may itself move the focus without being
    // overwritten.
    if (loser) loser->onFocusLost();
}

void Keyboard::type(std::string_view text) {
    if (focusedNode()) m_listener->onTextTyped(text);
}

void Keyboard::compose(std::string_view text) {
    if (focusedNode()) m_listener->onComposition(text);
}

void Keyboard::pressBackspace() {
    if (focusedNode()) m_listener->onBackspace();
}

void Keyboard::pressReturn() {
    if (focusedNode()) m_listener->onReturnKey();
}

void Keyboard::update() {
    const Node* node = focusedNode();
    if (!node) return;
    // A screen may give the focus while it is still being built.
    if (m_wasOnStage && !node->isOnStage()) return clearFocus();
    m_wasOnStage = node->isOnStage();
}

}  // namespace engine
