"""The sound effects: first the ingredients, then a recipe for each clip."""

import numpy as np

from studio import (RATE, curve, decay, filtered, mastered, mix, noise, phase, random, room, sampled, times, unit,
                    wander)
from voices import (ANGRY_LADY, ATHLETE, CLERK, COWARD, DREAMER, FLATMATE, GUARD, HERO, NERD, OLD_LADY, SNEEZER,
                    TEEN, THIEF)

GLOCKENSPIEL, XYLOPHONE, PIZZICATO, TIMPANI, WOODBLOCK, TAIKO, GUNSHOT = 9, 13, 45, 47, 115, 116, 127


def thump(pitch, length=0.2):
    """A falling boom, overdriven so that a phone's speaker carries it."""
    tone = np.sin(phase(pitch * (0.5 + 1.5 * np.exp(-times(length) / 0.03))))
    return filtered(np.tanh(7 * tone * decay(length, length / 6)), "highpass", 160)


def burst(centre, length, octaves=1.3):
    return noise(length, centre, octaves) * decay(length, length / 4)


def whoosh(length, centre):
    air = noise(length, centre, 0.8) + 0.6 * noise(length, centre, 0.12)
    return air * curve(length, [0.15, 0.7, 1, 0.45, 0.12, 0])


def bubble(pitch, length=0.06):
    return np.sin(phase(curve(length, [pitch, pitch * 1.5, pitch * 2.6]))) * decay(length, length / 3)


def ring(pitch, length, partials=(1, 2.32, 3.1, 4.25)):
    """Struck metal or glass."""
    return sum(np.sin(2 * np.pi * pitch * ratio * times(length)) * decay(length, length / (3 + ratio)) / ratio
               for ratio in partials if pitch * ratio < 16000)


def scatter(count, length, make):
    """Debris: many small sounds, thinning out and fading."""
    return mix(*((length * share**1.6, random.uniform(0.5, 1) * (1 - 0.8 * share), make())
                 for share in np.linspace(0, 1, count) * random.uniform(0.85, 1, count)))


def splat(length):
    wet = noise(length, [2600, 1100, 600]) * np.abs(wander(length, 110)) * decay(length, length / 3)
    return mix((0, 1, wet), (0.01, 0.5, scatter(int(length * 30), length, lambda: bubble(random.uniform(300, 900)))))


def boing(pitch, length):
    t = times(length)
    turn = phase(pitch * curve(length, [0.8, 1.15, 1.3]) * (1 + 0.2 * np.sin(2 * np.pi * 15 * t) * np.exp(-3 * t)))
    return np.sin(turn + 3 * decay(length, length / 2) * np.sin(turn)) * decay(length, length / 3)


def slide_whistle(length, pitch):
    turn = phase(curve(length, pitch) * (1 + 0.015 * np.sin(2 * np.pi * 9 * times(length))))
    return (np.sin(turn) + 0.15 * np.sin(3 * turn) + 0.3 * noise(length, pitch, 0.3)) * curve(length, [0, *[1] * 8, 0])


def pea_whistle(length):
    trill = np.sin(2 * np.pi * 38 * times(length))
    tone = np.sin(phase(curve(length, [2500, 2800, 2820, 2750]) + 130 * trill)) * (1 + 0.5 * trill)
    return (tone + 0.5 * noise(length, 2800, 0.5)) * curve(length, [0, *[1] * 10, 0])


def clack(pitch):
    return mix((0, 1, burst(pitch * 2, 0.035)), (0, 0.7, ring(pitch, 0.09)), (0, 0.4, thump(pitch / 4, 0.05)))


def smack(pitch=170):
    return mix((0, 1, burst([2600, 900], 0.1)), (0, 0.8, thump(pitch)))


def punch():
    blow = mix((0, 1, smack(220)), (0, 0.3, sampled(TAIKO, "c4", 0.3)), (0.005, 0.7, sampled(WOODBLOCK, "G2", 0.15)),
               (0.01, 0.9, burst([1700, 700], 0.25)))
    return np.tanh(2 * blow)


def pop():
    return mix((0, 1, bubble(380, 0.1)), (0, 0.3, burst(2200, 0.015)), (0.01, 0.3, sampled(PIZZICATO, "g2", 0.16)))


