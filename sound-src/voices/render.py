"""Renders every voice of the game: one OGG per spoken dialogue row, per item description and the intro.

Run by scripts/make-voices, which installs the tools first. Reads the game's own tables (the English
dialogue texts, the staging table with its speakers and rooms, the rows that borrow another recording,
the item descriptions, the intro line) and the recipes beside this file (voices.tsv, cast.tsv,
say-as.tsv). The render is deterministic: the same sources give the same bytes.

    render.py OUT_DIR [NAME...]     NAME: Speech12, Inspect5, IntroPowersGone (default: everything)
    render.py --list                what would be rendered: file, character, text
"""
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ROWS = 454

# Every voice is brought to one loudness, below the music's (its songs are levelled to -18 dBFS RMS).
TARGET_RMS_DB = -21.0
PEAK_DB = -1.0
RATE = 22050
VORBIS_QUALITY = "1"
# A line's voice stays within these bounds of its subtitle's reading time (the speech frame's length
# rule: 0.4 s + 0.06 s a character, at least 1.5 s), and between 0.5 s and 12 s.
READING_BASE, READING_PER_CHAR, READING_MIN = 0.4, 0.06, 1.5
FIT_FACTOR = 2.3  # a little inside the factor of 2.5 the game's test allows
SHORTEST, LONGEST = 0.6, 11.5

SLT = "cmu_us_slt_arctic_hts"
DIPHONES = {"kal": "kal_diphone", "ked": "ked_diphone"}


def source(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def c_string(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def tsv(name):
    rows = []
    for line in open(os.path.join(HERE, name), encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        rows.append(re.split(r"\s{2,}", line.strip()))
    return rows


# --- the game's tables ---------------------------------------------------------------------------

def dialogue_texts():
    found = {int(m.group(2)): c_string(m.group(1)) for m in re.finditer(
        r'^\s+"((?:[^"\\]|\\.)*)",\s*//\s*(\d+)\s*$', source("game/dialogue/dialogue_text_en.cpp"), re.M)}
    assert sorted(found) == list(range(ROWS)), "the English dialogue table has one line a row"
    return found


def staging():
    found = {}
    for m in re.finditer(r"\{(\d+),\s*\d+,\s*\d+,\s*\d+,\s*\d+,\s*\w+\},\s*//\s*(\d+)\s+(.+)$",
                         source("game/dialogue/dialogue_staging.cpp"), re.M):
        found[int(m.group(2))] = (int(m.group(1)), m.group(3).strip())
    assert sorted(found) == list(range(ROWS)), "the staging table has one line a row"
    return found


def borrowed_rows():
    text = source("game/dialogue/dialogue_row_properties.cpp")
    borrowed = set()
    for table in ("kBorrowedDialogueVoices", "kInspectDialogueVoices"):
        body = text[text.index(table):]
        body = body[:body.index("}};")]
        borrowed |= {int(m.group(1)) for m in re.finditer(r"\{(\d+),\s*\d+\}", body)}
    assert len(borrowed) == 50, "27 rows borrow another row's recording, 23 an item description's"
    return borrowed


def inspect_texts(rows):
    text = source("game/text/inspect_en.cpp")
    named = {m.group(1): c_string(m.group(2))
             for m in re.finditer(r'constexpr InspectText (\w+) = says\("((?:[^"\\]|\\.)*)"\);', text)}
    body = text[text.index("kInspectEnglish{"):]
    entries = []
    for m in re.finditer(r'^\s+(?:says\("((?:[^"\\]|\\.)*)"\)|saysRow\((\d+)\)|(\w+)),\s*//\s*(\d+)',
                         body, re.M):
        words = c_string(m.group(1)) if m.group(1) is not None else (
            rows[int(m.group(2))] if m.group(2) else named[m.group(3)])
        entries.append((int(m.group(4)), words))
    assert [item for item, _ in entries] == list(range(54, 106)), "one description for each of 52 items"
    return [words for _, words in entries]


def intro_line():
    m = re.search(r'\.introDraculaCall = "((?:[^"\\]|\\.)*)"', source("game/text/interface_texts_en.cpp"))
    return c_string(m.group(1))


# Descriptions that are word for word another one's play that recording (further keys and wigs).
SHARED_INSPECT = {20: 19, 21: 19, 27: 23, 41: 23, 42: 23}
PLACEHOLDER_TEXTS = {"NOT IN USE", "FREE"}


def lines():
    """Every file to render: (name, character, text)."""
    texts, stage, borrowed = dialogue_texts(), staging(), borrowed_rows()
    cast, rows_cast, intro = {}, {}, None
    for fields in tsv("cast.tsv"):
        if fields[0].startswith("row "):
            rows_cast[int(fields[0][4:])] = fields[2]
        elif fields[0] == "intro":
            intro = fields[2]
        else:
            cast[(fields[0], int(fields[1]))] = fields[2]
    out = []
    for row in range(1, ROWS):
        speaker, room = stage[row]
        if row in borrowed or texts[row] in PLACEHOLDER_TEXTS:
            continue
        character = rows_cast.get(row) or ("vimble" if speaker == 0 else cast.get((room, speaker)))
        assert character, f"row {row}: nobody is cast as speaker {speaker} in the {room}"
        out.append((f"Audio/Dialogue/Speech{row}", character, texts[row]))
    for index, words in enumerate(inspect_texts(texts)):
        if index not in SHARED_INSPECT:
            out.append((f"Audio/Inspect/Inspect{index}", "vimble", words))
    out.append(("Audio/IntroPowersGone", intro, intro_line()))
    return out


# --- rendering -----------------------------------------------------------------------------------

def run(*cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, **kw)


def sox_stat(path, key):
    out = run("sox", path, "-n", "stats").stderr.decode()
    m = re.search(rf"^{re.escape(key)}\s+(-?[\d.]+|-inf)", out, re.M)
    return float(m.group(1)) if m and m.group(1) != "-inf" else -120.0


def seconds(path):
    return float(run("soxi", "-D", path).stdout.decode().strip())


def spelt(text, spellings):
    for written, said in spellings:
        text = re.sub(rf"(?<!\w){re.escape(written)}(?!\w)", said, text)
    return text.replace("…", "...").replace("’", "'")


def synthesise(voice, text, wav, work):
    engine, name, pitch, rate = voice["engine"], voice["voice"], voice["pitch"], voice["rate"]
    txt = os.path.join(work, "line.txt")
    with open(txt, "w", encoding="latin-1", errors="replace") as f:
        f.write(text + "\n")
    if engine == "hts":
        run("text2wave", "-eval", f"(voice_{SLT})",
            "-eval", f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {rate}))))',
            "-o", wav, txt)
    elif engine == "diphone":
        f0 = float(pitch)
        run("text2wave", "-eval", f"(voice_{DIPHONES[name]})",
            "-eval", f"(set! int_lr_params '((target_f0_mean {f0}) (target_f0_std {f0 * 0.16:.1f}) "
                     f"(model_f0_mean 170) (model_f0_std 34)))",
            "-eval", f"(Parameter.set 'Duration_Stretch {1.0 / float(rate):.3f})",
            "-o", wav, txt)
    elif engine == "espeak":
        run("espeak-ng", "-v", name, "-p", pitch, "-s", rate, "-w", wav, "-f", txt)
    else:
        raise ValueError(f"unknown engine {engine}")


