#!/usr/bin/env python3
"""The game's sounds: thirteen effects and one music loop, synthesised with the standard
library only and written to resources/Sounds/ as 16-bit mono WAV files at 22.05 kHz.

One soft, bright style for the whole set: sine and bell tones, breathy filtered noise for
whooshes, everything in C major. Every effect opens and closes on a short fade so it never
clicks, and is normalised to one short-term loudness; the music sits quieter beneath them.
The music is rendered on a ring the length of the loop, so the tails of its last notes fall
on its first bars and the end joins the start without a seam.

    python3 tools/gen_audio.py [--out DIR] [--report]

The same seed gives the same files, byte for byte.
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
SEED = 20240611

# Loudness targets, in dBFS. Effects: the loudest 50 ms window's RMS; music: the whole loop's
# RMS. A peak never goes above PEAK_LIMIT.
EFFECT_TARGET_DB = -15.0
MUSIC_TARGET_DB = -24.0
PEAK_LIMIT_DB = -1.0
WINDOW_SECONDS = 0.05

FADE_IN = 0.004
FADE_OUT = 0.012

TAU = 2.0 * math.pi


def note(name):
    """The frequency of a note such as "C5" or "F#3" (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


def frames(seconds):
    return int(round(seconds * RATE))


# ---- building blocks --------------------------------------------------------------------

def silence(seconds):
    return [0.0] * frames(seconds)


def mix_into(target, source, at_seconds=0.0, gain=1.0, ring=False):
    """Adds source into target from a start time; on a ring, what runs past the end wraps."""
    start = frames(at_seconds)
    n = len(target)
    for i, value in enumerate(source):
        j = start + i
        if ring:
            j %= n
        elif j >= n:
            break
        target[j] += gain * value


def sweep(f0, f1, seconds, shape=1.0):
    """Frequencies gliding from f0 to f1 (exponentially; shape > 1 lingers near f0)."""
    n = frames(seconds)
    return [f0 * (f1 / f0) ** ((i / max(1, n - 1)) ** shape) for i in range(n)]


def oscillate(freqs, partials=((1, 1.0),), phase=0.0):
    """A tone over a list of per-sample frequencies, with harmonic partials (number, gain)."""
    out = []
    for f in freqs:
        phase += TAU * f / RATE
        out.append(sum(g * math.sin(k * phase) for k, g in partials))
    return out


def tone(freq, seconds, partials=((1, 1.0),)):
    return oscillate([freq] * frames(seconds), partials)


def envelope(samples, attack, decay_rate=0.0, release=FADE_OUT, hold=None):
    """Raised-cosine attack, exponential decay (per second) and a raised-cosine release."""
    n = len(samples)
    a = max(1, frames(attack))
    r = max(1, frames(release))
    out = []
    for i, value in enumerate(samples):
        t = i / RATE
        g = 1.0 if i >= a else 0.5 - 0.5 * math.cos(math.pi * i / a)
        if decay_rate:
            g *= math.exp(-decay_rate * max(0.0, t - (hold or 0.0)))
        left = n - 1 - i
        if left < r:
            g *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out.append(value * g)
    return out


def bell(freq, seconds, decay=6.0, brightness=0.35):
    """A soft bell: the fundamental with a few inharmonic overtones that fade faster."""
    n = frames(seconds)
    # (ratio to the fundamental, gain, how much faster it fades)
    overtones = ((1.0, 1.0, 1.0), (2.0, brightness, 1.8), (3.01, 0.25 * brightness, 2.8), (4.2, 0.12 * brightness, 4.0))
    out = [0.0] * n
    for ratio, gain, faster in overtones:
        step = TAU * freq * ratio / RATE
        for i in range(n):
            out[i] += gain * math.sin(step * i) * math.exp(-decay * faster * i / RATE)
    return envelope(out, 0.003)


class Noise:
    """Seeded white noise shaped by a two-pole state-variable filter."""

    def __init__(self, seed):
        self.random = random.Random(seed)

    def band(self, centres, q=1.2, kind="band"):
        low = band = 0.0
        out = []
        damp = 1.0 / q
        for fc in centres:
            f = 2.0 * math.sin(math.pi * min(fc, RATE * 0.24) / RATE)
            x = self.random.uniform(-1.0, 1.0)
            high = x - low - damp * band
            band += f * high
            low += f * band
            out.append({"band": band, "low": low, "high": high}[kind])
        return out


def fades(samples):
    """Every clip opens and closes on silence."""
    return envelope(samples, FADE_IN, release=FADE_OUT)


# ---- loudness ------------------------------------------------------------------------------

def db(value):
    return 20.0 * math.log10(max(value, 1e-9))


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / max(1, len(samples)))


