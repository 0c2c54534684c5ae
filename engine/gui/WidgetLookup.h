#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class AtlasLabel;
class Button;
class CheckBox;
class ImageView;
class Label;
class LoadingBar;
class PageView;
class Panel;
class RichText;
class ScrollView;
class TextArea;
class TextField;
class Widget;

/// Finds widgets anywhere below a root, hidden ones too. Of namesakes a direct child wins, then the first subtree.
///
/// The lookups that give a reference cannot fail: for a missing widget, or one of another kind, they log an error that
/// names layout and widget and give an inert one. `find` is for a widget that may be absent.
class WidgetLookup {
public:
    Widget* find(std::string_view name) const;
    Widget* findByTag(int tag) const;
    /// Null also when the widget is of another kind.
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }

    Widget& widget(std::string_view name) const;
    AtlasLabel& atlas(std::string_view name) const;
    Button& button(std::string_view name) const;
    CheckBox& checkBox(std::string_view name) const;
    ImageView& image(std::string_view name) const;
    /// A text area is a label too.
    Label& label(std::string_view name) const;
    LoadingBar& loadingBar(std::string_view name) const;
    PageView& pageView(std::string_view name) const;
    Panel& panel(std::string_view name) const;
    RichText& richText(std::string_view name) const;
    ScrollView& scrollView(std::string_view name) const;
    TextArea& textArea(std::string_view name) const;
    TextField& textField(std::string_view name) const;

    /// The same for any class of widget that can be made without arguments.
    template <class T>
    T& lookUp(std::string_view name) const {
        if (T* found = find<T>(name)) return *found;
        reportMissing(name);
        for (const Ref<Node>& node : m_inert) {
            if (T* inert = dynamic_cast<T*>(node.get())) return *inert;
        }
        return static_cast<T&>(*m_inert.emplace_back(make<T>()));
    }

protected:
    ~WidgetLookup() = default;

    /// The node whose descendants are searched; null while there is none.
    virtual const Node* lookupRoot() const = 0;

private:
    void reportMissing(std::string_view name) const;

    mutable std::vector<Ref<Node>> m_inert;
};

}  // namespace engine
