#!/usr/bin/env python3
"""Synthesises the game's four sound effects into resources/Audio/Sfx/ as 16-bit mono WAV files.

Run it again after changing a sound; the files are committed, so the build never needs it.
"""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "Audio", "Sfx")


def envelope(i, n, attack=0.01, release=0.3):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / (total * release)) if release > 0 else 1.0
    return max(0.0, a * r)


def tone(freq, seconds, volume=0.5, shape="sine", slide=0.0):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (1.0 + slide * i / n)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        else:  # saw
            v = 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
        out.append(v * volume * envelope(i, n))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    write("Click", tone(1800, 0.03, 0.6, "square"))
    write("Coins", tone(1568, 0.07, 0.4) + tone(2093, 0.16, 0.4))
    write("Dog", tone(420, 0.12, 0.5, "saw", -0.45) + silence(0.06) + tone(380, 0.15, 0.5, "saw", -0.5))
    chime = []
    for freq in (784, 988, 1175, 1568):
        chime += tone(freq, 0.1, 0.35)
    write("FindLamp", chime + tone(1568, 0.3, 0.3))


if __name__ == "__main__":
    main()
