/*
 * Reads a whole sound file into memory, decodes it with the generator's reader, and passes the
 * measuring on to the generator's analysis.
 */
#include "DecodedSound.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "codec/OggReader.h"
#include "report/Analysis.h"

// The generator's own measures, so that the tests and its review report agree.
double DecodedSound::onsetMs() const {
    return soundgen::Analysis::onsetMs(sound);
}

double DecodedSound::seamRatio() const {
    return soundgen::Analysis::seamRatio(sound);
}

DecodedSound DecodedSound::read(const std::string& path) {
    DecodedSound d;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        d.error = "cannot open the file";
        return d;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // A decoding failure becomes text in `error` and leaves `sound` as constructed, so callers
    // check `error` before measuring. Other exception types pass through to the caller.
    try {
        d.sound = soundgen::OggReader::decode(bytes);
    } catch (const std::runtime_error& e) {
        d.error = e.what();
    }
    return d;
}
