/*
 * Turns the manifest's entries into picture files, redrawing only what changed. A run loads the
 * manifest and its palettes, rejects name clashes, deletes pictures that were dropped from the
 * manifest, and then lets several threads expand and render one entry at a time. The threads only
 * read the palettes and the cache; each leaves its outcome in a result slot of its own. After they
 * are joined, the main thread alone updates and saves the cache, prints the totals and looks for
 * duplicates in the output tree.
 */
#include "Builder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "Checker.h"
#include "PatientPalette.h"
#include "Rasterizer.h"
#include "TemplateExpander.h"
#include "TextUtil.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Bump when the generator's drawing changes, so every picture is redrawn.
constexpr const char* kGeneratorVersion = "artgen-1";

// The order here becomes the order of the lookup chain. For example, palette=a,b with set=3 gives
// a, b, patient3, common; empty names, as in "a,,b", are skipped.
std::vector<std::string> paletteNames(const ManifestEntry& entry) {
    std::vector<std::string> names;
    if (auto it = entry.params.find("palette"); it != entry.params.end()) {
        std::stringstream list(it->second);
        std::string name;
        while (std::getline(list, name, ',')) {
            if (!name.empty())
                names.push_back(name);
        }
    }
    if (auto it = entry.params.find("set"); it != entry.params.end()) {
        names.push_back("patient" + it->second);
    }
    names.push_back("common");
    return names;
}

}  // namespace

bool Builder::loadPalettes(const Manifest& manifest, std::string& error) {
    // A set, because many entries share palettes and each file should be loaded once.
    std::set<std::string> wanted;
    for (const auto& entry : manifest.entries()) {
        for (const auto& name : paletteNames(entry)) {
            wanted.insert(name);
        }
    }
    for (const auto& name : wanted) {
        auto palette = std::make_unique<Palette>();
        if (!palette->load(options_.paletteRoot + "/" + name + ".txt", error)) {
            return false;
        }
        // A result of 0 means the palette belongs to no picture set and is used just as loaded.
        const int set = PatientPalette::pictureSetOf(name);
        if (set != 0 && !PatientPalette::addTo(*palette, set, error)) {
            return false;
        }
        palettes_[name] = std::move(palette);
    }
    return true;
}

// Gives null for a name that was not loaded. chainFor does not run into this, since loadPalettes
// has gone through the same paletteNames for the whole manifest.
const Palette* Builder::palette(const std::string& name) const {
    const auto it = palettes_.find(name);
    return it == palettes_.end() ? nullptr : it->second.get();
}

// The chain's first pointer refers to the caller's params, so that object has to outlive every use
// of the chain. The others point into palettes_, which must not change meanwhile.
std::vector<const Palette*> Builder::chainFor(const ManifestEntry& entry, Palette& params) const {
    for (const auto& [key, value] : entry.params) {
        params.set(key, value);
    }
    params.set("output", entry.output);
    // The file name without folder and extension: "ui/door.png" gives "door".
    params.set("name", fs::path(entry.output).stem().string());
    std::vector<const Palette*> chain{&params};
    for (const auto& name : paletteNames(entry)) {
        chain.push_back(palette(name));
    }
    return chain;
}

// Runs on several threads at once, so it changes no member and reports through its Result. An
// empty error with drawn false means the existing picture was kept.
Builder::Result Builder::buildOne(const ManifestEntry& entry) const {
    Result result;
    const std::string where = options_.manifest + ":" + std::to_string(entry.line) + ": " +
                              entry.output + " (" + entry.source + "): ";
    const std::string sourcePath = options_.svgRoot + "/" + entry.source;
    std::string text;
    if (!readFile(sourcePath, text)) {
        result.error = where + "cannot read the source svg";
        return result;
    }
    Palette params;
    TemplateExpander expander(options_.svgRoot, chainFor(entry, params));
    std::string svg;
    std::string error;
    if (!expander.expand(text, svg, error)) {
        result.error = where + error;
        return result;
    }
    // Hashing the expanded text rather than the source file lets a changed template, colour or
    // parameter show up too, but only where it alters this picture.
    result.hash = hex64(fnv1a(std::string(kGeneratorVersion) + '\n' + svg));
    const std::string outPath = options_.outRoot + "/" + entry.output;
    // The hash alone is not enough: the picture may have been deleted since the cache was saved.
    if (!options_.force && cache_.upToDate(entry.output, result.hash) && fs::exists(outPath)) {
        return result;
    }
    if (!Rasterizer::render(svg, sourcePath, outPath, error)) {
        result.error = where + error;
        return result;
    }
    result.drawn = true;
    return result;
}