def window_loudness(samples, window=WINDOW_SECONDS):
    """The RMS of the loudest window (the whole clip when it is shorter)."""
    w = min(len(samples), frames(window))
    total = sum(x * x for x in samples[:w])
    best = total
    for i in range(w, len(samples)):
        total += samples[i] * samples[i] - samples[i - w] * samples[i - w]
        best = max(best, total)
    return math.sqrt(max(best, 0.0) / w)


def normalise(samples, target_db, loudness):
    gain = 10.0 ** (target_db / 20.0) / loudness(samples)
    out = [x * gain for x in samples]
    peak = max(abs(x) for x in out)
    limit = 10.0 ** (PEAK_LIMIT_DB / 20.0)
    if peak > limit:
        raise ValueError("it would peak at %.1f dBFS at its target loudness; tone it down" % db(peak))
    return out


# ---- the effects ---------------------------------------------------------------------------

def spray_line(noise):
    # The line flies out: a breathy zip rising with a thin glassy tone.
    d = 0.2
    air = envelope(noise.band(sweep(900, 4200, d), q=2.5), 0.01, decay_rate=6.0)
    glide = envelope(oscillate(sweep(520, 1560, d, 0.7), ((1, 1.0), (2, 0.2))), 0.006, decay_rate=9.0)
    out = [0.6 * a + 0.5 * g for a, g in zip(air, glide)]
    return fades(out)


def reel_line(noise):
    # The hook lets go: a short falling pluck with a soft snap at its start.
    d = 0.16
    pluck = envelope(oscillate(sweep(980, 392, d, 0.6), ((1, 1.0), (3, 0.15))), 0.003, decay_rate=16.0)
    snap = envelope(noise.band(sweep(3000, 1800, d), q=3.0), 0.002, decay_rate=45.0)
    return fades([p + 0.5 * s for p, s in zip(pluck, snap)])


def common_click(noise):
    # A rounded tap, like a soft wooden key.
    d = 0.09
    body = envelope(oscillate(sweep(1320, 880, d, 0.3), ((1, 1.0), (2, 0.25))), 0.002, decay_rate=32.0)
    tap = envelope(noise.band([2600] * frames(d), q=4.0), 0.001, decay_rate=90.0)
    return fades([b + 0.25 * t for b, t in zip(body, tap)])


def cheers(noise):
    # A small fanfare: a rising arpeggio of bells over a warm chord, with a sparkle on top.
    out = silence(1.9)
    for k, (name, at) in enumerate((("C5", 0.0), ("E5", 0.11), ("G5", 0.22), ("C6", 0.33))):
        mix_into(out, bell(note(name), 1.5 - 0.1 * k, decay=3.0), at, 0.5)
    chord = [0.0] * frames(1.5)
    for name in ("C4", "E4", "G4"):
        mix_into(chord, tone(note(name), 1.5, ((1, 1.0), (2, 0.15))), 0.0, 0.22)
    mix_into(out, envelope(chord, 0.05, decay_rate=2.2), 0.33)
    shimmer = envelope(noise.band([7000] * frames(1.1), q=6.0), 0.15, decay_rate=3.5)
    mix_into(out, shimmer, 0.35, 0.2)
    for at, name in ((0.55, "E6"), (0.72, "G6"), (0.9, "C7")):
        mix_into(out, bell(note(name), 0.5, decay=9.0, brightness=0.2), at, 0.18)
    return fades(out)