def reading_time(text):
    return max(READING_MIN, READING_BASE + READING_PER_CHAR * len(text))


def render(job, voices, spellings, out_dir):
    name, character, text = job
    voice = voices[character]
    with tempfile.TemporaryDirectory() as work:
        raw, shaped, fitted, level = (os.path.join(work, f) for f in ("raw.wav", "s.wav", "f.wav", "l.wav"))
        synthesise(voice, spelt(text, spellings), raw, work)
        chain = ["silence", "1", "0.02", "0.3%", "reverse", "silence", "1", "0.02", "0.3%", "reverse",
                 "pad", "0.05", "0.3"]
        if voice["engine"] == "hts" and int(voice["pitch"]) != 0:
            chain += ["pitch", voice["pitch"]]
        if voice["effects"] != "-":
            chain += voice["effects"].split()
        chain += ["rate", str(RATE), "silence", "-l", "1", "0.01", "0.1%", "reverse",
                  "silence", "1", "0.01", "0.1%", "reverse"]
        run("sox", "-R", "-D", raw, "-c", "1", "-b", "16", shaped, "remix", "-", *chain)
        # The voice keeps to the line's reading time: a long one is spoken faster, a short one gets a
        # breath of silence after it.
        length, reading = seconds(shaped), reading_time(text)
        longest = min(LONGEST, reading * FIT_FACTOR)
        shortest = max(SHORTEST, reading / FIT_FACTOR)
        if length > longest:
            run("sox", "-R", "-D", shaped, fitted, "tempo", "-s", f"{length / longest:.4f}")
        elif length < shortest:
            run("sox", "-R", "-D", shaped, fitted, "pad", "0", f"{shortest - length:.3f}")
        else:
            shutil.copy(shaped, fitted)
        gain = TARGET_RMS_DB - sox_stat(fitted, "RMS lev dB")
        run("sox", "-R", "-D", fitted, level, "gain", f"{gain:.2f}")
        if sox_stat(level, "Pk lev dB") > PEAK_DB:
            run("sox", "-R", "-D", level, fitted, "norm", str(PEAK_DB))
            shutil.copy(fitted, level)
        target = os.path.join(out_dir, name + ".ogg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        serial = int(hashlib.sha1(name.encode()).hexdigest()[:7], 16)
        run("oggenc", "-Q", "-q", VORBIS_QUALITY, "-s", str(serial), "-o", target, level)
        return name, character, seconds(level)


def load_voices():
    voices = {}
    for fields in tsv("voices.tsv"):
        character, engine, voice, pitch, rate = fields[:5]
        effects = fields[5] if len(fields) > 5 else "-"
        voices[character] = dict(engine=engine, voice=voice, pitch=pitch, rate=rate, effects=effects)
    return voices


def main(argv):
    jobs = lines()
    voices = load_voices()
    missing = {c for _, c, _ in jobs if c not in voices}
    assert not missing, f"no voice in voices.tsv for {sorted(missing)}"
    if argv[:1] == ["--list"]:
        for name, character, text in jobs:
            print(f"{name}\t{character}\t{text}")
        return 0
    out_dir, wanted = argv[0], set(argv[1:])
    if wanted:
        jobs = [j for j in jobs if os.path.basename(j[0]) in wanted]
    spellings = [(f[0], f[1]) for f in tsv("say-as.tsv")]
    started = time.time()
    workers = int(os.environ.get("VOICE_JOBS", os.cpu_count() or 4))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        done = list(pool.map(lambda j: render(j, voices, spellings, out_dir), jobs))
    total = sum(length for _, _, length in done)
    print(f"make-voices: {len(done)} voices, {total / 60:.1f} min of speech, rendered in "
          f"{time.time() - started:.0f} s on {workers} workers into {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
