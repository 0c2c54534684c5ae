// The native methods of LibraryTest.java: what a phone's GL view would provide.

#include <algorithm>
#include <optional>

#include <jni.h>

#include "engine/core/Immortal.h"
#include "engine/render/Offscreen.h"

using namespace engine;

namespace {

std::optional<Offscreen>& surface() {
    // Never destroyed: the virtual machine exits on a thread other than the context's.
    static Immortal<std::optional<Offscreen>> current;
    return current.value;
}

}  // namespace

extern "C" {

void showTipDialog(const char* title, const char* text);

JNIEXPORT void Java_org_mirelle_tarvolin_LibraryTest_replaceSurface(JNIEnv*, jclass, jint width, jint height) {
    surface().emplace(Size{width, height});
}

JNIEXPORT jfloat Java_org_mirelle_tarvolin_LibraryTest_litShare(JNIEnv*, jclass) {
    const Image image = surface()->read();
    const auto lit = std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; });
    return static_cast<float>(lit) / static_cast<float>(image.pixels.size());
}

JNIEXPORT void Java_org_mirelle_tarvolin_LibraryTest_askToQuit(JNIEnv*, jclass) {
    showTipDialog("退出", "确定退出?");
}

}  // extern "C"
