"""The eleven sound effects (music/1.wav .. music/11.wav), short 16-bit mono 22 kHz clips."""

import os

from . import canvas
from .synth import buffer, add_tone, add_noise, note_freq, write_wav


def pop():  # 1: open / buy
    b = buffer(0.18)
    add_tone(b, 0, 0.12, 520, 0.6, "sine", 0.002, 0.1, slide=0.9)
    add_tone(b, 0.01, 0.1, 1040, 0.15, "sine", 0.002, 0.08, slide=0.6)
    return b


def click():  # 2: close / tab
    b = buffer(0.08)
    add_noise(b, 0, 0.03, 0.5, 2, decay=160, lowpass=0.2)
    add_tone(b, 0, 0.05, 1500, 0.35, "triangle", 0.001, 0.045)
    return b


def chime():  # 3: confirm
    b = buffer(0.5)
    for k, n in enumerate((76, 79, 84)):
        add_tone(b, k * 0.07, 0.36, note_freq(n), 0.3, "soft", 0.004, 0.3)
    return b


def coin():  # 4
    b = buffer(0.45)
    add_tone(b, 0, 0.08, note_freq(83), 0.35, "square", 0.002, 0.02)
    add_tone(b, 0.07, 0.35, note_freq(88), 0.35, "square", 0.002, 0.3)
    return b


def harvest():  # 5
    b = buffer(0.6)
    add_noise(b, 0, 0.12, 0.3, 5, decay=25, lowpass=0.6)
    for k, n in enumerate((72, 76, 79, 84)):
        add_tone(b, 0.05 + k * 0.08, 0.25, note_freq(n), 0.25, "soft", 0.004, 0.2)
    return b


def plant():  # 6: a soft thud of soil and a little rising blip
    b = buffer(0.4)
    add_noise(b, 0, 0.15, 0.6, 6, decay=28, lowpass=0.85)
    add_tone(b, 0, 0.12, 140, 0.5, "sine", 0.002, 0.1, slide=-0.4)
    add_tone(b, 0.14, 0.16, note_freq(79), 0.2, "sine", 0.004, 0.12, slide=0.3)
    return b


def dial_ticks():  # 7: ticks slowing down over about two seconds
    b = buffer(2.2)
    t, gap = 0.0, 0.045
    while t < 2.0:
        add_noise(b, t, 0.02, 0.5, int(t * 1000), decay=250, lowpass=0.2)
        add_tone(b, t, 0.025, 2200, 0.25, "triangle", 0.001, 0.02)
        t += gap
        gap *= 1.07
    add_tone(b, min(2.0, t), 0.2, note_freq(84), 0.3, "soft", 0.003, 0.18)
    return b


def level_up():  # 8: fanfare
    b = buffer(1.4)
    seq = [(0.0, 67, 0.14), (0.14, 72, 0.14), (0.28, 76, 0.14), (0.42, 79, 0.3), (0.74, 76, 0.12), (0.86, 79, 0.5)]
    for start, n, dur in seq:
        add_tone(b, start, dur, note_freq(n), 0.3, "square", 0.004, dur * 0.4)
        add_tone(b, start, dur, note_freq(n - 12), 0.2, "triangle", 0.004, dur * 0.4)
    for n in (60, 64, 67, 72):
        add_tone(b, 0.86, 0.5, note_freq(n), 0.1, "soft", 0.01, 0.4)
    return b


def error():  # 9: low double buzz
    b = buffer(0.42)
    for start in (0, 0.2):
        add_tone(b, start, 0.16, 150, 0.4, "square", 0.004, 0.05)
        add_tone(b, start, 0.16, 156, 0.3, "square", 0.004, 0.05)
    return b


def water():  # 10: splash and bubbles
    b = buffer(0.8)
    add_noise(b, 0, 0.5, 0.5, 10, decay=6, lowpass=0.7)
    for k, f in enumerate((600, 800, 700, 950, 850)):
        add_tone(b, 0.08 + k * 0.1, 0.07, f, 0.25, "sine", 0.002, 0.06, slide=0.8)
    return b


def sparkle():  # 11: reward glitter
    b = buffer(0.9)
    for k, n in enumerate((84, 88, 91, 96, 91, 96, 100)):
        add_tone(b, k * 0.06, 0.3, note_freq(n), 0.16, "sine", 0.002, 0.28)
    return b


EFFECTS = [pop, click, chime, coin, harvest, plant, dial_ticks, level_up, error, water, sparkle]


def build():
    for n, make in enumerate(EFFECTS, 1):
        rel = "music/%d.wav" % n
        write_wav(make(), os.path.join(canvas.ASSETS, rel))
        canvas.WRITTEN.append(rel)
