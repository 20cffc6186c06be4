// artgen: draws the game's pictures from SVG templates.
//
//   artgen --manifest M --svg DIR --palettes DIR --out ROOT [--cache FILE] [-j N]
//          [--force] [--verbose]
//   artgen --check ROOT --manifest M
//   artgen --sheets ROOT OUTDIR --manifest M
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Builder.h"
#include "Checker.h"
#include "ContactSheet.h"
#include "EdgeChecker.h"
#include "Manifest.h"

namespace {

// What the command line asked for. The roots also choose the mode: main checks when checkRoot is
// set, makes sheets when sheetsRoot is set, and builds otherwise.
struct Args {
    artgen::BuildOptions build;
    std::string checkRoot;
    std::string sheetsRoot;
    std::string sheetsOut;
    bool ok = true;
};

Args parse(int argc, char** argv) {
    Args args;
    std::vector<std::string> a(argv + 1, argv + argc);
    // Returns the argument after option i and moves i onto it, so the loop's own step then passes
    // it. For "--out pics" at 0, i becomes 1 and the loop goes on at 2. The next word is taken
    // whatever it looks like, even if it starts with dashes. With no word left it clears ok, which
    // ends the loop.
    auto value = [&](std::size_t& i) -> std::string {
        if (i + 1 >= a.size()) {
            std::cerr << "artgen: " << a[i] << " needs a value\n";
            args.ok = false;
            return "";
        }
        return a[++i];
    };
    for (std::size_t i = 0; i < a.size() && args.ok; ++i) {
        const std::string& opt = a[i];
        if (opt == "--manifest")
            args.build.manifest = value(i);
        else if (opt == "--svg")
            args.build.svgRoot = value(i);
        else if (opt == "--palettes")
            args.build.paletteRoot = value(i);
        else if (opt == "--out")
            args.build.outRoot = value(i);
        else if (opt == "--cache")
            args.build.cachePath = value(i);
        else if (opt == "-j")
            args.build.jobs = static_cast<unsigned>(std::atoi(value(i).c_str()));
        else if (opt == "--force")
            args.build.force = true;
        else if (opt == "--verbose")
            args.build.verbose = true;
        else if (opt == "--check")
            args.checkRoot = value(i);
        else if (opt == "--sheets") {
            // Each call moves i on by one, so these two lines must stay in this order: root first,
            // then output folder.
            args.sheetsRoot = value(i);
            args.sheetsOut = value(i);
        } else {
            std::cerr << "artgen: unknown option " << opt << '\n';
            args.ok = false;
        }
    }
    return args;
}

// Returns the exit code: 1 when the manifest does not load or any problem is found, 0 otherwise.
// Problems go to the error stream and the summary to standard output.
int check(const std::string& manifestPath, const std::string& root) {
    artgen::Manifest manifest;
    std::string error;
    if (!manifest.load(manifestPath, error)) {
        std::cerr << "artgen: " << error << '\n';
        return 1;
    }
    auto problems = artgen::Checker::problems(manifest, root);
    // The edge check runs whatever the first check found, so one run reports both lists and the
    // count below covers them together.
    for (auto& cut : artgen::EdgeChecker::problems(manifest, root)) {
        problems.push_back(std::move(cut));
    }
    for (const auto& problem : problems) {
        std::cerr << problem << '\n';
    }
    std::cout << "artgen --check: " << manifest.entries().size() << " pictures, " << problems.size()
              << " problems in " << root << '\n';
    return problems.empty() ? 0 : 1;
}

int sheets(const std::string& manifestPath, const std::string& root, const std::string& out) {
    artgen::Manifest manifest;
    std::string error;
    if (!manifest.load(manifestPath, error)) {
        std::cerr << "artgen: " << error << '\n';
        return 1;
    }
    return artgen::ContactSheet::writeAll(manifest, root, out);
}

}  // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    // Every mode needs a manifest, so it is tested before the mode is chosen. Usage mistakes exit
    // with 2, which sets them apart from the 1 of a failed check.
    if (!args.ok || args.build.manifest.empty()) {
        std::cerr << "usage: artgen --manifest M (--svg D --palettes D --out ROOT | --check ROOT "
                     "| --sheets ROOT OUTDIR)\n";
        return 2;
    }
    // When both are given, --check wins over --sheets, and either one wins over building.
    if (!args.checkRoot.empty()) {
        return check(args.build.manifest, args.checkRoot);
    }
    if (!args.sheetsRoot.empty()) {
        return sheets(args.build.manifest, args.sheetsRoot, args.sheetsOut);
    }
    // Only a build needs these three, so the test comes after the other modes have returned.
    if (args.build.svgRoot.empty() || args.build.paletteRoot.empty() ||
        args.build.outRoot.empty()) {
        std::cerr << "artgen: building needs --svg, --palettes and --out\n";
        return 2;
    }
    return artgen::Builder(args.build).run();
}
