#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Mixed into a node that text can be typed into. All text is UTF-8.
class TextListener {
public:
    virtual void onTextTyped(std::string_view text) = 0;
    /// The input method's unfinished text, to be shown at the caret; empty when there is none.
    virtual void onComposition(std::string_view) {}
    virtual void onBackspace() = 0;
    virtual void onReturnKey() {}
    virtual void onFocusLost() {}

protected:
    ~TextListener() = default;
};

/// Routes typing to the one node that has the focus. A node that leaves the stage loses it.
class Keyboard {
public:
    static Keyboard& shared();

    template <class ListeningNode>
    void focus(ListeningNode& node) {
        setFocus(&node, &node);
    }
    void clearFocus() { setFocus(nullptr, nullptr); }
    /// Null when nothing is being typed into. The host shows the input method beside this node.
    Node* focusedNode() const;

    // The host's input

    void type(std::string_view text);
    void compose(std::string_view text);
    void pressBackspace();
    void pressReturn();

    /// One frame's work; the director calls it.
    void update();

private:
    void setFocus(Node* node, TextListener* listener);

    Node* m_node = nullptr;
    TextListener* m_listener = nullptr;
    Lifetime m_lifetime;
    bool m_wasOnStage = false;
};

}  // namespace engine
