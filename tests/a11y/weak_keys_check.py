"""Weak keys from end to end: a student's known mistakes in the trainer's key
record and on the class report's keyboard.

Run by run-desktop.sh (private X server with openbox, D-Bus session, AT-SPI bus):

    weak_keys_check.py --trainer PATH --report PATH [--keep DIR]

The trainer is driven with the keyboard alone. Each new target it tells a
screen reader («Цель: …», the name of the object it reports the focus on) is
taken from the AT-SPI focus events, so every key is typed for a known target:
    level 3 (Рус4): words; in every other word one letter (never one of GOOD)
        is first typed as its capital, taken back with Backspace, then typed
        right: a wrong key for that letter;
    level 2 (Рус2): symbols; a symbol of GOOD is typed right at once, any other
        first as a capital letter (no symbol of the level is one), then right.
Level 2 goes on until enough keys have been the target often enough for the
report to colour them. What was pressed gives the key record the trainer must
write at Выход (Трен-клавиши.jsonl beside Трен.txt); it is compared whole.
Then the class report is opened on the folder: every key of the student's
Russian keyboard must be drawn in the colour of its error rate, read from the
screen's pixels where AT-SPI places the key, and described by its counts.
At last a second process appends a record to the key file; the open report
must redraw the key it names and say when it was updated.
Exit code 0 when all of this holds, 1 otherwise; --keep DIR keeps the
student's folder and the screenshots there.
"""

import argparse
import collections
import colorsys
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from orca_check import MARK_NAMES, RUSSIAN_MARKS, Failure, children, key_of, press, program_objects

TIMEOUT = 30.0
SURNAME = "Петрова"
MINUTES = "30"
WORDS = 30
# Letters frequent in the words, so that they soon have enough data; always
# typed right. Every other symbol is mistyped on level 2, and in every other
# word one of its other letters.
GOOD = "оаеинтрс"
# The report's rules: a key seen fewer times has no rate; the scale runs from
# green (no errors) to red (this share and above).
FEWEST_SEEN = 20
SCALE_TOP = 0.3
FEW_DATA_COLOUR = (0xBD, 0xBD, 0xBD)
# How many keys of each kind must have enough data before level 2 ends.
ENOUGH_KEYS = 3
MOST_SYMBOLS = 3000
RUSSIAN_LETTERS = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
TARGET = re.compile(r"^Цель: (.+)$")
DESCRIPTION = re.compile(r"^«(.+?)»: увидено (\d+), ошибок (\d+)")
UPDATED = re.compile(r"^обновлено \d\d:\d\d:\d\d$")


# --- the desktop -------------------------------------------------------------


class Focus:
    """What the programs tell a screen reader, in order: the (name, description)
    of each object they report the focus on, and each text they announce."""

    def __init__(self):
        self.reports = collections.deque()
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")
        # Where Qt has the announcement event (6.8 and later) the targets come
        # as announcements, with the text in the event.
        pyatspi.Registry.registerEventListener(self._announced, "object:announcement")

    def _focused(self, event):
        if not event.detail1:
            return
        try:
            self.reports.append((event.source.name or "", event.source.description or ""))
        except Exception:  # an object that went away
            pass

    def _announced(self, event):
        if isinstance(event.any_data, str):
            self.reports.append((event.any_data, ""))

    def next(self, end):
        context = GLib.MainContext.default()
        while not self.reports:
            if time.monotonic() >= end:
                return None
            if not context.iteration(False):
                time.sleep(0.002)
        return self.reports.popleft()

    def wait(self, text, timeout=TIMEOUT, pid=None):
        """Waits for the focus on an object whose name or description holds text.
        With pid, the program's focused object is also looked at every second:
        a program just started may give its first focus before it learns that
        someone listens."""
        end = time.monotonic() + timeout
        while True:
            report = self.next(min(end, time.monotonic() + 1.0))
            if report is not None:
                if any(text in part for part in report):
                    return report
                continue
            if pid is not None:
                focused = program_objects(pid, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED)
                                          and text in (node.name or "") + "\n" + (node.description or ""))
                if focused:
                    return focused[0].name, focused[0].description
            if time.monotonic() >= end:
                raise Failure("no focus on %r" % text)

    def target(self, timeout=TIMEOUT):
        """Waits for the next target the drill announces; returns its text."""
        end = time.monotonic() + timeout
        while True:
            report = self.next(end)
            if report is None:
                raise Failure("no new target was announced")
            found = TARGET.match(report[0])
            if found:
                return MARK_NAMES.get(found.group(1), found.group(1))


