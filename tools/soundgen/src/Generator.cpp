/*
 * Turns the recipes of the catalogue into finished Ogg files: each sound is made, mastered to the
 * loudness of its role, encoded, decoded again for checking and then written. run() spreads the
 * recipes over several threads that draw from one shared counter, while the calling thread first
 * synthesises the speech and then joins the work. Recipes that need speech wait for it on a shared
 * future. A recipe that throws a standard exception is noted and the others go on, but a single
 * failure makes the run return 1 without review or stamp.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "codec/OggReader.h"
#include "codec/OggWriter.h"
#include "dsp/Loudness.h"
#include "dsp/Mastering.h"
#include "report/ContactSheet.h"
#include "report/ReviewTable.h"

namespace soundgen {

namespace fs = std::filesystem;

namespace {

// Levels by role, a step of about 2 dB between neighbours; music sits 4 dB
// under the voices so that they carry over it. No decoded sample may pass
// -1 dBFS.
constexpr double kMasterCeilingDb = -1.5;
constexpr double kDecodedCeilingDb = -1.0;
constexpr float kQuality = 0.4f;
constexpr std::size_t kMaxTotalBytes = 10u * 1024u * 1024u;

// An explicit role wins; otherwise the kind picks one, so a ByKind recipe of kind Loop is levelled
// as Music and the result is never ByKind.
SoundRole roleOf(const SoundRecipe& recipe) {
    if (recipe.role != SoundRole::ByKind)
        return recipe.role;
    switch (recipe.kind) {
        case SoundKind::Effect:
            return SoundRole::Tool;
        case SoundKind::Voice:
            return SoundRole::Voice;
        case SoundKind::Music:
        case SoundKind::Loop:
            return SoundRole::Music;
    }
    return SoundRole::Tool;
}

double targetLufs(const SoundRecipe& recipe) {
    switch (roleOf(recipe)) {
        case SoundRole::Button:
            return -21.0;
        case SoundRole::Cure:
            return -15.0;
        case SoundRole::Fanfare:
            return -13.0;
        case SoundRole::Voice:
            return -16.0;
        case SoundRole::Music:
            return -20.0;
        case SoundRole::ByKind:
        case SoundRole::Tool:
            break;
    }
    return -17.5;
}

// A sound that ends by itself fades out over its last 0.3 s (its second
// half when shorter), so that it never stops on a loud sample.
double fadeOutSeconds(const Buffer& b) {
    return std::clamp(0.5 * b.seconds(), 0.03, 0.3);
}

// How much a limiter may take off the loudest peaks before the whole file
// is turned down instead: plenty for clicks, little for music.
double maxLimitDb(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect:
            return 6.0;
        case SoundKind::Voice:
            return 4.0;
        case SoundKind::Music:
            return 3.0;
        case SoundKind::Loop:
            return 2.0;
    }
    return 0.0;
}

// Trimming comes before the fades, or the fades would act on samples that are cut off afterwards.
// Normalising comes last so that it works on the sound in its final shape.
void master(Buffer& b, const SoundRecipe& recipe) {
    Mastering::removeDc(b);
    switch (recipe.kind) {
        case SoundKind::Effect:
        case SoundKind::Voice: {
            Mastering::trimLeadingSilence(b);
            // Leading silence is already gone, so the exact length counts from the start of the
            // sound itself.
            if (recipe.exactSeconds > 0.0) {
                b.resizeSeconds(recipe.exactSeconds);
                Mastering::fadeOut(b, 0.05);
            } else {
                Mastering::trimTrailingSilence(b);
                Mastering::fadeOut(b, fadeOutSeconds(b));
            }
            Mastering::fadeIn(b, 0.001);
            break;
        }
        case SoundKind::Music:
            Mastering::trimTrailingSilence(b, -60.0, 0.05);
            Mastering::fadeOut(b, 0.1);  // recipes shape their own endings
            break;
        case SoundKind::Loop:
            break;  // already cut to an exact, seamless length
    }
    const double limitDb = roleOf(recipe) == SoundRole::Fanfare ? 6.0 : maxLimitDb(recipe.kind);
    Mastering::normalise(b, targetLufs(recipe), kMasterCeilingDb, limitDb);
}

std::uint32_t serialFor(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: a stable stream serial per file
    // The character is taken as unsigned because a negative value would flip the upper bits of h
    // and make the serial depend on the platform's char.
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

// Encodes; if the codec's ringing pushed a decoded peak over the ceiling,
// turns the file down a little and encodes again.
std::vector<unsigned char> encodeUnderCeiling(Buffer& b, const std::string& name, Buffer& decoded) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::vector<unsigned char> bytes = OggWriter::encode(b, kQuality, serialFor(name), name);
        decoded = OggReader::decode(bytes);
        const double peak = Loudness::peakDb(decoded);
        if (peak < kDecodedCeilingDb)
            return bytes;
        // Aims 0.15 dB below the ceiling: a decoded peak of -0.6 dB gives -1.0 - 0.15 + 0.6 =
        // -0.55 dB, a factor of about 0.94. The scaling stays in b, so it adds up over the
        // attempts.
        b.scale(float(std::pow(10.0, (kDecodedCeilingDb - 0.15 - peak) / 20.0)));
    }
    throw std::runtime_error(name + ": peaks stay above -1 dBFS after encoding");
}

}  // namespace

ReviewEntry Generator::build(const SoundRecipe& recipe, const SpeechBank& speech) const {
    Buffer b = recipe.make(speech);
    if (b.frames() == 0)
        throw std::runtime_error(recipe.name + ": the recipe made no sound");
    master(b, recipe);
    Buffer decoded;
    const std::vector<unsigned char> bytes = encodeUnderCeiling(b, recipe.name, decoded);
    // A lost or added frame would break the seam of a loop and the length of an exactly timed
    // sound.
    if (decoded.frames() != b.frames()) {
        throw std::runtime_error(recipe.name + ": decoded length differs from the encoded one");
    }
    writeFile(options_.outRoot + "/" + recipe.dir + "/" + recipe.name, bytes);
    ReviewEntry e{recipe.name, recipe.dir, recipe.kind, bytes.size(), {}};
    e.figures =
        Analysis::measure(decoded, recipe.kind == SoundKind::Voice, recipe.kind == SoundKind::Loop);
    return e;
}

void Generator::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary file lies in the same directory, so the rename needs no copying; the inner
    // block closes the stream first.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temporary);
    }
    fs::rename(temporary, path);  // never leave a half-written file under the real name
}

void Generator::writeReview(const std::vector<ReviewEntry>& entries, double seconds) const {
    if (options_.reviewDir.empty())
        return;
    fs::create_directories(options_.reviewDir);
    const std::string base = options_.reviewDir + "/sounds";
    ReviewTable::write(base + ".md", base + ".tsv", entries, seconds);
    ContactSheet::write(base + ".png", entries);
}

int Generator::run() {
    const auto started = std::chrono::steady_clock::now();
    Catalog catalog = Catalog::everything();
    if (!options_.only.empty())
        catalog.keepOnly(options_.only);
    const std::vector<SoundRecipe>& recipes = catalog.recipes();

    // Sounds without speech first (longest first), so the workers are busy
    // while this thread runs espeak-ng.
    std::vector<std::size_t> order(recipes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Ranks are 0 for loops and music, 1 for other sounds, and 10 more when speech is needed, so
    // all speech recipes come last. Within a rank the stable sort keeps catalogue order.
    auto rank = [&](std::size_t i) {
        const SoundRecipe& s = recipes[i];
        return (s.needsSpeech ? 10 : 0) +
               (s.kind == SoundKind::Loop || s.kind == SoundKind::Music ? 0 : 1);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });

    // Sized in advance and indexed by recipe, so the threads write to different elements without a
    // lock and the review keeps catalogue order whichever sound is done first.
    std::vector<ReviewEntry> entries(recipes.size());
    std::vector<std::string> failures;
    std::mutex failuresLock;
    std::atomic<std::size_t> next{0};
    std::promise<void> spoken;
    std::shared_future<void> speechReady = spoken.get_future().share();
    SpeechBank& speech = catalog.speech();

    auto work = [&] {
        for (std::size_t k = next++; k < order.size(); k = next++) {
            const SoundRecipe& recipe = recipes[order[k]];
            try {
                // Blocks until the bank is filled, and rethrows if the synthesis failed, so each
                // speech recipe then reports that error. A recipe that reads the bank without
                // setting needsSpeech would race with the synthesis.
                if (recipe.needsSpeech)
                    speechReady.get();
                entries[order[k]] = build(recipe, speech);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failuresLock);
                failures.push_back(recipe.name + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread counts as one job: jobs = 4 starts three workers, and 1 or less starts
    // none.
    for (int i = 1; i < std::max(1, options_.jobs); ++i)
        workers.emplace_back(work);
    try {
        speech.synthesiseAll();
        spoken.set_value();
    } catch (...) {
        // The promise must be settled on this path too, and before work() below; otherwise the
        // workers and this thread would wait for the speech forever.
        spoken.set_exception(std::current_exception());
    }
    work();
    for (std::thread& t : workers)
        t.join();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::size_t total = 0;
    for (const ReviewEntry& e : entries)
        total += e.bytes;
    if (options_.only.empty() && total > kMaxTotalBytes) {
        failures.push_back("the sound set is " + std::to_string(total) + " bytes, over 10 MB");
    }
    for (const std::string& f : failures)
        std::fprintf(stderr, "soundgen: %s\n", f.c_str());
    if (!failures.empty())
        return 1;

    writeReview(entries, seconds);
    std::printf("soundgen: %zu files, %.2f MB, %.1f s\n", entries.size(),
                double(total) / (1024.0 * 1024.0), seconds);
    // A run limited to some files writes a review of just those but leaves the stamp alone, since
    // the set as a whole was not rebuilt.
    if (!options_.stamp.empty() && options_.only.empty())
        std::ofstream(options_.stamp) << seconds << "\n";
    return 0;
}

}  // namespace soundgen
