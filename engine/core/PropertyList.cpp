#include "engine/core/PropertyList.h"

#include <pugixml.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Json::Value toValue(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "dict") {
        Json::Value members{Json::objectValue};
        for (const pugi::xml_node key : element.children("key"))
            members[key.text().get()] = toValue(key.next_sibling());
        return members;
    }
    if (kind == "array") {
        Json::Value items{Json::arrayValue};
        for (const pugi::xml_node item : element.children()) items.append(toValue(item));
        return items;
    }
    if (kind == "integer") return element.text().as_int();
    if (kind == "real") return element.text().as_double();
    if (kind == "true" || kind == "false") return kind == "true";
    return element.text().get();
}

}  // namespace

Json::Value readPropertyList(std::string_view assetName) {
    const auto text = files::readAsset(assetName);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()) || !document.child("plist").first_child()) {
        log::error("The property list \"%s\" is %s", std::string{assetName}.c_str(), text ? "malformed" : "missing");
        return {};
    }
    return toValue(document.child("plist").first_child());
}

}  // namespace engine
