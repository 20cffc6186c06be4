#include "DecodedSound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "codec/OggReader.h"

double DecodedSound::onsetMs() const {
    const float threshold = peak() * 0.01f;
    const std::size_t n = sound.frames();
    for (std::size_t i = 0; i < n; ++i) {
        for (int channel = 0; channel < channels(); ++channel) {
            const soundgen::Samples& c = sound.channel(channel);
            if (std::fabs(c[i]) >= threshold)
                return 1000.0 * double(i) / rate();
        }
    }
    return 1000.0 * seconds();
}

double DecodedSound::seamRatio() const {
    // The step across the loop point against the largest step among the 64
    // samples on either side of it (with a floor at -60 dBFS, so that a
    // seam in near-silence does not count): continuous sound keeps this
    // near 1, a click stands out far above it.
    constexpr std::size_t kContext = 64;
    double worst = 0.0;
    for (int channel = 0; channel < channels(); ++channel) {
        const soundgen::Samples& c = sound.channel(channel);
        if (c.size() < 2 * kContext)
            return 0.0;
        double local = 1e-3;
        for (std::size_t i = 1; i < kContext; ++i) {
            local = std::max(local, double(std::fabs(c[i] - c[i - 1])));
            local = std::max(local, double(std::fabs(c[c.size() - i] - c[c.size() - i - 1])));
        }
        worst = std::max(worst, double(std::fabs(c.front() - c.back())) / local);
    }
    return worst;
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
    try {
        d.sound = soundgen::OggReader::decode(bytes);
    } catch (const std::runtime_error& e) {
        d.error = e.what();
    }
    return d;
}