def explosion():
    debris = scatter(18, 0.8, lambda: burst(random.uniform(1200, 4000), 0.03))
    blast = mix((0, 1, burst([1600, 450, 250, 120], 1.1, 2)), (0, 0.6, thump(100, 0.6)),
                (0, 0.7, sampled(GUNSHOT, "G,12", 0.8)), (0.12, 0.15, debris))
    return np.tanh(1.5 * blast)


def glass():
    shards = scatter(36, 0.55, lambda: ring(random.uniform(1900, 5600), random.uniform(0.08, 0.25)))
    return mix((0, 1, burst(4500, 0.2)), (0, 0.5, clack(900)), (0.015, 0.9, shards))


def skid():
    length = 0.65
    turn = phase(curve(length, [950, 1300, 1220, 1280, 850]) * (1 + 0.025 * wander(length, 200)))
    squeal = sum(np.sin(n * turn) / n + 0.4 * np.sin(n * 1.19 * turn) / n for n in (1, 2, 3))
    rubber = squeal * (1 + 0.3 * wander(length, 70)) + 1.6 * noise(length, [1500, 700], 1.5)
    return mix((0, 1, rubber * curve(length, [0.4, 1, 1, 0.9, 0.6, 0])),
               (0, 0.25, scatter(8, 0.5, lambda: clack(random.uniform(900, 1500)))))


def handbag_spin():
    turns = [(0.12 * n, 1 - 0.1 * n, whoosh(0.16, [500, 1500 + 200 * n, 700])) for n in range(5)]
    return mix(*turns, (0.03, 0.45, OLD_LADY.say("uiii", 0.55, [-2, 6, 8, 5])))


def oh_no():
    return mix((0, 0.8, NERD.say("oou", 0.22, [3, 6, 5])),
               (0.26, 1, NERD.say("naoooouu", 0.7, [2, 7, 5, 1, -3, -6], swell=[0.4, 1, 1, 1, 0.8, 0.4])))


def cackle():
    laughs = [(0.2 + 0.125 * n, 1 - 0.06 * n, OLD_LADY.say("ea", 0.115, [7 - n, 8 - n, 4 - n], aspirated=True))
              for n in range(5)]
    return mix((0, 0.8, OLD_LADY.say("nie", 0.19, [0, 7, 9])), *laughs,
               (0.83, 0.8, OLD_LADY.say("aa@", 0.38, [4, 3, -4], swell=[1, 0.8, 0.2], aspirated=True)))


def sneeze():
    """The "choo" comes at 0.1 s, as the sneeze hits the screen."""
    return mix((0, 0.6, SNEEZER.say("aa", 0.09, [5, 10])), (0.1, 1, burst([4200, 3000], 0.22, 0.9)),
               (0.17, 0.9, SNEEZER.say("iuuu", 0.38, [13, 10, 4, -1], swell=[1, 0.8, 0.2])), (0.28, 0.35, splat(0.3)))


def guard_shout():
    return mix((0, 1, GUARD.say("eeei", 0.42, [3, 9, 8, 2], aspirated=True)),
               (0.48, 0.9, GUARD.say("aou", 0.3, [6, 8, 0], aspirated=True)))


def coins():
    spill = scatter(20, 0.65, lambda: ring(random.uniform(2600, 4200), 0.2, (1, 1.72, 2.41, 3.3)))
    return mix((0, 1, spill), (0, 0.7, sampled(GLOCKENSPIEL, "gc'e'g'6", 0.8)), (0, 0.3, clack(1500)))


def stinging_eyes():
    return mix((0, 0.3, burst(6500, 0.3, 0.7)), (0.03, 0.9, HERO.say("aai", 0.2, [6, 11, 8])),
               (0.26, 1, HERO.say("aaiaaii", 0.6, [9, 13, 9, 11, 6, 2])))


def battle_cry():
    return mix((0, 0.75, HERO.say("iaa", 0.2, [0, 5, 4])),
               (0.23, 1, HERO.say("ouuu", 0.55, [8, 14, 14, 12, 6], aspirated=True)))


def teen_shriek():
    return TEEN.say("ieaaaa@", 0.8, [-3, 5, 7, 7, 8, 6, -2])