def pump(seconds):
    """Lets the events of a while arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def type_char(char):
    press(*(RUSSIAN_MARKS.get(char) or key_of(char)))


def keys(*names):
    for name in names:
        press(*key_of(name))


def wait_for(what, probe, timeout=TIMEOUT):
    """Runs probe until it gives something true; returns that."""
    end = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() >= end:
            raise Failure("waited in vain for " + what)
        pump(0.1)


def press_button(pid, name):
    """Presses the showing button of that name through its AT-SPI action."""

    def button(node):
        return node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name

    wait_for("the button " + name, lambda: program_objects(pid, button))[0].queryAction().doAction(0)


def screen_pixels():
    """The whole screen as (width, height, RGB bytes), from ImageMagick's import."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True,
                          check=True, timeout=60).stdout
    # P6, width, height, maximum value, each after white space; then the pixels.
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not fields or fields.group(3) != b"255":
        raise Failure("import gave no 8-bit PPM picture")
    return int(fields.group(1)), int(fields.group(2)), data[fields.end():]


def face_colour(screen, extents):
    """The most frequent colour inside a key, its border and caption aside."""
    width, height, pixels = screen
    x, y, w, h = extents
    if w < 8 or h < 8 or x < 0 or y < 0 or x + w > width or y + h > height:
        raise Failure("a key lies off the screen at %r" % (extents,))
    counts = collections.Counter()
    for row in range(y + 3, y + h - 3):
        start = (row * width + x + 3) * 3
        line = pixels[start:start + (w - 6) * 3]
        counts.update(line[i:i + 3] for i in range(0, len(line), 3))
    return tuple(counts.most_common(1)[0][0])


# --- what the key record and the report must hold ----------------------------


class Level:
    """The key record a level must get: per target character seen, first and
    what was typed instead; nothing typed beyond the words."""

    def __init__(self, name):
        self.name = name
        self.keys = {}
        self.extra = collections.Counter()

    def key(self, char):
        return self.keys.setdefault(char, {"seen": 0, "first": 0, "typed": collections.Counter()})

    def symbol(self, target, wrong):
        """Level 2: a target typed right, after the wrong character when there is one."""
        key = self.key(target)
        key["seen"] += 1
        if wrong:
            key["typed"][wrong] += 1
        else:
            key["first"] += 1

    def word(self, target, taken_back=None):
        """Level 3: a word done; taken_back: (place, character) of a wrong
        character typed at that place of the box and taken back again, a wrong
        key for the word's character there."""
        for place, want in enumerate(target):
            key = self.key(want)
            key["seen"] += 1
            if taken_back and taken_back[0] == place:
                key["typed"][taken_back[1]] += 1
            else:
                key["first"] += 1

    def as_record(self):
        return {
            "level": self.name,
            "layout": "ru",
            "keys": {
                char: {"seen": key["seen"], "first": key["first"], "typed": dict(key["typed"])}
                for char, key in self.keys.items()
            },
            "extra": dict(self.extra),
        }


def totals(levels):
    """Per lower-case character, over the levels: [seen, first]."""
    summed = collections.defaultdict(lambda: [0, 0])
    for level in levels:
        for char, key in level.keys.items():
            summed[char.lower()][0] += key["seen"]
            summed[char.lower()][1] += key["first"]
    return summed


