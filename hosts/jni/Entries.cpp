// What libtarvolin.so exports. The renderer's entries are called on the GL thread; tests/hosts/java declares them all.

#include <stdexcept>

#include <jni.h>

#include "client/Classes/ScreenHooks.h"
#include "client/Classes/StartUp.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Touch.h"
#include "hosts/channel/LocalChannel.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/jni/JavaHost.h"

using namespace engine;

namespace {

JavaHost host;
LocalChannel channel;
Size surfaceSize;

/// Java counts pixels from the top, and a later surface need not have the size that the frame took from the first.
Vec2 toFrame(jfloat x, jfloat y) {
    const Size frame = Director::shared().frameSize();
    return {x * frame.width / surfaceSize.width, (surfaceSize.height - y) * frame.height / surfaceSize.height};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    host.setVirtualMachine(machine);
    return JavaHost::kJniVersion;
}

/// For native code beside the game: the result of a payment that was made outside the channel.
JNIEXPORT void aliPayCB(const char* payResult) {
    ScreenHooks::onPaymentResult(payResult ? payResult : "");
}

JNIEXPORT void Java_org_mirelle_tarvolin_JniMessageHelper_setPackageName(JNIEnv* env, jclass, jstring name) {
    setPackageName(toUtf8(*env, name).c_str());
}

JNIEXPORT void Java_org_mirelle_tarvolin_JniMessageHelper_exitApp(JNIEnv*, jclass) {
    exitApp();
}

JNIEXPORT void Java_org_mirelle_tarvolin_JniMessageHelper_onVideoFinished(JNIEnv*, jclass) {
    onVideoFinished();
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_setDirectories(JNIEnv* env, jobject, jstring assets,
                                                                     jstring writable) {
    try {
        files::setAssetDirectory(toUtf8(*env, assets));
        prepareDataDirectory(toUtf8(*env, writable));
    } catch (const std::runtime_error& error) {
        env->ThrowNew(env->FindClass("java/io/IOException"), error.what());
    }
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_init(JNIEnv*, jobject, jint width, jint height) {
    surfaceSize = {width, height};
    Renderer::shared().setViewport({{0, 0}, surfaceSize});
    Audio::shared().openDevice();
    StartUp::onSurfaceCreated(surfaceSize, host, channel);
}

JNIEXPORT jboolean Java_org_mirelle_tarvolin_GameRenderer_drawFrame(JNIEnv*, jobject) {
    Director& director = Director::shared();
    director.tick();
    if (director.hasEnded()) {
        StartUp::shutDown();
        return JNI_FALSE;
    }
    director.draw();
    return JNI_TRUE;
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_pause(JNIEnv*, jobject) {
    StartUp::enterBackground();
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_resume(JNIEnv*, jobject) {
    StartUp::enterForeground();
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_beginTouch(JNIEnv*, jobject, jfloat x, jfloat y) {
    TouchDispatcher::shared().begin(toFrame(x, y));
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_moveTouch(JNIEnv*, jobject, jfloat x, jfloat y) {
    TouchDispatcher::shared().move(toFrame(x, y));
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_endTouch(JNIEnv*, jobject, jfloat x, jfloat y) {
    TouchDispatcher::shared().end(toFrame(x, y));
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_cancelTouch(JNIEnv*, jobject) {
    TouchDispatcher::shared().cancel();
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_pressBackKey(JNIEnv*, jobject) {
    Director::shared().pressBackKey();
}

JNIEXPORT jboolean Java_org_mirelle_tarvolin_GameRenderer_wantsKeyboard(JNIEnv*, jobject) {
    return Keyboard::shared().focusedNode() != nullptr;
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_type(JNIEnv* env, jobject, jstring text) {
    Keyboard::shared().type(toUtf8(*env, text));
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_pressBackspace(JNIEnv*, jobject) {
    Keyboard::shared().pressBackspace();
}

JNIEXPORT void Java_org_mirelle_tarvolin_GameRenderer_pressReturn(JNIEnv*, jobject) {
    Keyboard::shared().pressReturn();
}

}  // extern "C"