def teen_slaps():
    """Lasts through the two seconds of her attack."""
    slaps = [(0.115 * n + random.uniform(0, 0.02), random.uniform(0.6, 1), burst(random.uniform(1500, 3000), 0.08))
             for n in range(16)]
    yelps = [(0.05 + 0.37 * n, 0.45, TEEN.say("nia", 0.16, np.array([-6, -1, -4]) + n % 3)) for n in range(5)]
    return mix(*slaps, *yelps)


def reload_weapon():
    return mix((0, 0.9, clack(900)), (0.03, 0.35, whoosh(0.12, [1500, 3500])), (0.15, 1, clack(1350)),
               (0.2, 0.5, sampled(XYLOPHONE, "gc'e'4", 0.35)), (0.32, 0.3, sampled(GLOCKENSPIEL, "c'4", 0.35)))


def melon_burst():
    return mix((0, 0.9, thump(130, 0.35)), (0, 0.7, sampled(WOODBLOCK, "C,3", 0.2)),
               (0, 0.7, burst([1800, 300], 0.4, 1.6)), (0.03, 1, splat(0.7)))


def tomato_barrage():
    def shot():
        return mix((0, 1, bubble(random.uniform(340, 460))), (0, 0.5, thump(240, 0.07)), (0.01, 1, splat(0.1)))

    return mix(*((0.095 * n, 1 - 0.2 * (n % 2), shot()) for n in range(10)))


def stabs():
    def stab(pitch):
        return mix((0, 0.6, whoosh(0.08, [2500, 6000])), (0.05, 0.5, ring(pitch, 0.2)), (0.06, 1, smack(260)))

    return mix(*((0.18 * n, 1, stab(pitch)) for n, pitch in enumerate((2100, 2350, 2650))))


def squash():
    return mix((0, 0.8, thump(130, 0.4)), (0, 0.4, sampled(TIMPANI, "F,8", 0.6)), (0, 1, burst([1300, 500], 0.3)),
               (0.03, 0.9, splat(0.2)), (0.12, 0.4, boing(190, 0.5)))


def swoosh():
    return whoosh(0.32, [450, 1300, 2600, 1200, 600])


def indignation():
    return mix((0, 0.7, ANGRY_LADY.say("@@", 0.14, [0, -2], aspirated=True)),
               (0.17, 1, ANGRY_LADY.say("uaaaa", 0.45, [-3, -1, 3, 10])), (0, 0.4, sampled(PIZZICATO, "[c^f]3", 0.25)))


def dreamer_fall():
    return mix((0, 0.7, sampled(WOODBLOCK, "c2", 0.15)), (0.04, 0.9, DREAMER.say("uoaouoa", 0.6, [2, 9, 4, 8, -2])),
               (0.6, 0.8, smack(140)), (0.63, 0.35, scatter(6, 0.3, lambda: ring(random.uniform(600, 1100), 0.15))))


def coward_scream():
    return COWARD.say("aaaaa@", 0.9, [0, 6, 7, 6, 4, -3], swell=[1, 1, 0.9, 0.4])


def coward_start():
    return mix((0, 1, COWARD.say("eii", 0.24, [-4, 5, 11], aspirated=True)),
               (0.2, 0.5, sampled(XYLOPHONE, "c/e/d/f/e/g/f/a/g/c'2", 0.45)))


def briefcase_blows():
    blows = [(0.24 * n, 1, mix((0, 1, smack(200 + 25 * n)), (0, 0.5, clack(520)))) for n in range(5)]
    grunts = [(0.07 + 0.24 * n, 0.6, CLERK.say("@a", 0.13, [n + 2, n - 1], aspirated=True)) for n in range(5)]
    return mix(*blows, *grunts)


def guard_entrance():
    boots = [(0.7 + 0.16 * n, 0.6 + 0.1 * n, smack(130 + 20 * (n % 2))) for n in range(4)]
    return mix((0, 0.6, pea_whistle(0.14)), (0.2, 0.7, pea_whistle(0.5)), *boots)


def athlete_fall():
    bounces = [(start, 1.1 - start, mix((0, 1, thump(190, 0.1)), (0, 0.5, ring(620, 0.12))))
               for start in (0.45, 0.65, 0.79, 0.88)]
    return mix((0, 0.9, smack()), (0.03, 1, ATHLETE.say("aouu", 0.42, [8, 6, 0, -5])), *bounces)