def rate_colour(seen, first):
    """The colour the report gives a key: grey below FEWEST_SEEN, else its
    error rate on the scale from green (120 degrees) through yellow to red."""
    if seen < FEWEST_SEEN:
        return FEW_DATA_COLOUR
    share = min(max((seen - first) / seen / SCALE_TOP, 0.0), 1.0)
    return tuple(round(c * 255) for c in colorsys.hsv_to_rgb((1.0 - share) * 120.0 / 360.0, 0.75, 0.92))


def close_colours(a, b):
    return all(abs(x - y) <= 3 for x, y in zip(a, b))


# --- the trainer ---------------------------------------------------------------


def start_drill(focus, tabs):
    """From the minutes box, Tab to a level button, open its drill and start it."""
    keys(*["Tab"] * tabs)
    focus.wait("Русский, уровень %d" % tabs)
    keys("space")
    focus.wait("Нажмите Enter, чтобы начать")
    keys("Return")


def type_words(focus, level):
    target = focus.target()
    for n in range(WORDS):
        # Never a letter of GOOD, which stay right at the first try everywhere.
        places = [i for i, c in enumerate(target) if c in RUSSIAN_LETTERS and c not in GOOD]
        if n % 2 == 1 and places:
            # A capital is never right in a word: it goes into the box, and
            # Backspace takes it out of the box again.
            at = places[n // 2 % len(places)]
            for char in target[:at]:
                type_char(char)
            type_char(target[at].upper())
            keys("BackSpace")
            for char in target[at:]:
                type_char(char)
            level.word(target, (at, target[at].upper()))
        else:
            for char in target:
                type_char(char)
            level.word(target)
        target = focus.target()


def enough(levels):
    """Whether the report will colour ENOUGH_KEYS mistyped keys red and as many
    right keys green."""
    summed = totals(levels)
    red = [c for c, (seen, first) in summed.items() if seen >= FEWEST_SEEN and seen - first >= SCALE_TOP * seen]
    green = [c for c, (seen, first) in summed.items() if seen >= FEWEST_SEEN and first == seen]
    return len(red) >= ENOUGH_KEYS and len(green) >= ENOUGH_KEYS


def type_symbols(focus, level, levels):
    target = focus.target()
    for _ in range(MOST_SYMBOLS):
        wrong = None
        if target not in GOOD:
            # Рус2 asks for small letters and marks only, so a capital is always wrong.
            wrong = target.upper() if target in RUSSIAN_LETTERS else "Ж"
            type_char(wrong)
        type_char(target)
        level.symbol(target, wrong)
        # The next one comes only once this one was judged right.
        target = focus.target()
        if enough(levels):
            return
    raise Failure("%d symbols gave too few keys with enough data" % MOST_SYMBOLS)


def run_trainer(program, env, focus):
    """The lesson: level 3, then level 2, then Выход. Returns the levels typed."""
    words, symbols = Level("Ру3"), Level("Ру2")
    trainer = subprocess.Popen([program], env=env, cwd=env["HOME"])
    try:
        focus.wait("Фамилия", pid=trainer.pid)
        for char in SURNAME:
            type_char(char)
        keys("Tab")
        focus.wait("Время работы в минутах")
        keys(*MINUTES)
        start_drill(focus, 3)
        type_words(focus, words)
        # A target on the screen when the run ends was not answered: it counts nothing.
        press_button(trainer.pid, "Результат")
        press_button(trainer.pid, "В начало")
        focus.wait("Время работы в минутах")
        start_drill(focus, 2)
        type_symbols(focus, symbols, [words, symbols])
        press_button(trainer.pid, "Результат")
        press_button(trainer.pid, "Выход")
        press_button(trainer.pid, "Нет")
        trainer.wait(timeout=60)
        if trainer.returncode != 0:
            raise Failure("the trainer ended with %s" % trainer.returncode)
    finally:
        if trainer.poll() is None:
            trainer.kill()
            trainer.wait()
    return [words, symbols]


def check_key_record(path, levels):
    """The key file holds one line: the session, exactly as it was typed."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    if len(lines) != 1:
        raise Failure("%d lines in the key file instead of one" % len(lines))
    record = json.loads(lines[0])
    if record.get("v") != 1 or record.get("surname") != SURNAME:
        raise Failure("a record of another shape or student: %r" % {k: record.get(k) for k in ("v", "surname")})
    datetime.datetime.strptime(record["date"], "%Y-%m-%dT%H:%M:%S")
    got = []
    for entry in record["levels"]:
        for key in entry["keys"]:
            times = key.get("ms", [])
            # Level 2 times every right key; a word has no times.
            timed = key["seen"] if entry["level"] == "Ру2" else 0
            if len(times) != timed or any(not isinstance(t, int) or t < 0 for t in times):
                raise Failure("%s %r: times %r for %d right keys" % (entry["level"], key["key"], times, timed))
        keys_ = {k["key"]: {"seen": k["seen"], "first": k["first"], "typed": k["typed"]} for k in entry["keys"]}
        got.append({"level": entry["level"], "layout": entry["layout"], "keys": keys_, "extra": entry["extra"]})
    want = [level.as_record() for level in levels]
    if got != want:
        for g, w in zip(got + [None] * len(want), want + [None] * len(got)):
            if g != w:
                print("    expected %s" % json.dumps(w, ensure_ascii=False, sort_keys=True))
                print("    written  %s" % json.dumps(g, ensure_ascii=False, sort_keys=True))
        raise Failure("the key record is not what was typed")
    return record


# --- the report ----------------------------------------------------------------


def keyboard_keys(pid):
    """The keys of the student's Russian keyboard: character -> (description, extents)."""

    def keyboard(node):
        return node.name == "Русская раскладка, ученик" and node.childCount > 30

    view = wait_for("the student's Russian keyboard", lambda: program_objects(pid, keyboard))[0]
    found = {}
    for key in children(view):
        name = "" if key is None else key.name
        char = " " if name == "пробел" else name
        if len(char) != 1:
            continue  # Shift, Tab and the other keys that type nothing
        box = key.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        found[char] = (key.description or "", (box.x, box.y, box.width, box.height))
    if len(found) < 33:
        raise Failure("only %d character keys on the keyboard" % len(found))
    return found


def check_keyboard(pid, summed, shots, label):
    """Every character key: its description and its colour on the screen.
    Returns the names of the keys that differ, with what was found."""
    shown = keyboard_keys(pid)
    screen = screen_pixels()
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(shots, label + ".png")], check=False)
    wrong = []
    for char, (description, extents) in sorted(shown.items()):
        seen, first = summed.get(char, (0, 0))
        said = DESCRIPTION.match(description)
        if not said or (int(said.group(2)), int(said.group(3))) != (seen, seen - first):
            wrong.append("%r described %r, not seen %d, wrong %d" % (char, description, seen, seen - first))
        colour, want = face_colour(screen, extents), rate_colour(seen, first)
        if not close_colours(colour, want):
            wrong.append("%r drawn %s, not %s" % (char, "#%02x%02x%02x" % colour, "#%02x%02x%02x" % want))
    return wrong


