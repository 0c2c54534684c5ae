/*
 * Carries calls from C++ to static Java methods, and Java strings back into C++. Both public
 * requests go through `callStatic`, which gets the thread's JNI environment, opens a frame for
 * local references and lets `invoke` build the arguments and make the call. A failure on the Java
 * side ends as false, with its exception cleared.
 */
#include "hosts/jni/JavaHost.h"

#include <vector>

namespace {

// The signature grows with the arguments: two strings give
// "(Ljava/lang/String;Ljava/lang/String;)V". A failed lookup leaves an exception pending, so the
// last check covers a missing class or method as well as a throw by the method itself.
bool invoke(JNIEnv& env, const char* className, const char* name, std::initializer_list<std::string> arguments) {
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        signature += "Ljava/lang/String;";
        values.push_back({.l = env.NewStringUTF(argument.c_str())});
        if (!values.back().l) return false;
    }
    signature += ")V";

    jclass owner = env.FindClass(className);
    jmethodID method = owner ? env.GetStaticMethodID(owner, name, signature.c_str()) : nullptr;
    if (method) env.CallStaticVoidMethodA(owner, method, values.data());
    return !env.ExceptionCheck();
}

}  // namespace

void JavaHost::showTipDialog(const std::string& title, const std::string& text) {
    callStatic("org/mirelle/tarvolin/JniMessageHelper", "showTipDialog", {title, text});
}

bool JavaHost::playVideo(const std::string& file) {
    return callStatic("org/mirelle/tarvolin/uc/Tarvolin", "playVideo", {file});
}

bool JavaHost::callStatic(const char* className, const char* method,
                          std::initializer_list<std::string> arguments) const {
    JNIEnv* env = nullptr;
    // `GetEnv` succeeds only on a thread that is attached to the virtual machine; from others the
    // call is given up.
    if (!m_machine || m_machine->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return false;

    // A frame of its own releases the strings and the class together.
    const bool hasFrame = env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK;
    const bool called = hasFrame && invoke(*env, className, method, arguments);
    // Also covers a failed `PushLocalFrame`, which leaves an `OutOfMemoryError` pending. Left in
    // place, an exception would surface in Java later, and most JNI calls are forbidden until
    // then.
    env->ExceptionClear();
    if (hasFrame) env->PopLocalFrame(nullptr);
    return called;
}

std::string toUtf8(JNIEnv& env, jstring text) {
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}
