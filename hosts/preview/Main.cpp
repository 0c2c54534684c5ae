/*
 * Loads a layout, adjusts which of its nodes are visible, renders one frame into an offscreen
 * target and saves that as a PNG. `main` fills the options from the command line, and `draw`
 * applies them through `prepare` before the tree enters a scene. Failures reach the exit code in
 * two ways: a logged error sets a flag, and an exception ends in the handler of `main`.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutReader.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size kWindow{1280, 720};

struct Options {
    std::string layout;
    std::string picture;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool showsAll = false;
    bool namesLabels = false;
};

// Hiding comes last, so it wins: a node named in both lists ends up invisible. A node that no
// option matches keeps the visibility that the layout gave it. Names need not be unique, since the
// walk covers the whole tree and changes each match.
void prepare(Node& node, const Options& options) {
    if (options.showsAll || std::ranges::count(options.shown, node.name()) > 0) node.setVisible(true);
    if (std::ranges::count(options.hidden, node.name()) > 0) node.setVisible(false);

    auto* label = dynamic_cast<Label*>(&node);
    if (options.namesLabels && label && label->text().empty()) label->setText(node.name());

    for (const auto& child : node.children()) prepare(*child, options);
}

void draw(const Options& options) {
    const Offscreen offscreen{kWindow};
    Director& director = Director::shared();
    director.setFrameSize(kWindow);

    if (const auto root = loadLayout(options.layout)) {
        prepare(*root, options);
        // Centres the layout: one of 960 by 640 goes to (160, 40). A layout larger than the window
        // gets a negative position.
        root->setPosition({(kWindow.width - root->size().width) / 2, (kWindow.height - root->size().height) / 2});

        const auto scene = make<Scene>();
        scene->addChild(root);
        director.runScene(scene);
        director.update(0);
        director.draw();
        if (!offscreen.read().savePng(options.picture)) log::error("Cannot write %s", options.picture.c_str());
    }
    // Reached even when the layout did not load, and before `offscreen` goes out of scope, so the
    // target outlives the director's shutdown.
    director.shutDown();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app{"Draws a layout of the packaged assets into a picture, without the game."};
    app.add_option("layout", options.layout, "The layout's name, such as Backpack.json")->required();
    app.add_option("picture", options.picture, "The PNG file to write")->required();
    app.add_flag("--hidden", options.showsAll, "Show the hidden widgets too");
    app.add_option("--show", options.shown, "Show the widgets of these names");
    app.add_option("--hide", options.hidden, "Hide the widgets of these names");
    app.add_flag("--names", options.namesLabels, "Write each empty label's name into it");
    CLI11_PARSE(app, argc, argv);

    // Static, so that the lambda can set it without a capture.
    static bool hasFailed = false;
    log::setSink([](log::Level level, const std::string& line) {
        if (level != log::Level::Error) return;
        std::cerr << line << '\n';
        hasFailed = true;
    });
    draw(options);
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
