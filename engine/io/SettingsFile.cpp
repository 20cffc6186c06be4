/*
 * Reads and writes a flat map of strings as a JSON file, with limits on size and depth. On
 * reading, readBounded collects the bytes and parse feeds them to FlatObjectReader, which fills
 * the map from parser events without building a JSON tree. On writing, the map is serialised
 * first, then written to a temporary file, synced and renamed over the real one. That order
 * matters: until the rename succeeds, the real file has not been touched. Helpers report a reason
 * through their arguments or errno, and the public read and write do the logging.
 */
#include "engine/io/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string>;

// Builds the flat object straight from the parser's events: string values
// at the top level are kept, anything else is skipped, and nesting past the
// limit stops the parse.
class FlatObjectReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Keeps a reference, so the caller's map must outlive the reader.
    explicit FlatObjectReader(Values& values) : values_(values) {}

    // Returning true tells the parser to go on; false stops it and makes sax_parse return false.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool string(string_t& value) override {
        // Depth 1 is directly inside the top container. For {"a":"x","b":{"c":"y"}} only a is
        // kept, since y arrives at depth 2. Strings of a top-level array land here as well, but
        // parse then clears the map because topIsObject is false.
        if (depth_ == 1) {
            values_[key_] = value;
        }
        return true;
    }
    bool start_object(std::size_t) override { return enter(true); }
    bool key(string_t& key) override {
        // Nested keys overwrite this too, which does no harm: a top-level key event comes right
        // before its own value.
        key_ = key;
        return true;
    }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(false); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    bool topIsObject() const { return topIsObject_; }

  private:
    bool enter(bool object) {
        if (depth_ == 0) {
            topIsObject_ = object;
        }
        // With a limit of 8, the ninth nested opening bracket ends the parse.
        if (++depth_ > SettingsFile::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }
    bool leave() {
        --depth_;
        return true;
    }

    Values& values_;
    std::string key_;
    int depth_ = 0;
    bool tooDeep_ = false;
    bool topIsObject_ = false;
};

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked, so the loop continues from what was accepted. A
        // signal before any byte was written shows up as EINTR and is retried.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept so that a file directly under the root gives "/" and not an empty string.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

void syncDirectory(const std::string& dir) {
    // A rename is an entry in the directory, so it is sure to survive a power loss only once the
    // directory is synced. This is best effort: errors are ignored, as the new file is already in
    // place.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file's bytes, at most kMaxBytes; false with `problem` set otherwise.
bool readBounded(const std::string& path, std::string& text, bool& missing, std::string& problem) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the regular-file check
    // below then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only ENOENT counts as missing; a file that exists but cannot be opened is a problem to
        // report.
        missing = errno == ENOENT;
        problem = std::string("unreadable (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    // Checks the open descriptor and not the path, so the answer concerns the very file that is
    // read next.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        problem = "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > SettingsFile::kMaxBytes) {
        problem = "larger than " + std::to_string(SettingsFile::kMaxBytes) + " bytes";
        ok = false;
    }
    char buffer[4096];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Zero is the end of the file and the only successful way out of the loop.
            ok = n == 0;
            problem = ok ? "" : "unreadable";
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > SettingsFile::kMaxBytes) {  // grew while being read
            problem = "larger than " + std::to_string(SettingsFile::kMaxBytes) + " bytes";
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

// Serialises; false when a value cannot be written as JSON text.
bool serialise(const Values& values, std::string& data, std::string& problem) {
    // dump throws when a string is not valid UTF-8. Catching that here means a bad value is
    // reported before any file is created.
    try {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            doc[key] = value;
        }
        data = doc.dump(2) + "\n";
        return true;
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
}

// Opens the temporary file for writing, created here and now: never an
// existing file or a link. One leftover at the name is removed and the
// create tried once more.
int createTemporary(const std::string& temp) {
    // O_EXCL together with O_CREAT fails if the name exists in any form, including a link.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd >= 0 || errno != EEXIST) {
        return fd;
    }
    if (::unlink(temp.c_str()) != 0) {
        // unlink has replaced errno; the caller should log that the name is taken.
        errno = EEXIST;
        return -1;
    }
    // No further retry: if the name has been taken again, the write fails.
    return ::open(temp.c_str(), flags, 0644);
}

}  // namespace

bool SettingsFile::read(const std::string& path, Values& values) {
    values.clear();
    std::string text;
    std::string problem;
    bool missing = false;
    if (!readBounded(path, text, missing, problem)) {
        if (!missing) {
            Log::warn(Log::defaultTag(), "settings file %s is %s; starting empty", path.c_str(),
                      problem.c_str());
        }
        // A missing file is the normal first start: true, with no log line.
        return missing;
    }
    Values read;
    if (!parse(text, read, problem)) {
        Log::warn(Log::defaultTag(), "settings file %s is %s; starting empty", path.c_str(),
                  problem.c_str());
        return false;
    }
    values = std::move(read);
    return true;
}

bool SettingsFile::parse(const std::string& text, Values& values, std::string& problem) {
    values.clear();
    if (text.size() > kMaxBytes) {
        problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    FlatObjectReader reader(values);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text, &reader);
    } catch (const std::exception&) {
        parsed = false;
    }
    // A lone number or an array is valid JSON but no settings object, so it also counts as
    // corrupt. The map is cleared because entries read before the failure may already be in it.
    if (!parsed || !reader.topIsObject()) {
        problem = reader.tooDeep() ? "nested too deeply" : "corrupt";
        values.clear();
        return false;
    }
    return true;
}

bool SettingsFile::write(const std::string& path, const Values& values) {
    std::string data;
    std::string problem;
    if (!serialise(values, data, problem)) {
        Log::error(Log::defaultTag(), "cannot write settings %s: %s; the old file is kept",
                   path.c_str(), problem.c_str());
        return false;
    }
    std::string temp = temporaryPath(path);
    int fd = createTemporary(temp);
    if (fd < 0) {
        Log::error(Log::defaultTag(), "cannot write settings %s: %s", temp.c_str(),
                   std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the real name
    // on an incomplete file.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved now, because close and unlink may change errno before it is logged.
    int err = errno;
    // close stands first so that the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        if (ok) {
            err = errno;
        }
        Log::error(Log::defaultTag(), "cannot write settings %s: %s", path.c_str(),
                   std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

void SettingsFile::removeStaleTemporary(const std::string& path) {
    std::string temp = temporaryPath(path);
    struct stat st {};
    // lstat looks at a link itself and not at its target. A directory of that name is left alone.
    if (::lstat(temp.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return;
    }
    if (::unlink(temp.c_str()) == 0) {
        // A save was cut short (the program stopped mid-write): the old file
        // was kept, the partial one goes.
        Log::info(Log::defaultTag(), "removed a leftover temporary settings file %s", temp.c_str());
    }
}

}  // namespace engine