def coin(noise):
    # The classic two-note chime, kept soft: B5 then E6.
    del noise
    out = silence(0.5)
    mix_into(out, bell(note("B5"), 0.1, decay=10.0), 0.0, 0.6)
    mix_into(out, bell(note("E6"), 0.42, decay=7.5), 0.075, 0.7)
    return fades(out)


def hit(noise):
    # The ball hits the boss: a round thump with a short crunch.
    d = 0.3
    thump = envelope(oscillate(sweep(190, 55, d, 0.5), ((1, 1.0), (2, 0.3))), 0.002, decay_rate=12.0)
    crunch = envelope(noise.band(sweep(1800, 500, d), q=1.0), 0.001, decay_rate=30.0)
    return fades([t + 0.45 * c for t, c in zip(thump, crunch)])


def boss_break(noise):
    # The boss breaks: a deep thump under a crash that falls away, and its pieces tinkling
    # down a bright chord (G6, E6, C6) as they scatter.
    d = 0.9
    thump = envelope(oscillate(sweep(150, 38, 0.5, 0.5), ((1, 1.0), (2, 0.25))), 0.002, decay_rate=7.0)
    crash = envelope(noise.band(sweep(3200, 450, d), q=0.9), 0.001, decay_rate=9.0)
    out = silence(d)
    mix_into(out, thump, 0.0, 1.0)
    mix_into(out, crash, 0.0, 0.55)
    for at, name in ((0.08, "G6"), (0.16, "E6"), (0.26, "C6")):
        mix_into(out, bell(note(name), 0.35, decay=11.0, brightness=0.5), at, 0.32)
    return fades(out)


def hit2(noise):
    # The ball bumps an obstacle: a lighter, higher bonk.
    d = 0.2
    bonk = envelope(oscillate(sweep(420, 230, d, 0.4), ((1, 1.0), (2, 0.35), (3, 0.1))), 0.002, decay_rate=20.0)
    knock = envelope(noise.band([1400] * frames(d), q=2.0), 0.001, decay_rate=60.0)
    return fades([b + 0.3 * k for b, k in zip(bonk, knock)])


def accelerate(noise):
    # A boost: a whoosh that rises and brightens, with a climbing fifth.
    d = 0.55
    n = frames(d)
    swell = [math.sin(math.pi * (i / n) ** 0.6) for i in range(n)]
    air = noise.band(sweep(500, 3800, d), q=1.8)
    climb = oscillate(sweep(note("G4"), note("D6"), d), ((1, 1.0), (2, 0.2)))
    out = [s * (0.55 * a + 0.35 * c) for s, a, c in zip(swell, air, climb)]
    return fades(envelope(out, 0.02, release=0.06))


def decelerate(noise):
    # Into a slow area: a sinking tone with a slow wobble, air fading away.
    d = 0.5
    freqs = [f * (1.0 + 0.03 * math.sin(TAU * 7.0 * i / RATE)) for i, f in enumerate(sweep(note("A5"), note("D4"), d, 0.8))]
    sink = envelope(oscillate(freqs, ((1, 1.0), (2, 0.25))), 0.01, decay_rate=3.0)
    air = envelope(noise.band(sweep(2500, 600, d), q=1.5), 0.02, decay_rate=5.0)
    return fades([0.6 * s + 0.3 * a for s, a in zip(sink, air)])


def throw_out(noise):
    # Release: a soft whoosh past the ear.
    d = 0.34
    n = frames(d)
    swell = [math.sin(math.pi * (i / n) ** 0.7) ** 2 for i in range(n)]
    air = noise.band(sweep(700, 2400, d, 0.8), q=1.4)
    return fades([s * a for s, a in zip(swell, air)])


