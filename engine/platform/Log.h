#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform log. Every message has a priority and a tag; the engine's own
// lines carry defaultTag(), which follows the program's AppIdentity. The
// default sink writes one line per message to stderr; tests install their
// own sink to read what was logged.
//
// The engine reports trouble at Warn (missing or damaged input it works
// round: a picture, sound, font or table; misuse it ignores) or Error (a
// device or file it cannot use: no sound, settings not saved), naming what
// failed and where (file, operation, SDL's error text).
class Log {
  public:
    enum class Priority { Verbose, Debug, Info, Warn, Error };
    using Sink = std::function<void(Priority, const std::string& tag, const std::string& message)>;

    static void debug(const char* tag, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void info(const char* tag, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void warn(const char* tag, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void error(const char* tag, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void write(Priority priority, const char* tag, const std::string& message);
    // Replaces the sink; an empty function restores the stderr sink.
    static void setSink(Sink sink);
    // The tag of the engine's own lines ("Engine" until a program's identity
    // names another).
    static const char* defaultTag();
    static void setDefaultTag(const std::string& tag);
};

// Debug-priority log line, printf style.
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
