"""Renders the named clips, or all of them, into the folder above, and measures the decoded files."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import music
from studio import RATE, loudness, reseed

MAKERS = dict.fromkeys(effects.EFFECTS, effects.render) | dict.fromkeys(music.PIECES, music.render)


def encode(sound, path):
    """Writes an Ogg file and returns what a player decodes from it."""
    channels = sound.ndim
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--quality=4.5",
                    "--serial=1", "-o", path, "-"], input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    return np.frombuffer(decoded, "<i2").reshape(-1, channels) / 32768


def report(name, sound):
    peak = np.abs(sound).max()
    onset = np.argmax(np.abs(sound).max(axis=1) > peak / 30) / RATE
    if name in music.PIECES:
        level, step = loudness(sound), np.abs(sound[0] - sound[-1]).max()
    else:
        level, step = loudness(sound, 0.2), np.abs(sound[[0, -1]]).max()
    print(f"{name:25} {len(sound) / RATE:6.2f} s {level:6.1f} LUFS   peak {20 * np.log10(peak):5.1f} dB   "
          f"onset {1000 * onset:2.0f} ms   step at the ends {step:.4f}")


def main():
    for name in sys.argv[1:] or MAKERS:
        if name not in MAKERS:
            sys.exit(f"No clip is called {name}. The clips: {', '.join(MAKERS)}")
        reseed(name)
        report(name, encode(MAKERS[name](name), Path(__file__).resolve().parents[1] / f"{name}.ogg"))


if __name__ == "__main__":
    main()
