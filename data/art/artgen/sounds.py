"""Synthesised sound effects and short tunes (mono 16-bit PCM, 22050 Hz)."""
import math

RATE = 22050


class Noise:
    """A fixed-seed generator so every run writes the same samples."""
    def __init__(self, seed):
        self.s = seed & 0x7FFFFFFF or 1

    def __call__(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x3FFFFFFF - 1.0


def _n(sec):
    return int(sec * RATE)


def tone(freq, sec, vol=0.5, attack=0.01, decay=None, shape="sine"):
    n = _n(sec)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else max(0.0, 1 - t / sec) ** 0.3
        ph = 2 * math.pi * freq * t
        v = math.sin(ph) if shape == "sine" else (1.0 if math.sin(ph) >= 0 else -1.0) * 0.6 if shape == "square" else (2 * ((freq * t) % 1) - 1) * 0.6
        out.append(v * env * vol)
    return out


def noise_burst(sec, vol, decay, seed, lowpass=0.2):
    rnd = Noise(seed)
    out, y = [], 0.0
    for i in range(_n(sec)):
        t = i / RATE
        y += lowpass * (rnd() - y)
        out.append(y * vol * math.exp(-t / decay) * 3)
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0] * len(tracks)
    n = max(_n(o) + len(t) for t, o in zip(tracks, offsets))
    out = [0.0] * n
    for t, o in zip(tracks, offsets):
        s = _n(o)
        for i, v in enumerate(t):
            out[s + i] += v
    return out


def gunfire(shots, gap, seed):
    return mix(*[noise_burst(0.12, 0.9, 0.03, seed + k, 0.5) for k in range(shots)], offsets=[k * gap for k in range(shots)])


def explosion(sec, seed, low=0.05):
    boom = noise_burst(sec, 1.0, sec / 4, seed, low)
    thump = tone(55, min(sec, 0.5), 0.6, 0.002, 0.12)
    return mix(boom, thump)


def engine(sec, base, seed, wobble=3.0):
    rnd = Noise(seed)
    out = []
    ph = 0.0
    for i in range(_n(sec)):
        t = i / RATE
        f = base * (1 + 0.05 * math.sin(2 * math.pi * wobble * t))
        ph += f / RATE
        env = min(1.0, t / 0.1) * min(1.0, (sec - t) / 0.2)
        out.append(env * (0.35 * (2 * (ph % 1) - 1) + 0.15 * rnd()))
    return out


def whoosh(sec, seed):
    rnd = Noise(seed)
    out, y = [], 0.0
    for i in range(_n(sec)):
        t = i / RATE
        a = 0.02 + 0.3 * t / sec
        y += a * (rnd() - y)
        out.append(y * math.sin(math.pi * t / sec) * 1.5)
    return out


