#!/usr/bin/env python3
"""Writes the game's sounds to assets/sounds (16-bit mono WAV, synthesized
here, no libraries): a music loop and short effects. Run it again after
changing a sound here; the output is the same on every run."""
import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")
RATE = 22050


def write(name, samples):
    """Writes float samples (-1..1) as assets/sounds/<name>.wav."""
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.85 / peak
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples)
    with wave.open(os.path.join(ROOT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def frames(seconds):
    return int(seconds * RATE)


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(i, n, attack=0.005, release=0.3):
    """A short attack, then an exponential fall that reaches silence at n."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    fade = min(1.0, (n - i) / max(1, frames(0.01)))  # no click at the end
    return a * math.exp(-t / release) * fade


def tone(seconds, f, release=0.3, harmonics=(1.0,), attack=0.005):
    n = frames(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(h * math.sin(2 * math.pi * f * (k + 1) * t) for k, h in enumerate(harmonics))
        out.append(s * envelope(i, n, attack, release))
    return out


def mix(into, sound, at, gain=1.0):
    start = frames(at)
    for i, s in enumerate(sound):
        if start + i < len(into):
            into[start + i] += s * gain
    return into


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def lowpass(samples, cutoff_at):
    """A one-pole low-pass whose cut-off (Hz) follows cutoff_at(t)."""
    out, y = [], 0.0
    for i, s in enumerate(samples):
        k = 1.0 - math.exp(-2 * math.pi * cutoff_at(i / RATE) / RATE)
        y += k * (s - y)
        out.append(y)
    return out


# Music: four bars at 120 beats a minute, C - G - Am - F, a plucked melody
# over soft chords and a bass; every note ends inside the loop, so it
# repeats without a seam.
BEAT = 0.5
CHORDS = [(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (41, (60, 65, 69))]
MELODY = [72, 76, 79, 76, 74, 71, 74, 79, 76, 72, 76, 81, 77, 76, 74, 72]


def bgm():
    total = [0.0] * frames(16 * BEAT)
    for bar, (bass, chord) in enumerate(CHORDS):
        start = bar * 4 * BEAT
        for beat in range(4):
            mix(total, tone(BEAT * 0.95, freq(bass), 0.35, (1.0, 0.3)), start + beat * BEAT, 0.45)
        for note in chord:
            mix(total, tone(4 * BEAT * 0.97, freq(note), 0.9, (1.0, 0.15), attack=0.04), start, 0.12)
    for step, note in enumerate(MELODY):
        mix(total, tone(BEAT * 0.95, freq(note), 0.18, (1.0, 0.4, 0.1)), step * BEAT, 0.35)
        if step % 2 == 1:
            mix(total, tone(BEAT * 0.45, freq(note + 12), 0.08, (1.0,)), step * BEAT + BEAT / 2, 0.12)
    return total


def click():
    return tone(0.06, 1400, 0.012, (1.0, 0.2), attack=0.001)


def cut(pitch, seed):
    """A swish: noise through a sweeping low-pass, with a thin whistle."""
    n = 0.22
    swish = lowpass(noise(n, seed), lambda t: 600 + pitch * math.sin(math.pi * t / n))
    out = []
    for i, s in enumerate(swish):
        t = i / RATE
        shape = math.sin(math.pi * min(1.0, t / n)) ** 2
        whistle = 0.15 * math.sin(2 * math.pi * (pitch * 0.5 + 900 * t) * t)
        out.append((s * 3.0 + whistle) * shape)
    return out


def chime(notes, step, seconds):
    total = [0.0] * frames(seconds)
    for k, note in enumerate(notes):
        mix(total, tone(seconds - k * step, freq(note), 0.12, (1.0, 0.5, 0.25)), k * step)
    return total


def revive():
    n = frames(0.45)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (300 + 1400 * t * t) / RATE
        out.append((math.sin(phase) + 0.3 * math.sin(2 * phase)) * envelope(i, n, 0.02, 0.25))
    return out


def grind(base=110, seed=7):
    n = frames(0.4)
    rough = lowpass(noise(0.4, seed), lambda t: 2500)
    out = []
    for i in range(n):
        t = i / RATE
        saw = 2.0 * ((base * t + 0.3 * math.sin(2 * math.pi * 9 * t)) % 1.0) - 1.0
        chatter = 0.6 + 0.4 * math.sin(2 * math.pi * 23 * t)
        out.append((0.5 * saw + rough[i] * 2.0) * chatter * envelope(i, n, 0.01, 0.3))
    return out


def trash():
    n = frames(0.3)
    thud = lowpass(noise(0.3, 11), lambda t: 400)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * (90 - 40 * t) * t)
        out.append((body + thud[i] * 4.0) * envelope(i, n, 0.002, 0.08))
    return out


SOUNDS = {
    "bgm": bgm,
    "click": click,
    "cut1": lambda: cut(1800, 1),
    "cut2": lambda: cut(2400, 2),
    "cut3": lambda: cut(3200, 3),
    "star": lambda: chime([88, 95], 0.06, 0.35),
    "resultStar1": lambda: chime([84], 0.0, 0.4),
    "resultStar2": lambda: chime([88], 0.0, 0.4),
    "resultStar3": lambda: chime([91], 0.0, 0.4),
    "threeStars": lambda: chime([84, 88, 91, 96], 0.07, 0.48),
    "revive": revive,
    "grind": grind,
    "grind2": lambda: grind(92, 8),
    "grind3": lambda: grind(131, 9),
    "trash": trash,
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())


if __name__ == "__main__":
    main()
