#pragma once

#include <initializer_list>
#include <string>

#include <jni.h>

#include "client/Classes/Utilities/JniFunctions.h"

/// Passes the game's requests on to the phone app's Java part. There is one for the library.
class JavaHost : public AppHost {
public:
    static constexpr jint kJniVersion = JNI_VERSION_1_4;

    void setVirtualMachine(JavaVM* machine) { m_machine = machine; }

    void showTipDialog(const std::string& title, const std::string& text) override;
    bool playVideo(const std::string& file) override;

private:
    /// Calls a static method that takes strings and gives nothing. False when it is missing or throws.
    bool callStatic(const char* className, const char* method, std::initializer_list<std::string> arguments) const;

    JavaVM* m_machine = nullptr;
};

/// Empty for null.
std::string toUtf8(JNIEnv& env, jstring text);
