"""The background tune music/joyfulharvest.mp3: 22 bars at 120 beats a minute (44 s) in C major,
melody, bass, off-beat chords and light drums, made to loop; encoded with Debian's lame."""

import os
import subprocess
import tempfile

from . import canvas
from .synth import buffer, add_tone, add_noise, note_freq, write_wav

BEAT = 0.5
BAR = 4 * BEAT
EIGHTH = BEAT / 2
CHORDS = {"C": (48, 52, 55), "G": (43, 47, 50), "Am": (45, 48, 52), "F": (41, 45, 48), "Em": (40, 43, 47)}
PROGRESSION = ["C", "G", "Am", "F", "C", "G", "F", "C",
               "F", "G", "Em", "Am", "F", "G", "C", "G",
               "C", "G", "Am", "F", "G", "C"]
MELODY = [  # (MIDI note or 0 for a rest, length in eighths), eight eighths a bar
    (72, 2), (74, 1), (76, 1), (79, 2), (76, 2), (74, 2), (71, 2), (74, 2), (79, 2),
    (76, 2), (72, 1), (74, 1), (76, 2), (81, 2), (79, 3), (77, 1), (76, 2), (74, 2),
    (72, 2), (74, 1), (76, 1), (79, 2), (84, 2), (83, 2), (79, 2), (74, 2), (77, 2),
    (76, 2), (77, 1), (76, 1), (74, 2), (71, 2), (72, 6), (0, 2),
    (77, 2), (81, 2), (84, 2), (81, 2), (79, 2), (83, 2), (86, 2), (83, 2),
    (79, 2), (76, 2), (79, 2), (83, 2), (81, 4), (76, 4),
    (77, 2), (76, 1), (77, 1), (81, 2), (77, 2), (79, 2), (77, 1), (79, 1), (83, 2), (79, 2),
    (84, 3), (83, 1), (81, 2), (79, 2), (74, 2), (76, 2), (77, 2), (79, 2),
    (72, 2), (74, 1), (76, 1), (79, 2), (76, 2), (74, 2), (71, 2), (74, 2), (79, 2),
    (76, 2), (72, 1), (74, 1), (76, 2), (81, 2), (79, 3), (77, 1), (76, 2), (74, 2),
    (74, 2), (76, 2), (77, 2), (71, 2), (72, 6), (0, 2),
]


def render():
    total = len(PROGRESSION) * BAR
    buf = buffer(total + 0.05)
    t = 0.0
    for note, eighths in MELODY:
        dur = eighths * EIGHTH
        if note:
            add_tone(buf, t, dur * 0.95, note_freq(note), 0.22, "soft", 0.01, min(0.25, dur * 0.5), vibrato=0.004)
            add_tone(buf, t, dur * 0.9, note_freq(note + 12), 0.04, "sine", 0.01, min(0.2, dur * 0.5))
        t += dur
    for bar, name in enumerate(PROGRESSION):
        start = bar * BAR
        root, third, fifth = CHORDS[name]
        for beat, n in enumerate((root - 12, fifth - 12, root - 12, fifth - 12)):
            add_tone(buf, start + beat * BEAT, BEAT * 0.8, note_freq(n), 0.3, "triangle", 0.005, 0.2)
        for k in range(4):  # off-beat chord strums
            at = start + k * BEAT + EIGHTH
            for j, n in enumerate((root + 12, third + 12, fifth + 12)):
                add_tone(buf, at + j * 0.008, 0.16, note_freq(n), 0.06, "triangle", 0.003, 0.12)
        for beat in range(4):
            at = start + beat * BEAT
            if beat % 2 == 0:
                add_tone(buf, at, 0.14, 90, 0.5, "sine", 0.001, 0.12, slide=-0.5)
            else:
                add_noise(buf, at, 0.14, 0.22, bar * 8 + beat, decay=28, lowpass=0.3)
        for e in range(8):
            add_noise(buf, start + e * EIGHTH, 0.03, 0.07 if e % 2 else 0.04, 1000 + bar * 8 + e, decay=180, lowpass=0.05)
    return buf[:int(total * 22050)]


def build():
    rel = "music/joyfulharvest.mp3"
    out = os.path.join(canvas.ASSETS, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "tune.wav")
        write_wav(render(), wav, peak=0.8)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "48", wav, out], check=True)
    canvas.WRITTEN.append(rel)