void Builder::removeDropped(const Manifest& manifest) {
    std::set<std::string> listed;
    for (const auto& entry : manifest.entries()) {
        listed.insert(entry.output);
    }
    // Collected first, because forget erases from the very map the loop is walking. Only outputs
    // known to the cache are deleted, so other files in the output folder stay.
    std::vector<std::string> dropped;
    for (const auto& [output, hash] : cache_.hashes()) {
        if (!listed.count(output))
            dropped.push_back(output);
    }
    for (const auto& output : dropped) {
        std::error_code ec;
        fs::remove(options_.outRoot + "/" + output, ec);
        cache_.forget(output);
    }
}

unsigned Builder::jobCount(std::size_t work) const {
    unsigned jobs = options_.jobs;
    if (jobs == 0) {
        // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1
        // and caps large machines at 4.
        jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    }
    // No more threads than pictures, but at least one: 2 pictures with 8 jobs give 2 threads, and
    // 0 pictures give 1.
    return static_cast<unsigned>(std::clamp<std::size_t>(work, 1, jobs));
}

int Builder::run() {
    const auto start = std::chrono::steady_clock::now();
    Manifest manifest;
    std::string error;
    if (!manifest.load(options_.manifest, error) || !loadPalettes(manifest, error)) {
        std::cerr << "artgen: " << error << '\n';
        return 1;
    }
    if (options_.cachePath.empty()) {
        // One level above the output folder, so "out/pics" puts the cache in "out".
        options_.cachePath = options_.outRoot + "/../artgen.cache";
    }
    // Checked before anything is deleted or drawn, as two entries with one output would have two
    // threads writing the same file. The second check runs only if the first finds nothing.
    if (reportAll(Checker::duplicateNames(manifest)) ||
        reportAll(PatientPalette::shadowingLines(manifest))) {
        return 1;
    }
    cache_.load(options_.cachePath);
    removeDropped(manifest);

    const auto& entries = manifest.entries();
    // Sized up front, so that threads can fill separate elements without a lock or a reallocation.
    std::vector<Result> results(entries.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread, and a slow picture holds up
        // only the thread drawing it.
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            results[i] = buildOne(entries[i]);
        }
    };
    std::vector<std::thread> threads;
    const unsigned jobs = jobCount(entries.size());
    for (unsigned t = 0; t < jobs; ++t) {
        threads.emplace_back(worker);
    }
    for (auto& thread : threads) {
        thread.join();
    }

    int failed = 0;
    int drawn = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!results[i].error.empty()) {
            std::cerr << "artgen: " << results[i].error << '\n';
            // Forgetting the old hash makes the next run try again, even if the source goes back
            // to the text that was last drawn.
            cache_.forget(entries[i].output);
            ++failed;
            continue;
        }
        // Recorded for kept pictures as well, whose hash is the same as before.
        cache_.record(entries[i].output, results[i].hash);
        if (results[i].drawn) {
            ++drawn;
            if (options_.verbose)
                std::cout << "drew " << entries[i].output << '\n';
        }
    }
    // Not counted as a failure: the pictures are there, and a stale cache costs at most some
    // redrawing.
    if (!cache_.save(options_.cachePath)) {
        std::cerr << "artgen: cannot write " << options_.cachePath << '\n';
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::cout << "artgen: " << entries.size() << " pictures, " << drawn << " drawn, " << failed
              << " failed, " << jobs << " threads, " << ms << " ms\n";
    // A picture left from elsewhere with the name of one drawn here would
    // hide it (or be hidden) at run time.
    const bool twice = reportAll(Checker::duplicatesInTree(options_.outRoot));
    return failed || twice ? 1 : 0;
}

// Returns true if there was something to report, so callers can use it directly as a stop
// condition.
bool Builder::reportAll(const std::vector<std::string>& problems) {
    for (const auto& problem : problems) {
        std::cerr << "artgen: " << problem << '\n';
    }
    return !problems.empty();
}

}  // namespace artgen
