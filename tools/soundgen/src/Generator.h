#pragma once

#include <string>
#include <vector>

#include "Catalog.h"
#include "report/ReviewEntry.h"

namespace soundgen {

struct GeneratorOptions {
    std::string outRoot;    // resource root; files go to audio, audio/se, audio/bgm
    std::string reviewDir;  // review table and contact sheet (empty: none)
    std::string stamp;      // touched after a complete, successful run
    int jobs = 4;
    std::vector<std::string> only;  // just these files (empty: all)
};

// Runs every recipe, masters and encodes the result, checks it by decoding
// it again and writes the file, the review table and the contact sheet.
// Speech is synthesised on the calling thread (espeak-ng is not
// thread-safe) while worker threads already make the other sounds.
class Generator {
  public:
    explicit Generator(GeneratorOptions options) : options_(std::move(options)) {}
    int run();  // exit status: 0 when every file was written and checked

  private:
    GeneratorOptions options_;

    ReviewEntry build(const SoundRecipe& recipe, const SpeechBank& speech) const;
    void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const;
    void writeReview(const std::vector<ReviewEntry>& entries, double seconds) const;
};

}  // namespace soundgen
