// Asks an X window to close, as a window manager's close button does: the one with the given id, or the top-level
// window with the given title. The title is read as UTF-8 by this program, since SDL's message box marks it in a way
// that xdotool cannot decode.
// usage: close-window ID | close-window --titled TITLE         fails when there is no such window

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <X11/Xlib.h>

namespace {

struct FreeX {
    void operator()(void* data) const { XFree(data); }
};

std::string titleOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False, AnyPropertyType,
                       &type, &format, &length, &remaining, &data);
    const std::unique_ptr<unsigned char, FreeX> owned{data};
    return data && format == 8 ? std::string{reinterpret_cast<const char*>(data), length} : std::string{};
}

Window findTitled(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return None;
    const std::unique_ptr<Window, FreeX> owned{children};
    for (unsigned int i = 0; i < count; ++i) {
        if (titleOf(display, children[i]) == title) return children[i];
    }
    return None;
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
    const bool byTitle = argc == 3 && std::strcmp(argv[1], "--titled") == 0;
    if (!display || (argc != 2 && !byTitle)) return EXIT_FAILURE;
    const Window window = byTitle ? findTitled(display.get(), argv[2]) : std::strtoul(argv[1], nullptr, 0);
    if (window == None) return EXIT_FAILURE;

    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}
