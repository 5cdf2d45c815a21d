#!/usr/bin/env python3
"""Writes the reward SDK's sounds, one short mono WAV per SoundName, into
assets/sounds/sdk (pure synthesis, standard library only): run it again
after changing a sound here."""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds", "sdk")


def tone(freq, seconds, volume=0.5, decay=6.0, shape="sine"):
    """A note with a quick attack and an exponential fade."""
    out = []
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * freq * t
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / 0.005) * math.exp(-decay * t)
        out.append(v * env * volume)
    return out


def noise(seconds, volume=0.3, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    return [(rnd.random() * 2 - 1) * volume * (1 - i / n) for i in range(n)]


def sweep(start, end, seconds, volume=0.4):
    out, phase = [], 0.0
    n = int(RATE * seconds)
    for i in range(n):
        freq = start + (end - start) * i / n
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * volume * (1 - i / n))
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(name, samples):
    path = os.path.join(ROOT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


SOUNDS = {
    # An award: a rising major arpeggio.
    "GameAward": seq(tone(523, 0.09), tone(659, 0.09), tone(784, 0.09), tone(1047, 0.25, decay=5)),
    # A cancel: two falling notes.
    "GameCancel": seq(tone(440, 0.08, shape="triangle"), tone(330, 0.14, shape="triangle")),
    # A confirm: one bright click-like note.
    "GameEnsure": tone(880, 0.12, decay=18, shape="triangle"),
    # The scratch card uncovered: a sparkle.
    "GameScratchComplete": seq(tone(1175, 0.07, 0.35), tone(1568, 0.07, 0.35), tone(2093, 0.2, 0.35)),
    # Scratching: a short burst of noise.
    "GameScratching": noise(0.12, 0.25),
    # The settlement popup: a soft chord tail.
    "GameSettle": [a + b for a, b in zip(tone(392, 0.35, 0.3, 4), tone(587, 0.35, 0.25, 4))],
    # The slot machine stops: a low thud.
    "GameSlotStop": seq(tone(140, 0.12, 0.6, 20, "square"), tone(90, 0.08, 0.4, 25)),
    # The wheel: a ticking sweep upwards.
    "GameWheel": sweep(300, 900, 0.3),
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)


if __name__ == "__main__":
    main()
