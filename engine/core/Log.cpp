#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::string formatList(const char* pattern, std::va_list values) {
    std::va_list again;
    va_copy(again, values);
    std::string text(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, pattern, values))), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

std::mutex sinkLock;
log::Sink currentSink;

void write(log::Level level, const std::string& line) {
    const std::scoped_lock lock{sinkLock};
    if (currentSink) {
        currentSink(level, line);
    } else if (level == log::Level::Error) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    std::string text = formatList(pattern, values);
    va_end(values);
    return text;
}

void log::setSink(Sink sink) {
    const std::scoped_lock lock{sinkLock};
    currentSink = std::move(sink);
}

void log::info(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    write(Level::Info, formatList(pattern, values));
    va_end(values);
}

void log::error(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    write(Level::Error, formatList(pattern, values));
    va_end(values);
}

}  // namespace engine
