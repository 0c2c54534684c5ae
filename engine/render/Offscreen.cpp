/*
 * Opens an OpenGL ES 2 context on an EGL pbuffer and copies what was drawn there into an `Image`.
 * The constructor makes the context current before anything else can draw, and `Context` owns the
 * EGL handles, releasing whatever was made even when `open` fails halfway.
 */
#include "engine/render/Offscreen.h"

#include <algorithm>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Offscreen::Context {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    bool open(EGLint width, EGLint height) {
        constexpr EGLint kConfig[]{EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES2_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_NONE};
        constexpr EGLint kVersion[]{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        const EGLint size[]{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};

        EGLConfig config = nullptr;
        EGLint found = 0;
        // EGL can report success and still match no configuration, so the count is checked too.
        if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, kConfig, &config, 1, &found) ||
            !found) {
            return false;
        }
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
        // A failed creation above shows up here, since both handles are then the null values.
        return surface && context && eglMakeCurrent(display, surface, surface, context);
    }

    // The display stays initialised: it belongs to the whole process, and another context may follow.
    ~Context() {
        // EGL puts off destroying a context that is still current, so it is released first. A
        // different context that has become current meanwhile is left alone.
        if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context) eglDestroyContext(display, context);
        if (surface) eglDestroySurface(display, surface);
    }
};

Offscreen::Offscreen(Size size) : m_context{std::make_unique<Context>()}, m_size{size} {
    if (!m_context->open(static_cast<EGLint>(size.width), static_cast<EGLint>(size.height))) {
        throw std::runtime_error{format("No offscreen OpenGL ES 2 context (EGL error %#x)", eglGetError())};
    }
    // GL objects of an earlier context do not exist in this one. The new number makes the renderer
    // build them again on next use.
    Renderer::shared().forgetContext();
}

Offscreen::~Offscreen() = default;

void Offscreen::finish() const {
    glFinish();
}

Image Offscreen::read() const {
    Image image{static_cast<int>(m_size.width), static_cast<int>(m_size.height)};
    // Each `Pixel` is four bytes, so rows meet GL's default alignment of 4 without padding.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    for (int row = 0; row < image.height / 2; ++row) {
        // With 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays where it is.
        Pixel* upper = &image.at(0, row);
        std::swap_ranges(upper, upper + image.width, &image.at(0, image.height - 1 - row));
    }
    return image;
}

}  // namespace engine