def athlete_cheer():
    return mix((0, 0.6, smack(260)), (0.03, 1, ATHLETE.say("uuooouu", 0.7, [5, 11, 12, 12, 11, 7])))


def thief_fall():
    return mix((0, 1, THIEF.say("uaaa", 0.4, [7, 9, 3, -4])), (0, 0.35, slide_whistle(0.42, [1900, 1300, 550])),
               (0.42, 1, smack(150)), (0.45, 0.5, boing(230, 0.4)))


def thief_dash():
    snigger = [(0.24 + 0.11 * n, 0.55, THIEF.say("ie", 0.1, [5 - n, 3 - n], aspirated=True)) for n in range(3)]
    return mix((0, 1, whoosh(0.22, [1200, 3500, 6000])), (0, 0.35, slide_whistle(0.18, [700, 1300, 2600])), *snigger)


def slipper_throw():
    spins = [(0.16 + 0.08 * n, 0.9 - 0.15 * n, whoosh(0.1, [700, 1900 - 200 * n, 800])) for n in range(5)]
    return mix((0, 1, FLATMATE.say("iaa", 0.24, [2, 7, 3], aspirated=True)), *spins)


# Name: (recipe, scale that the game plays it at, loudness in LUFS of its loudest 0.2 s at that scale).
# The music sits at -33: blows and cries stand well clear of it, and the most frequent sounds less so.
EFFECTS = {
    "punch": (punch, 0.2, -26),
    "cartoonPop": (pop, 0.2, -29),
    "explosio1": (explosion, 0.2, -24),
    "vidreTrencantse": (glass, 0.2, -26),
    "derrape": (skid, 0.2, -29),
    "giroEvil": (handbag_spin, 0.4, -28),
    "ohNoNerdKid": (oh_no, 0.7, -26),
    "risaMalefica": (cackle, 0.2, -26),
    "achoo": (sneeze, 1.0, -25),
    "securityCrit": (guard_shout, 0.4, -25),
    "monedes": (coins, 1.0, -27),
    "protagonistaCritUlls": (stinging_eyes, 0.4, -26),
    "protagonistaCritPrincipi": (battle_cry, 0.4, -25),
    "teenCrit": (teen_shriek, 0.7, -26),
    "teenAtac": (teen_slaps, 0.7, -28),
    "recarregarArma": (reload_weapon, 0.2, -27),
    "explosioSindria": (melon_burst, 0.2, -25),
    "metralletaTomates": (tomato_barrage, 0.2, -27),
    "punyalades": (stabs, 0.2, -27),
    "aplastament": (squash, 0.2, -25),
    "swoosh": (swoosh, 0.2, -29),
    "angrySorpresa": (indignation, 0.15, -26),
    "despistatCaiguda": (dreamer_fall, 0.2, -26),
    "frightenedCrit": (coward_scream, 0.3, -26),
    "frightenedSusto": (coward_start, 0.3, -27),
    "officeCops": (briefcase_blows, 0.2, -27),
    "securityEntrada": (guard_entrance, 0.3, -27),
    "sportsCaiguda": (athlete_fall, 0.4, -26),
    "sportsSiu": (athlete_cheer, 0.4, -26),
    "thiefCaiguda": (thief_fall, 0.3, -26),
    "thiefSwoosh": (thief_dash, 0.3, -27),
    "companyLlancament": (slipper_throw, 0.3, -26),
}


def render(name):
    recipe, scale, target = EFFECTS[name]
    sound = unit(filtered(room(recipe()), "highpass", 70))
    audible = np.flatnonzero(np.abs(sound) > 0.003)
    sound = sound[audible[0]:audible[-1]]
    t = np.arange(len(sound)) / RATE
    sound *= np.clip(t / 0.002, 0, 1) * np.clip((t[-1] - t) / 0.03, 0, 1)
    # However large its scale, no clip peaks higher in the game than a full one at 0.2.
    ceiling = -1.8 + min(0, 20 * np.log10(0.2 / scale))
    sound = mastered(sound, target - 20 * np.log10(scale), ceiling, reach=0.006, window=0.2)
    return np.pad(sound, (64, 0))  # Room for the encoder's pre-echo, which would otherwise click.
