#include "DecodedSound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

double DecodedSound::seconds() const {
    return rate > 0 && !samples.empty() ? double(samples[0].size()) / rate : 0.0;
}

float DecodedSound::peak() const {
    float p = 0.0f;
    for (const auto& c : samples)
        for (float v : c)
            p = std::max(p, std::fabs(v));
    return p;
}

double DecodedSound::onsetMs() const {
    const float threshold = peak() * 0.01f;
    const std::size_t n = samples.empty() ? 0 : samples[0].size();
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& c : samples) {
            if (std::fabs(c[i]) >= threshold)
                return 1000.0 * double(i) / rate;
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
    for (const auto& c : samples) {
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
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        d.error = "not an Ogg Vorbis file";
        return d;
    }
    const vorbis_info* info = ov_info(&file, -1);
    d.rate = int(info->rate);
    d.channels = info->channels;
    d.samples.assign(std::size_t(d.channels), {});
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            d.error = "corrupt audio data";
            break;
        }
        for (int c = 0; c < d.channels; ++c)
            d.samples[c].insert(d.samples[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&file);
    return d;
}
