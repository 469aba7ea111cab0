"""Wordless cartoon voices: a buzz and some breath, shaped by the resonances of a mouth."""

from dataclasses import dataclass

import numpy as np

from studio import curve, phase, shaped_noise, times, unit, wander

# The first three formants of a grown man's vowels; "@" is the "uh" of a grunt and "n" a hum.
FORMANTS = {
    "a": (780, 1220, 2600), "e": (540, 1850, 2550), "i": (300, 2250, 3000), "o": (500, 850, 2500),
    "u": (330, 780, 2350), "@": (600, 1200, 2450), "n": (250, 1400, 2500),
}
BANDWIDTHS = (110, 130, 190, 280, 350)


@dataclass
class Voice:
    pitch: float
    smallness: float  # Scales the formants: about 1.15 for a woman and 1.3 for a child.
    breath: float = 0.08
    growl: float = 0.0
    vibrato: float = 0.012

    def say(self, vowels, length, tune, swell=(1, 1, 0.8), aspirated=False):
        """Glides through the vowels and through the tune, in semitones from the voice's pitch."""
        t = times(length)
        pitch = self.pitch * 2 ** (curve(length, tune) / 12)
        pitch *= 1 + self.vibrato * np.sin(2 * np.pi * 7 * t) + (0.006 + 0.02 * self.growl) * wander(length, 120)
        rows = [FORMANTS[vowel] + (3500, 4500) for vowel in vowels]
        formants = [curve(length, column) * self.smallness for column in zip(*rows)]

        def mouth(frequency, at=slice(None)):
            gain = 1 + (frequency / 2200) ** 2  # Presence, to cut through the music.
            for formant, width in zip(formants, BANDWIDTHS):
                centre = formant[at]
                gain = gain * centre**2 / np.hypot(centre**2 - frequency**2, frequency * (width + self.pitch / 4))
            return gain

        turn = phase(pitch)
        buzz = unit(sum(mouth(n * pitch) / n**0.7 * np.sin(n * turn + n * n * 0.15)
                        for n in range(1, int(9000 / pitch.max()))))
        buzz *= 1 + self.growl * np.sin(turn / 2) + 0.06 * wander(length, 60)
        air = shaped_noise(length, mouth)
        voiced = np.clip((t - 0.025) / 0.025, 0, 1) if aspirated else 1
        edges = np.minimum(t / 0.012, 1) * np.minimum((length - t) / min(0.07, length / 3), 1)
        return (buzz * voiced + air * (self.breath + 0.5 * (1 - voiced))) * curve(length, swell) * edges


HERO = Voice(205, 1.06)
OLD_LADY = Voice(430, 1.2, breath=0.2, growl=0.35, vibrato=0.05)
NERD = Voice(350, 1.35, vibrato=0.025)
TEEN = Voice(620, 1.27, breath=0.15, growl=0.15)
ANGRY_LADY = Voice(265, 1.12, growl=0.5)
SNEEZER = Voice(175, 1.0, breath=0.45, growl=0.2)
GUARD = Voice(105, 0.88, growl=0.55)
DREAMER = Voice(150, 1.0, breath=0.15, vibrato=0.04)
COWARD = Voice(470, 1.08, breath=0.2, vibrato=0.06)
CLERK = Voice(165, 1.1, growl=0.2)
ATHLETE = Voice(135, 0.95, growl=0.25)
THIEF = Voice(240, 1.15, breath=0.3, growl=0.4)
FLATMATE = Voice(185, 0.98, breath=0.15, growl=0.15)