def perfect_throw_out(noise):
    # A perfect release: the whoosh crowned with a bright chime (G5, D6, G6).
    out = silence(0.75)
    mix_into(out, throw_out(noise), 0.0, 0.7)
    for at, name in ((0.04, "G5"), (0.1, "D6"), (0.16, "G6")):
        mix_into(out, bell(note(name), 0.55, decay=6.5, brightness=0.3), at, 0.35)
    return fades(out)


def spin(noise):
    # One tick of the wheel: a short wooden click.
    d = 0.07
    click = envelope(tone(1250, d, ((1, 1.0), (2.7, 0.3))), 0.0015, decay_rate=40.0)
    grain = envelope(noise.band([3500] * frames(d), q=3.0), 0.001, decay_rate=120.0)
    return fades([c + 0.35 * g for c, g in zip(click, grain)])


def money_receive(noise):
    # Coins pour in: four quick chimes climbing the C major chord, a shimmer beneath.
    out = silence(0.9)
    for k, name in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(out, bell(note(name), 0.5, decay=8.0), 0.07 * k, 0.42)
    mix_into(out, envelope(noise.band([6500] * frames(0.5), q=6.0), 0.05, decay_rate=6.0), 0.05, 0.12)
    return fades(out)


EFFECTS = (
    ("SprayLineSound", spray_line),
    ("ReelLineSound", reel_line),
    ("CommonClickSound", common_click),
    ("CheersSound", cheers),
    ("CoinSound", coin),
    ("HitSound", hit),
    ("HitSound2", hit2),
    ("AcceSound", accelerate),
    ("DeceSound", decelerate),
    ("BallThrowOutSound", throw_out),
    ("BallPerfectThrowOutSound", perfect_throw_out),
    ("SpinSound", spin),
    ("MoneyReceive", money_receive),
    ("BossBreakSound", boss_break),  # last: the others keep their noise seeds
)


# ---- the music -----------------------------------------------------------------------------

BPM = 96
BEAT = 60.0 / BPM
BAR = 4 * BEAT
# Sixteen bars in C major; the last bar's G leads back to the first bar's C.
CHORDS = ("C", "Am", "F", "G", "C", "Am", "Dm", "G",
          "F", "G", "Em", "Am", "Dm", "F", "G", "G")
CHORD_NOTES = {
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Dm": ("D", "F", "A"), "Em": ("E", "G", "B"),
}
# The melody's notes: the C major pentatonic over an octave and a half.
SCALE = ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")
MUSIC_SECONDS = len(CHORDS) * BAR


def pad_note(freq, seconds):
    # Two slightly detuned soft tones: warm and still.
    n = frames(seconds)
    out = [0.0] * n
    for detune in (0.998, 1.002):
        step = TAU * freq * detune / RATE
        for i in range(n):
            out[i] += math.sin(step * i) + 0.12 * math.sin(2 * step * i)
    return envelope(out, 0.35, release=0.6)


def bass_note(freq, seconds):
    return envelope(tone(freq, seconds, ((1, 1.0), (2, 0.3), (3, 0.05))), 0.006, decay_rate=2.5, release=0.08)


def marimba(freq, seconds):
    n = frames(seconds)
    step = TAU * freq / RATE
    out = [math.sin(step * i) * math.exp(-4.5 * i / RATE) + 0.3 * math.sin(4 * step * i) * math.exp(-22.0 * i / RATE)
           for i in range(n)]
    return envelope(out, 0.004, release=0.05)


