#pragma once

namespace soundgen {

// Amplitude envelope of one sound event, as a function of time since its start.
class Envelope {
  public:
    // Attack to full level, decay towards `sustain`, held while the note is
    // held, then released. Times in seconds, sustain 0..1.
    static Envelope adsr(double attack, double decay, double sustain, double release);
    // A struck or plucked sound: linear attack, then an exponential decay
    // that falls by 60 dB over `decay` seconds.
    static Envelope perc(double attack, double decay);

    // Level at `t` seconds for a note held for `held` seconds.
    double level(double t, double held) const;
    // How long the event sounds in total for a note held for `held` seconds.
    double length(double held) const;

  private:
    bool percussive_ = false;
    double attack_ = 0.005;
    double decay_ = 0.1;
    double sustain_ = 1.0;
    double release_ = 0.05;

    double heldLevel(double t) const;
};

}  // namespace soundgen
