/*
 * Turns a layout file into a tree of widgets in two halves, which may run on different frames. The
 * first parses the JSON, makes the listed sheets known and flattens the widget tree into a list of
 * definitions. The second walks that list, builds each widget, hangs it on its parent and may
 * adapt the root to the window. The definitions point into the parsed document and share its
 * ownership, which keeps it alive between the halves. A Json exception is caught and logged within
 * its half.
 */
#include "engine/gui/LayoutReader.h"

#include <cstdio>

#include <json/json.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"
#include "engine/gui/PageView.h"
#include "engine/gui/WidgetFactory.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kFirstNewVersion = 250;

/// "0.2.5.0" is 250.
int versionInteger(const std::string& version) {
    int parts[4] = {};
    std::sscanf(version.c_str(), "%3d.%3d.%3d.%3d", &parts[0], &parts[1], &parts[2], &parts[3]);
    return parts[0] * 1000 + parts[1] * 100 + parts[2] * 10 + parts[3];
}

void reportDamage(const std::string& fileName, const Json::Exception& fault) {
    log::error("read json file[%s] error! %s", fileName.c_str(), fault.what());
}

/// Shares the document instead of copying its part.
std::shared_ptr<const Json::Value> partOf(const std::shared_ptr<const Json::Value>& whole, const char* key) {
    // An absent key gives the library's shared null value, so a widget without options still gets
    // a valid pointer.
    return {whole, &(*whole)[key]};
}

std::shared_ptr<const Json::Value> parseDocument(const std::string& text) {
    auto document = std::make_shared<Json::Value>();
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
    std::string faults;
    if (!reader->parse(text.data(), text.data() + text.size(), document.get(), &faults)) {
        throw Json::RuntimeError{faults};
    }
    // The const access matters: on a mutable value, `[]` would insert the absent key.
    if (!std::as_const(*document)["widgetTree"].isObject()) throw Json::RuntimeError{"It has no widget tree."};
    return document;
}

// A bad design size is logged but does not fail the file; the size of the frame takes its place.
Size designSizeOf(const Json::Value& document) {
    const Size size{document["designWidth"].asFloat(), document["designHeight"].asFloat()};
    if (size.width > 0 && size.height > 0) return size;
    log::error("Read design size error!");
    return Director::shared().frameSize();
}

// Lists the tree depth first. A widget's index is the length of the list before it is added, and
// its children take that as their parent: the root is 0, its child 1, that child's child 2 with
// parent 1, the root's next child 3 with parent 0.
void widgetDefFromJsonDictionary(const std::shared_ptr<const Json::Value>& dictionary, allWdgDefinition& defs,
                                 int parent) {
    const std::string className = (*dictionary)["classname"].asString();
    const std::optional<WidgetKind> kind = widgetKindOf(className);
    if (!kind) log::error("%s: the unknown \"%s\" is built as a panel", defs.fileName.c_str(), className.c_str());

    const int index = static_cast<int>(defs.definitions.size());
    defs.definitions.push_back({partOf(dictionary, "options"), kind.value_or(WidgetKind::Other), parent});
    for (const Json::Value& child : (*dictionary)["children"]) {
        widgetDefFromJsonDictionary({dictionary, &child}, defs, index);
    }
}

Ref<Widget> buildTree(const std::vector<wdgDefinition>& definitions) {
    std::vector<Ref<Widget>> widgets;
    for (const wdgDefinition& definition : definitions) {
        const Ref<Widget> widget = makeWidget(definition.kind, *definition.options);
        if (definition.kind == WidgetKind::Button) {
            log::info("button i=%d name=%s", static_cast<int>(widgets.size()), widget->name().c_str());
        }
        // There is one entry for each definition, in the same order, so a parent's index also
        // finds its widget here. As parents come first in the list, it is already built.
        widgets.push_back(widget);
        if (definition.parent == wdgDefinition::kNoParent) continue;

        Widget& parent = *widgets[definition.parent];
        // A page has to go through `addPage`, which gives it its place in the row. The cast relies
        // on every widget of this kind being a `PageView`.
        if (parent.kind() == WidgetKind::PageView) {
            static_cast<PageView&>(parent).addPage(widget);
        } else {
            parent.addChild(widget);
        }
    }
    return widgets.front();
}

allWdgDefinition readLayout(const std::string& fileName) {
    allWdgDefinition defs;
    createWidgetDefsFromJsonFile(fileName, defs);
    return defs;
}

}  // namespace

void allWdgDefinition::clear() {
    definitions.clear();
    animation.reset();
}

Ref<Widget> loadLayout(const std::string& fileName) {
    return createWidgetFromDefsWithAdapt(true, false, readLayout(fileName));
}

Ref<Widget> loadUnadaptedLayout(const std::string& fileName) {
    return widgetFromDefs(readLayout(fileName));
}

void createWidgetDefsFromJsonFile(const std::string& fileName, allWdgDefinition& defs) {
    // A file that cannot be read becomes an empty text, which is then reported in the same way as
    // an empty file.
    widgetDefsFromJsonText(fileName, files::readAsset(fileName).value_or(""), defs);
}

void widgetDefsFromJsonText(const std::string& fileName, const std::string& text, allWdgDefinition& defs) {
    defs = {};
    defs.fileName = fileName;
    if (text.empty()) return log::error("read json file[%s] error!", fileName.c_str());
    try {
        const std::shared_ptr<const Json::Value> document = parseDocument(text);
        defs.oldFormat = versionInteger((*document)["version"].asString()) < kFirstNewVersion;
        // A `Picture` looks up its name when it is made, so the sheets must be known before the
        // widgets are built.
        for (const Json::Value& sheet : (*document)["textures"]) Picture::addSheet(sheet.asString());
        defs.designSize = designSizeOf(*document);
        if (document->isMember("animation")) defs.animation = partOf(document, "animation");
        widgetDefFromJsonDictionary(partOf(document, "widgetTree"), defs, wdgDefinition::kNoParent);
        defs.ready = true;
    } catch (const Json::Exception& fault) {
        // The fault may come halfway through the tree, so the partial list is dropped. `ready` is
        // still false, as it is set last.
        defs.clear();
        reportDamage(fileName, fault);
    }
}

Ref<Widget> widgetFromDefs(const allWdgDefinition& defs) {
    if (defs.definitions.empty()) return nullptr;
    try {
        Ref<Widget> root = buildTree(defs.definitions);
        // A root without a size of its own fills the design area.
        if (root->size() == Size{}) root->setSize(defs.designSize);
        root->setLayoutFile(defs.fileName);
        return root;
    } catch (const Json::Exception& fault) {
        reportDamage(defs.fileName, fault);
        return nullptr;
    }
}

Ref<Widget> createWidgetFromDefsWithAdapt(bool scaleAdapt, bool equalProportions, const allWdgDefinition& defs) {
    Ref<Widget> root = widgetFromDefs(defs);
    if (root) adaptToWindow(*root, defs.designSize, scaleAdapt, equalProportions);
    return root;
}

}  // namespace engine
