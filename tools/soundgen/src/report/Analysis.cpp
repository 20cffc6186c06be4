/*
 * Measures a decoded sound and reduces it to the numbers and small pictures a reviewer reads.
 * measure drives the rest: level, loudness and onset use the buffer with its channels intact,
 * while pitch, brightness, spectrogram and waveform share a single mono mixdown. Pitch and seam
 * are computed only when the caller's flags ask for them, and otherwise keep their zero defaults.
 * Both spectral measures use the same in-place transform and 1024-point Hann window, and nothing
 * is kept between calls.
 */
#include "report/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "dsp/Loudness.h"

namespace soundgen {

namespace {

// Unscaled radix-2 transform that overwrites its input. The length must be a power of two, because
// both stages depend on halving it evenly.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal reordering: j is i with its bits mirrored, so the carry runs from the top bit
    // down. With n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair is exchanged once; swapping again at the mirrored index would undo it.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wn = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, wn *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

double Analysis::onsetMs(const Buffer& b, double belowPeakDb) {
    // 40 dB down is a factor of 0.01, so a peak of 0.5 gives a threshold of 0.005.
    const float threshold = b.peak() * float(std::pow(10.0, -belowPeakDb / 20.0));
    for (std::size_t i = 0; i < b.frames(); ++i) {
        for (int c = 0; c < b.channels(); ++c) {
            if (std::fabs(b.channel(c)[i]) >= threshold)
                return 1000.0 * double(i) / b.rate();
        }
    }
    return 1000.0 * b.seconds();
}

// Autocorrelation over half-overlapping 40 ms frames: the lag at which a frame best matches itself
// is its period. Taking the median keeps a few misjudged frames from moving the result.
double Analysis::medianPitchHz(const Samples& s, int rate) {
    const std::size_t frame = std::size_t(0.04 * rate);
    // These lags limit the search to roughly 70 to 900 Hz; at 22,050 Hz they run from 24 to 314
    // samples.
    const std::size_t minLag = std::size_t(rate / 900), maxLag = std::size_t(rate / 70);
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    // Frames whose RMS is under a tenth of the peak are skipped as too quiet to judge.
    const double quiet = double(frame) * std::pow(peak * 0.1, 2.0);
    std::vector<double> squares(s.size() + 1, 0.0);  // running energy
    for (std::size_t i = 0; i < s.size(); ++i)
        squares[i + 1] = squares[i] + double(s[i]) * s[i];
    // A difference of prefix sums, so the energy at each lag costs one subtraction. The range must
    // end within s, which the frame loop's condition ensures.
    auto energy = [&](std::size_t from, std::size_t n) {
        return squares[from + n] - squares[from];
    };
    std::vector<double> pitches;
    for (std::size_t start = 0; start + frame + maxLag < s.size(); start += frame / 2) {
        const double e0 = energy(start, frame);
        if (e0 < quiet)
            continue;
        double best = 0.0;
        std::size_t bestLag = 0;
        for (std::size_t lag = minLag; lag < maxLag; ++lag) {
            double c = 0.0;
            for (std::size_t i = 0; i < frame; ++i)
                c += double(s[start + i]) * s[start + i + lag];
            // Dividing by both energies makes the match independent of level, with 1 as a perfect
            // fit; the small term prevents division by zero.
            c /= std::sqrt(e0 * energy(start + lag, frame) + 1e-12);
            if (c > best)
                best = c, bestLag = lag;
        }
        // Weak matches count as unvoiced. At 22,050 Hz a best lag of 147 gives 150 Hz.
        if (best > 0.7 && bestLag > 0)
            pitches.push_back(double(rate) / double(bestLag));
    }
    if (pitches.empty())
        return 0.0;
    // Partial sorting is enough to place the middle value; for an even count this is the upper of
    // the two, so 100 and 200 give 200.
    std::nth_element(pitches.begin(), pitches.begin() + long(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

// Sums over all windows before dividing, so loud passages weigh more than quiet ones. Input
// shorter than one window gives 0.
double Analysis::spectralCentroidHz(const Samples& s, int rate) {
    const std::size_t n = 1024;
    double weighted = 0.0, total = 0.0;
    std::vector<std::complex<double>> bins(n);
    for (std::size_t start = 0; start + n <= s.size(); start += n / 2) {
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(n));
            bins[i] = s[start + i] * hann;
        }
        fft(bins);
        // Bin 0 is the constant offset, and the upper half mirrors the lower for real input, so
        // both are left out.
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double m = std::norm(bins[k]);
            weighted += m * double(k) * rate / double(n);
            total += m;
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

double Analysis::seamRatio(const Buffer& b) {
    // The step across the loop point against the largest step among the 64
    // samples on either side (floor -60 dBFS): about 1 for a seamless loop.
    constexpr std::size_t kContext = 64;
    double worst = 0.0;
    for (int ch = 0; ch < b.channels(); ++ch) {
        const Samples& c = b.channel(ch);
        // Below 128 samples the two contexts would overlap, so no ratio is given.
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

std::vector<float> Analysis::spectrogram(const Samples& s, int rate, int columns) {
    const std::size_t n = 1024;
    const int bands = Figures::kSpectrumBands;
    std::vector<float> out(std::size_t(columns * bands), -120.0f);
    std::vector<std::complex<double>> bins(n);
    float loudest = -120.0f;
    for (int col = 0; col < columns; ++col) {
        const std::size_t centre = std::size_t(double(col) + 0.5) * s.size() / std::size_t(columns);
        for (std::size_t i = 0; i < n; ++i) {
            const long at = long(centre) + long(i) - long(n / 2);
            // Positions outside the sound read as silence, so the edges and very short sounds
            // still fill a window.
            const double v = at >= 0 && at < long(s.size()) ? s[std::size_t(at)] : 0.0;
            bins[i] = v * (0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(n)));
        }
        fft(bins);
        for (int band = 0; band < bands; ++band) {
            const double lo = 60.0 * std::pow(11000.0 / 60.0, double(band) / bands);
            const double hi = 60.0 * std::pow(11000.0 / 60.0, double(band + 1) / bands);
            double power = 0.0;
            // Both ends are inclusive, so a low band narrower than one bin still reads a bin. At
            // 44,100 Hz bands 0 and 1 both read bin 1.
            const std::size_t k0 = std::size_t(lo * n / rate), k1 = std::size_t(hi * n / rate);
            for (std::size_t k = k0; k <= std::min(k1, n / 2 - 1); ++k)
                power += std::norm(bins[k]);
            const float db = float(10.0 * std::log10(power + 1e-12));
            out[std::size_t(col * bands + band)] = db;
            loudest = std::max(loudest, db);
        }
    }
    for (float& v : out)
        v -= loudest;
    return out;
}

Figures Analysis::measure(const Buffer& decoded, bool voiced, bool looped, int columns) {
    Figures f;
    f.seconds = decoded.seconds();
    f.peakDb = Loudness::peakDb(decoded);
    f.lufs = Loudness::integratedLufs(decoded);
    f.onsetMs = onsetMs(decoded);
    const Samples mono = decoded.mixdown();
    if (voiced)
        f.pitchHz = medianPitchHz(mono, decoded.rate());
    f.centroidHz = spectralCentroidHz(mono, decoded.rate());
    if (looped)
        f.seamRatio = seamRatio(decoded);
    f.spectrum = spectrogram(mono, decoded.rate(), columns);
    // Starting from zero keeps every minimum at or below the midline and every maximum at or above
    // it.
    f.waveMin.assign(std::size_t(columns), 0.0f);
    f.waveMax.assign(std::size_t(columns), 0.0f);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Multiplying first spreads the samples evenly: with 480 samples and 240 columns, samples
        // 0 and 1 share column 0.
        const std::size_t col = i * std::size_t(columns) / mono.size();
        f.waveMin[col] = std::min(f.waveMin[col], mono[i]);
        f.waveMax[col] = std::max(f.waveMax[col], mono[i]);
    }
    return f;
}

}  // namespace soundgen
