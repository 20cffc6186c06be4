/*
 * Formats printf-style messages and hands them to one process-wide outlet. debug(), info(),
 * warn(), error() and logDebug() build the text with formatV() and end in write(), which passes it
 * to the installed sink or, without one, prints it to stderr. The sink and the default tag are
 * created on first use, so logging also works during static initialisation.
 */
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

Log::Sink& sink() {
    // Never deleted, so code that runs during program exit can still log.
    static Log::Sink* s = new Log::Sink();
    return *s;
}

std::string& tagStore() {
    static std::string* tag = new std::string("Engine");
    return *tag;
}

char priorityLetter(Log::Priority p) {
    switch (p) {
        case Log::Priority::Verbose:
            return 'V';
        case Log::Priority::Debug:
            return 'D';
        case Log::Priority::Info:
            return 'I';
        case Log::Priority::Warn:
            return 'W';
        case Log::Priority::Error:
            return 'E';
    }
    return '?';
}

std::string formatV(const char* format, va_list args) {
    va_list copy;
    // vsnprintf uses up its argument list, so the measuring pass works on a copy and the second
    // pass on the original.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Empty text and a format error both end as an empty string.
    if (n <= 0) {
        return {};
    }
    // One byte more for the closing NUL: the text "42" gives n = 2 and a buffer of 3.
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(n));
}

}  // namespace

void Log::write(Priority priority, const char* tag, const std::string& message) {
    const char* t = tag != nullptr ? tag : "";
    if (sink()) {
        sink()(priority, t, message);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), t, message.c_str());
}

void Log::setSink(Sink s) {
    sink() = std::move(s);
}

// The pointer leads into the stored string, so fetch it anew after setDefaultTag().
const char* Log::defaultTag() {
    return tagStore().c_str();
}

void Log::setDefaultTag(const std::string& tag) {
    tagStore() = tag;
}

void Log::debug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    write(Priority::Debug, tag, message);
}

void Log::info(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    write(Priority::Info, tag, message);
}

void Log::warn(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    write(Priority::Warn, tag, message);
}

void Log::error(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    write(Priority::Error, tag, message);
}

void logDebug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    Log::write(Log::Priority::Debug, tag, message);
}

}  // namespace engine