def updated_line(pid):
    lines = program_objects(
        pid, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("обновлено"))
    return lines[0].name if lines else ""


def open_keys_page(pid):
    def tab(node):
        return node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == "Клавиши"

    wait_for("the tab Клавиши", lambda: program_objects(pid, tab))[0].queryAction().doAction(0)


def append_record(path, record, char, seen):
    """Another process appends a session that had char wrong every time."""
    later = datetime.datetime.strptime(record["date"], "%Y-%m-%dT%H:%M:%S") + datetime.timedelta(minutes=1)
    line = json.dumps(
        {"v": 1, "date": later.strftime("%Y-%m-%dT%H:%M:%S"), "surname": record["surname"],
         "computer": record["computer"], "account": record["account"],
         "levels": [{"level": "Ру2", "layout": "ru",
                     "keys": [{"key": char, "seen": seen, "first": 0, "typed": {char.upper(): seen}, "ms": []}],
                     "extra": {}}]},
        ensure_ascii=False)
    subprocess.run([sys.executable, "-c", "import sys\nwith open(sys.argv[1], 'a', encoding='utf-8') as f:\n"
                    "    f.write(sys.argv[2] + '\\n')", path, line], check=True, timeout=30)


def run_report(program, env, folder, levels, record, shots):
    summed = totals(levels)
    report = subprocess.Popen([program, folder], env=env, cwd=env["HOME"])
    try:
        open_keys_page(report.pid)
        # The page is drawn a moment after it is chosen.
        end = time.monotonic() + TIMEOUT
        while True:
            wrong = check_keyboard(report.pid, summed, shots, "keys")
            if not wrong or time.monotonic() >= end:
                break
            pump(0.5)
        if wrong:
            raise Failure("the student's keyboard is not drawn from the record:\n      " + "\n      ".join(wrong))
        red = sorted(c for c, (s, f) in summed.items() if s >= FEWEST_SEEN and s - f >= SCALE_TOP * s)
        green = sorted(c for c, (s, f) in summed.items() if s >= FEWEST_SEEN and f == s)
        print("     red (mistyped): %s; green (typed right): %s" % (" ".join(red), " ".join(green)))

        # A key with too little data so far gets a session with it wrong every time.
        char = min((c for c in RUSSIAN_LETTERS if c not in GOOD), key=lambda c: summed.get(c, (0, 0))[0])
        before = updated_line(report.pid)
        # The line tells the time to the second: the append comes in a later one.
        wait_for("a second after the report was updated", lambda: time.strftime("%H:%M:%S") not in before)
        append_record(os.path.join(folder, "Трен-клавиши.jsonl"), record, char, FEWEST_SEEN + 5)
        summed[char][0] += FEWEST_SEEN + 5
        end = time.monotonic() + TIMEOUT
        while True:
            wrong = check_keyboard(report.pid, summed, shots, "keys-appended")
            line = updated_line(report.pid)
            if not wrong and UPDATED.match(line) and line != before:
                break
            if time.monotonic() >= end:
                raise Failure("the open report did not follow the appended record (%r, %r):\n      %s"
                              % (before, line, "\n      ".join(wrong)))
            pump(0.5)
        print("     appended %r wrong %d times: redrawn, %s" % (char, FEWEST_SEEN + 5, line))
    finally:
        report.terminate()
        try:
            report.wait(timeout=10)
        except subprocess.TimeoutExpired:
            report.kill()
            report.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trainer", required=True, help="the trainer's program")
    parser.add_argument("--report", required=True, help="the class report's program")
    parser.add_argument("--keep", help="keep the student's folder and the screenshots in this folder")
    args = parser.parse_args()

    home = tempfile.mkdtemp(prefix="weak-keys-home-")
    env = dict(os.environ)
    env.update(
        {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # A Russian classroom: the log's dates are written as the report reads them.
            "LANG": "ru_RU.UTF-8",
        }
    )
    folder = os.path.join(home, ".local/share/fingrel")
    shots = None
    if args.keep:
        shots = os.path.abspath(args.keep)
        os.makedirs(shots, exist_ok=True)
    focus = Focus()
    step = "the lesson in the trainer"
    try:
        levels = run_trainer(os.path.abspath(args.trainer), env, focus)
        symbols = sum(k["seen"] for k in levels[1].keys.values())
        print("ok   the lesson: %d words on level 3, %d symbols on level 2" % (WORDS, symbols))
        step = "the key record"
        if not os.path.exists(os.path.join(folder, "Трен.txt")):
            raise Failure("no results log after Выход")
        record = check_key_record(os.path.join(folder, "Трен-клавиши.jsonl"), levels)
        print("ok   the key record holds exactly what was typed")
        step = "the report's keyboard"
        run_report(os.path.abspath(args.report), env, folder, levels, record, shots)
        print("ok   the report draws each key in the colour of its rate and follows the folder")
    except Failure as error:
        print("FAIL %s: %s" % (step, error))
        return 1
    finally:
        if shots and os.path.isdir(folder):
            shutil.copytree(folder, os.path.join(shots, "fingrel"), dirs_exist_ok=True)
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
