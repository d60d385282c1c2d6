"""A tiny additive synthesiser in pure Python: tones with envelopes, noise bursts, mixing into a float
buffer and writing 16-bit mono WAV files. Noise comes from a seeded generator, so output is fixed."""

import math
import os
import random
import struct
import wave

RATE = 22050


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def note_freq(n):
    """Frequency of MIDI note n."""
    return 440.0 * 2 ** ((n - 69) / 12)


def add_tone(buf, start, dur, freq, vol=0.3, shape="sine", attack=0.005, release=None, slide=0.0, vibrato=0.0):
    """Adds a tone at start seconds; slide glides the pitch by that ratio over the note."""
    i0 = int(start * RATE)
    n = int(dur * RATE)
    release = dur * 0.6 if release is None else release
    phase = 0.0
    two_pi = 2 * math.pi
    for k in range(n):
        i = i0 + k
        if i >= len(buf):
            break
        t = k / RATE
        f = freq * (1 + slide * t / dur) * (1 + vibrato * math.sin(two_pi * 5.5 * t))
        phase += two_pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft: sine with a little second and third harmonic (a bell-ish organ)
            s = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
            s *= 0.7
        if t < attack:
            env = t / attack
        elif t > dur - release:
            env = max(0.0, (dur - t) / release)
        else:
            env = 1.0
        buf[i] += s * env * vol


def add_noise(buf, start, dur, vol, seed, decay=30.0, lowpass=0.5):
    r = random.Random(seed)
    i0 = int(start * RATE)
    prev = 0.0
    for k in range(int(dur * RATE)):
        i = i0 + k
        if i >= len(buf):
            break
        t = k / RATE
        prev = prev * lowpass + (r.uniform(-1, 1)) * (1 - lowpass)
        buf[i] += prev * vol * math.exp(-decay * t)


def write_wav(buf, path, peak=0.85):
    top = max(1e-9, max(abs(v) for v in buf))
    scale = peak / top * 32767
    frames = b"".join(struct.pack("<h", int(max(-32767, min(32767, v * scale)))) for v in buf)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
