#pragma once

#include <optional>
#include <string_view>

#include "engine/gui/Widget.h"

namespace Json {
class Value;
}

namespace engine {

/// The kind that a "classname" of a layout file stands for.
std::optional<WidgetKind> widgetKindOf(std::string_view className);

/// Makes one widget from its "options". Throws `Json::Exception` for an option of the wrong type.
Ref<Widget> makeWidget(WidgetKind kind, const Json::Value& json);

}  // namespace engine
