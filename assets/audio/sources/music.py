"""Mixes the scores: each track is played alone, set to its loudness, placed and given some room."""

import re
from pathlib import Path

import numpy as np
from scipy import signal

from studio import RATE, decay, decibels, filtered, loudness, mastered, noise, perform, to_midi

# The tracks in a score's order: the lead, the chords written over it, then the other voices.
# Each has its loudness against the lead (dB), its place (-1 left, 1 right) and its share of reverb.
BAND = [(0, 0, 0.2), (-7, -0.45, 0.15), (-5, 0.4, 0.25), (-5, -0.25, 0.25), (-3, 0, 0), (-3, 0, 0.08)]
LOUNGE = [(0, 0.1, 0.35), (-6, -0.45, 0.2), (-6, 0.4, 0.3), (-12, -0.1, 0.5), (-3, 0, 0), (-9, 0, 0.15)]

# Name: (tracks, bars, volume that the game plays it at, loudness in LUFS at that volume).
PIECES = {
    "musicaMenus": (BAND, 32, 0.1, -33),
    "musicaMenus_tranquila": (LOUNGE, 24, 0.8, -35),
    "musicaPartida": (BAND, 40, 0.1, -33),
}


def solos(midi):
    """Splits a MIDI file into one file for each track, each with the tempo track."""
    chunks = []
    while midi:
        size = 8 + int.from_bytes(midi[4:8], "big")
        chunks.append(midi[:size])
        midi = midi[size:]
    header, tempo, *tracks = chunks
    return [header[:10] + b"\0\2" + header[12:] + tempo + track for track in tracks]


def looped(sound, count):
    """Folds whatever rings on after the last bar onto the first."""
    return np.pad(sound, ((0, -len(sound) % count), (0, 0))).reshape(-1, count, 2).sum(axis=0)


def render(name):
    tracks, bars, volume, target = PIECES[name]
    score = Path(__file__).with_name(name + ".abc").read_text()
    tempo = int(re.search(r"Q:1/4=(\d+)", score)[1])
    count = round(bars * 4 * 60 / tempo * RATE)
    hall = np.stack([noise(1.4, [2200, 900], 2.2) * decay(1.4, 0.22) for _ in range(2)], axis=1)
    hall /= np.linalg.norm(hall, axis=0)

    result = np.zeros((count, 2))
    for midi, (level, place, reverb) in zip(solos(to_midi(score)), tracks, strict=True):
        dry = filtered(perform(midi), "highpass", 45) * np.sqrt([1 - place, 1 + place])
        dry *= decibels(level - loudness(dry))
        result += looped(dry, count) + reverb * looped(signal.fftconvolve(dry, hall, axes=0), count)
    return mastered(result, target - 20 * np.log10(volume), ceiling=-1.8, reach=0.015)
