"""Signals and what shapes them: numpy arrays at RATE, with times in seconds and pitches in hertz."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SAMPLE_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
random = np.random.default_rng()


def reseed(name):
    """Gives a clip noise of its own, the same on every run."""
    random.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def times(length):
    return np.arange(round(length * RATE)) / RATE


def curve(length, values):
    """One number held, or several spread evenly over the length and joined by lines."""
    values = np.atleast_1d(values)
    return np.interp(times(length), np.linspace(0, length, len(values)), values)


def decay(length, fall):
    """A millisecond of attack, then down by a factor of e every `fall` seconds, to nothing."""
    t = times(length)
    return np.minimum(t / 0.001, 1) * np.exp(-t / fall) * (1 - (t / length) ** 4)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def wander(length, speed):
    """A random drift of about plus or minus one, turning `speed` times a second."""
    return curve(length, random.normal(size=int(length * speed) + 2))


def unit(sound):
    return sound / np.abs(sound).max()


def decibels(level):
    return 10 ** (level / 20)


def filtered(sound, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def shaped_noise(length, response):
    """Noise through a moving filter; `response` maps (frequencies, sample indices) to gains."""
    count = len(times(length))
    frequencies, moments, frames = signal.stft(random.normal(size=count + 512), RATE, nperseg=512)
    indices = np.minimum((moments * RATE).astype(int), count - 1)
    frames *= response(frequencies[:, None] + 1, indices)
    return unit(signal.istft(frames, RATE)[1][:count])


def noise(length, centre, octaves=1.0):
    """A band of noise whose centre follows a curve."""
    centre = curve(length, centre)
    return shaped_noise(length, lambda f, at: np.exp(-(np.log2(f / centre[at]) / octaves) ** 2))


def mix(*layers):
    """Adds up layers given as (start, gain, sound)."""
    result = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        result[round(start * RATE):][:len(sound)] += gain * unit(sound)
    return result


def room(sound, length=0.25, wet=0.12):
    echo = noise(length, 1800, 2) * decay(length, length / 5)
    tail = signal.fftconvolve(sound, echo / np.linalg.norm(echo))
    return np.pad(sound, (0, len(tail) - len(sound))) + wet * tail


def loudness(sound, window=None):
    """K-weighted loudness in LUFS: of the loudest `window` seconds, or else gated over the whole."""
    shelf = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelf, axis=0)
    power = (weighted.reshape(len(sound), -1) ** 2).sum(axis=1)
    blocks = ndimage.uniform_filter1d(power, round((window or 0.4) * RATE), mode="constant")
    level = blocks.max() if window else blocks[blocks > blocks.mean() / 10].mean()
    return 10 * np.log10(level) - 0.691


def limited(sound, ceiling, reach):
    """A look-ahead limiter. It treats the sound as a ring, so that a loop stays seamless."""
    size = round(reach * RATE) | 1
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), size, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(gain, size, mode="wrap")).T


def mastered(sound, target, ceiling, reach, window=None):
    """Brings a sound towards a loudness, under a ceiling in dB of full scale."""
    for _ in range(3):
        sound = limited(sound * decibels(target - loudness(sound, window)), decibels(ceiling), reach)
    return sound


def to_midi(score):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.abc").write_text(score)
        report = subprocess.check_output(["abc2midi", "score.abc", "-o", "score.mid"], cwd=folder, text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        return Path(folder, "score.mid").read_bytes()


def perform(midi):
    """Plays a MIDI file on the sample bank, in stereo."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.mid").write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", "-Fout.raw",
                        "-o", "synth.dynamic-sample-loading=1", SAMPLE_BANK, "score.mid"], cwd=folder, check=True)
        return np.fromfile(Path(folder, "out.raw"), np.float32).reshape(-1, 2).astype(float)


def sampled(program, notes, length):
    """A phrase in ABC notation on a General MIDI instrument, in mono; a plain note lasts 1/16 s."""
    score = f"X:1\nM:none\nL:1/32\nQ:1/4=120\nK:C\n%%MIDI program {program}\n!fff!{notes}\n"
    sound = unit(perform(to_midi(score)).mean(axis=1))
    sound = sound[np.argmax(np.abs(sound) > 0.01):][:len(times(length))]
    return sound * curve(length, [1, 1, 1, 0])[:len(sound)]