NOTE = {n: 440 * 2 ** ((k - 9) / 12) for k, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def note(name, octave=4):
    return NOTE[name] * 2 ** (octave - 4)


def melody(notes, beat, vol=0.35, shape="square"):
    parts, offs, t = [], [], 0.0
    for (n, o, length) in notes:
        if n != "-":
            parts.append(mix(tone(note(n, o), beat * length * 0.95, vol, 0.005, beat * length * 0.6, shape),
                             tone(note(n, o - 1), beat * length * 0.95, vol * 0.4, 0.005, beat * length, "sine")))
            offs.append(t)
        t += beat * length
    return mix(*parts, offsets=offs)


def chime():
    return mix(tone(note("E", 5), 1.2, 0.4, 0.005, 0.4), tone(note("C", 5), 1.2, 0.4, 0.005, 0.4), offsets=[0, 0.35])


def level(up):
    seq = [("C", 5), ("E", 5), ("G", 5), ("C", 6)] if up else [("C", 5), ("G", 4), ("E", 4), ("C", 4)]
    return melody([(n, o, 1) for n, o in seq], 0.09, 0.3)


def fanfare():
    return melody([("C", 5, 1), ("C", 5, 1), ("C", 5, 1), ("G", 5, 3), ("E", 5, 1), ("G", 5, 4)], 0.14)


MARCH = [("C", 4, 2), ("E", 4, 1), ("G", 4, 1), ("C", 5, 2), ("G", 4, 2), ("A", 4, 1), ("G", 4, 1), ("F", 4, 1), ("E", 4, 1),
         ("D", 4, 2), ("G", 4, 2), ("E", 4, 1), ("D", 4, 1), ("C", 4, 2), ("-", 4, 2)]

def drum_roll(sec, seed, start_vol=0.1, end_vol=0.6):
    """A snare roll that swells from start_vol to end_vol."""
    strokes = int(sec / 0.06)
    hits = [noise_burst(0.08, start_vol + (end_vol - start_vol) * k / max(1, strokes - 1), 0.02, seed + k, 0.6)
            for k in range(strokes)]
    return mix(*hits, offsets=[k * 0.06 for k in range(strokes)])


def march_beat(beats, beat, seed):
    """A bass drum on every beat and a snare on the off-beats."""
    parts, offs = [], []
    for k in range(beats):
        parts.append(tone(60, 0.2, 0.5, 0.002, 0.08))
        offs.append(k * beat)
        if k % 2:
            parts.append(noise_burst(0.1, 0.35, 0.03, seed + k, 0.5))
            offs.append(k * beat + beat / 2)
    return mix(*parts, offsets=offs)


def chord(names, sec, vol=0.2, attack=0.4):
    """A held chord of (note, octave) pairs that swells in and dies away slowly."""
    return mix(*[tone(note(n, o), sec, vol, attack, sec / 2.5, "sine") for n, o in names])


def opening():
    """The title's music, long enough for the whole title: a swelling drum roll under a horn
    call while the message lines wipe in, the march while they slide apart, a broad
    restatement while the logo fades in, and a held chord over the finished picture (about
    21 seconds)."""
    beat = 0.3
    call = [("G", 4, 2), ("C", 5, 2), ("D", 5, 1), ("E", 5, 3), ("-", 4, 2), ("G", 4, 2), ("C", 5, 2), ("E", 5, 1), ("G", 5, 3)]
    broad = [("C", 5, 2), ("G", 4, 2), ("E", 5, 2), ("D", 5, 2), ("C", 5, 2), ("A", 4, 2), ("G", 4, 2), ("D", 5, 2), ("C", 5, 4)]
    march_start = 6.6
    broad_start = march_start + 22 * beat
    end_start = broad_start + 20 * 0.36
    return mix(
        drum_roll(march_start - 0.2, 40),
        chord([("C", 3), ("G", 3)], march_start, 0.18, 1.5),
        melody(call, beat, 0.3),
        melody(MARCH, beat, 0.3),
        march_beat(22, beat, 60),
        melody([(n, o - 2, d) for n, o, d in MARCH], beat, 0.15, "sine"),
        melody(broad, 0.36, 0.3),
        chord([("C", 4), ("E", 4), ("G", 4)], 20 * 0.36, 0.12, 0.6),
        drum_roll(1.2, 90, 0.1, 0.5),
        chord([("C", 3), ("C", 4), ("E", 4), ("G", 4), ("C", 5)], 5.0, 0.16, 0.05),
        offsets=[0.1, 0.0, 1.0, march_start, march_start, march_start, broad_start, broad_start, end_start - 1.2, end_start])


# Effect slots and tunes: file name -> samples.
SOUNDS = {
    "mvse00.wav": lambda: gunfire(4, 0.09, 1),                # small arms
    "mvse01.wav": lambda: gunfire(2, 0.25, 7),                # cannon
    "mvse02.wav": lambda: engine(1.0, 55, 3),                 # tracks and diesel
    "mvse03.wav": lambda: engine(1.0, 110, 4, 1.0),           # jet
    "mvse04.wav": lambda: engine(1.0, 22, 5, 12.0),           # rotor
    "mvse05.wav": lambda: engine(1.2, 40, 6, 0.5),            # ship engine
    "mvse06.wav": lambda: whoosh(1.0, 8),                     # missile launch
    "mvse07.wav": lambda: mix(tone(880, 0.08, 0.3), tone(660, 0.12, 0.3), offsets=[0, 0.1]),  # march step / order
    "mvse08.wav": lambda: noise_burst(0.4, 0.5, 0.1, 9, 0.1),  # digging, building
    "mvse09.wav": lambda: mix(tone(300, 0.3, 0.3, 0.01, 0.1, "saw"), noise_burst(0.3, 0.3, 0.1, 10, 0.3)),  # loading
    "exp0.wav": lambda: explosion(0.8, 11, 0.1),
    "exp1.wav": lambda: explosion(1.2, 12, 0.06),
    "exp2.wav": lambda: mix(explosion(1.5, 13, 0.04), explosion(1.0, 14, 0.08), offsets=[0, 0.3]),
    "button.wav": lambda: tone(1200, 0.05, 0.35, 0.001, 0.015),
    "chime00.wav": chime,
    "call00.wav": lambda: mix(tone(660, 0.15, 0.3), tone(880, 0.2, 0.3), offsets=[0, 0.16]),
    "alert00.wav": lambda: mix(*[tone(990, 0.12, 0.3, 0.002, None, "square") for _ in range(3)], offsets=[0, 0.2, 0.4]),
    "Lvup.wav": lambda: level(True),
    "Lvdown.wav": lambda: level(False),
    "FANFARE.wav": fanfare,
    "START.wav": lambda: melody(MARCH, 0.22),
    "OPENING.wav": opening,
    "VICTORY.wav": lambda: melody([("C", 5, 1), ("E", 5, 1), ("G", 5, 1), ("C", 6, 3), ("G", 5, 1), ("C", 6, 4)], 0.18),
    "DEFEAT.wav": lambda: melody([("A", 4, 2), ("F", 4, 2), ("D", 4, 2), ("A", 3, 6)], 0.25, 0.3, "sine"),
    "ENDING.wav": lambda: melody(list(reversed(MARCH)), 0.26, 0.3, "sine"),
}


# National anthems of the countries (anthem.lst names them): short, solemn tunes in
# different keys and metres, so each country sounds like itself.
_ANTHEM_LINES = [
    [("C", 4, 2), ("G", 4, 1), ("A", 4, 1), ("G", 4, 2), ("E", 4, 2), ("F", 4, 1), ("E", 4, 1), ("D", 4, 2), ("C", 4, 4)],
    [("A", 3, 3), ("C", 4, 1), ("E", 4, 2), ("A", 4, 2), ("G", 4, 1), ("F", 4, 1), ("E", 4, 2), ("A", 3, 4)],
    [("D", 4, 1), ("F", 4, 1), ("A", 4, 2), ("G", 4, 1), ("F", 4, 1), ("E", 4, 2), ("D", 4, 1), ("E", 4, 1), ("D", 4, 4)],
    [("G", 4, 2), ("B", 4, 2), ("D", 5, 3), ("C", 5, 1), ("B", 4, 2), ("A", 4, 2), ("G", 4, 4)],
    [("F", 4, 2), ("A", 4, 1), ("C", 5, 1), ("F", 5, 2), ("E", 5, 1), ("D", 5, 1), ("C", 5, 2), ("A", 4, 2), ("F", 4, 4)],
    [("E", 4, 1), ("E", 4, 1), ("B", 4, 2), ("A", 4, 1), ("G", 4, 1), ("F#", 4, 2), ("E", 4, 4)],
    [("C", 5, 2), ("B", 4, 1), ("A", 4, 1), ("G", 4, 2), ("C", 5, 2), ("D", 5, 2), ("E", 5, 4)],
    [("D", 4, 2), ("D", 4, 1), ("E", 4, 1), ("F#", 4, 2), ("A", 4, 2), ("G", 4, 1), ("F#", 4, 1), ("E", 4, 2), ("D", 4, 4)],
]

ANTHEMS = {
    "anthem%02d.wav" % (i + 1): (lambda line=line, beat=0.24 + 0.02 * (i % 3): melody(line + line, beat, 0.3, "sine"))
    for i, line in enumerate(_ANTHEM_LINES)
}