def melody(rng):
    """(start beat, length in beats, note) for the whole loop. Four-bar phrases: the second
    bar of a phrase keeps the first one's rhythm, the fourth breathes on one long note; strong
    beats land on the chord's nearest tone, the others move by step, rarely twice the same."""
    rhythms = ((0, 1, 2, 3), (0, 1.5, 2, 3), (0, 0.5, 1, 2, 3), (0, 2, 3, 3.5), (0, 1, 1.5, 2, 3))
    notes = []
    previous = 2
    rhythm = rhythms[0]
    for bar, chord in enumerate(CHORDS):
        tones = [i for i, n in enumerate(SCALE) if n[:-1] in CHORD_NOTES[chord]]
        if bar % 4 == 3:
            previous = min(tones, key=lambda i: abs(i - previous))
            notes.append((bar * 4, 3.0, SCALE[previous]))
            continue
        if bar % 4 != 1:
            rhythm = rhythms[rng.randrange(len(rhythms))]
        # the second half of the loop sings a little higher
        centre = 2 if bar < 8 else 4
        for k, beat in enumerate(rhythm):
            length = (rhythm[k + 1] if k + 1 < len(rhythm) else 4) - beat
            if beat in (0, 2):
                choices = [i for i in tones if i != previous] or tones
                index = min(choices, key=lambda i: abs(i - previous) + 0.3 * abs(i - centre) + rng.random())
            else:
                index = previous + rng.choice((-1, 1, 1, -1, 2, -2))
                if index < 0 or index >= len(SCALE):
                    index = previous - (index - previous)
            previous = index
            notes.append((bar * 4 + beat, length, SCALE[index]))
    return notes


def music(noise, rng):
    n = frames(MUSIC_SECONDS)
    out = [0.0] * n
    for bar, chord in enumerate(CHORDS):
        start = bar * BAR
        for k, name in enumerate(CHORD_NOTES[chord]):
            octave = "3" if (k == 0 and name in ("A", "B")) else "4"
            mix_into(out, pad_note(note(name + octave), BAR + 0.5), start, 0.07, ring=True)
        root = CHORD_NOTES[chord][0]
        mix_into(out, bass_note(note(root + "2"), BEAT * 1.8), start, 0.38, ring=True)
        mix_into(out, bass_note(note(root + "2"), BEAT * 1.3), start + 2 * BEAT, 0.3, ring=True)
        fifth = CHORD_NOTES[chord][2]
        mix_into(out, bass_note(note(fifth + "2"), BEAT * 0.5), start + 3.5 * BEAT, 0.18, ring=True)
        # a soft brushed shaker on the off-beats; the kick only on the bar's first beat
        for eighth in range(8):
            if eighth % 2 == 1:
                shake = envelope(noise.band([6000] * frames(0.06), q=2.0, kind="high"), 0.004, decay_rate=55.0)
                mix_into(out, shake, start + eighth * BEAT / 2, 0.05, ring=True)
        kick = envelope(oscillate(sweep(110, 48, 0.25, 0.5)), 0.002, decay_rate=14.0)
        mix_into(out, kick, start, 0.3, ring=True)
    for beat, length, name in melody(rng):
        mix_into(out, marimba(note(name), min(1.6, length * BEAT + 0.6)), beat * BEAT, 0.24, ring=True)
    return out


# ---- files ---------------------------------------------------------------------------------

def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767))) for x in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Sounds"))
    parser.add_argument("--report", action="store_true", help="print each clip's length, loudness and peak")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    clips = []
    try:
        for index, (name, make) in enumerate(EFFECTS):
            samples = normalise(make(Noise(SEED + index)), EFFECT_TARGET_DB, window_loudness)
            clips.append((name, samples, window_loudness))
        name = "BgmLoop"
        loop = normalise(music(Noise(SEED + 100), random.Random(SEED + 101)), MUSIC_TARGET_DB, rms)
        clips.append((name, loop, rms))
    except ValueError as problem:
        raise SystemExit("gen_audio: %s: %s" % (name, problem))

    for name, samples, loudness in clips:
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        if args.report:
            print("%-26s %6.2f s  %8d bytes  loudness %6.1f dBFS  peak %6.1f dBFS" % (
                name, len(samples) / RATE, os.path.getsize(path), db(loudness(samples)),
                db(max(abs(x) for x in samples))))


if __name__ == "__main__":
    main()
