"""What Orca says while a blind student works the programs with the keyboard.

Run by run-orca.sh (private X server with openbox, D-Bus session, AT-SPI bus,
PulseAudio null sink, speech-dispatcher):

    orca_check.py --program NAME=PATH [--program ...] [--file KEY=PATH ...] [--only ROW]

Orca is started once, with its debug log in the pipe ORCA_DEBUG_PIPE; every
"SPEECH OUTPUT" line it writes is what it sent to speech, and that is what the
rows below are judged by. For every row of SCENARIOS the program is started
afresh in a private HOME and driven by its steps:
    ("hear", TEXT)          wait until Orca says something that contains TEXT;
                            speech before it is passed over;
    ("hear_all", [TEXT..][, SECONDS])  wait until each TEXT has been said in one
                            utterance (for SECONDS at most, 30 unless given);
    ("hear_without", TEXT, NOT)  as "hear", and nothing said before it holds NOT;
    ("keys", NAME ...)      press keys, each a name in KEYCODES or one character
                            of the US layout (a Russian letter is typed by its
                            key on the us,ru layouts), "Control_L+End" with a
                            modifier held;
    ("fill", TEXT)          put TEXT into the focused text box through AT-SPI
                            ("{file:KEY}" is a --file path);
    ("targets", COUNT)      the drill: COUNT times, hear the new target said on
                            its own and type it; then hear one more, which
                            comes only when the last was typed right;
    ("settle",)             wait until Orca has done all it does for the last
                            key, as a student hears the end of what it says
                            before the next key.
Before a program is started Orca is given the time to forget the objects it
found gone (see Orca.forget_dead).
Exit code 0 when every row passes, 1 otherwise; a failing row prints what Orca
said last.
"""

import argparse
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

TIMEOUT = 30.0
HERE = os.path.dirname(os.path.abspath(__file__))

# X key codes of the US keyboard (evdev codes + 8), which the us,ru layouts share.
ROWS = {10: "1234567890-=", 24: "qwertyuiop[]", 38: "asdfghjkl;'`", 52: "zxcvbnm,./"}
SHIFTED = {10: "!@#$%^&*()_+", 24: "QWERTYUIOP{}", 38: 'ASDFGHJKL:"~', 52: "ZXCVBNM<>?"}
RUSSIAN = {10: "", 24: "йцукенгшщзхъ", 38: "фывапролджэё", 52: "ячсмитьбю."}
KEYCODES = {
    "Return": 36, "Tab": 23, "space": 65, "Escape": 9, "BackSpace": 22, "Home": 110, "End": 115,
    "Up": 111, "Down": 116, "Left": 113, "Right": 114, "Page_Down": 117, "Page_Up": 112,
    "Shift_L": 50, "Control_L": 37,
}
KEYCODES["Ё"] = 49


def key_of(char):
    """(key code, shift) of one character typed on the us,ru layouts."""
    if char in KEYCODES:
        return KEYCODES[char], False
    for first, row in ROWS.items():
        if char in row:
            return first + row.index(char), False
    for first, row in SHIFTED.items():
        if char in row:
            return first + row.index(char), True
    for first, row in RUSSIAN.items():
        if char.lower() in row:
            return first + row.index(char.lower()), char != char.lower()
    raise Failure("no key types %r" % char)


class Failure(Exception):
    pass


class Orca:
    """Orca with its debug log read line by line; what it sent to speech."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{'.*)?$")
    # Orca 48 keeps the objects it found gone by their Python hash, which is
    # their address, and forgets them only when it clears that store, once a
    # minute or on a children-changed event of the program it is in. An object
    # of a program started meanwhile can land at such an address; Orca then
    # takes it for gone and ignores all its events, its first focus among them.
    FOUND_DEAD = "AXObject: Adding to known dead objects"
    FORGOT_DEAD = "AXObject: Clearing local cache"

    def __init__(self, log_path):
        self.heard = queue.Queue()
        self.recent = []
        self.state = threading.Condition()
        self.last_line = time.monotonic()
        self.dead_known = False
        self.log = open(log_path, "w", encoding="utf-8")
        pipe = os.environ["ORCA_DEBUG_PIPE"]
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "orca_launch.py"), "-u", os.environ["ORCA_PREFS"]],
            stdout=self.log,
            stderr=subprocess.STDOUT,
        )
        self.reader = threading.Thread(target=self._read, args=(pipe,), daemon=True)
        self.reader.start()

    def _read(self, pipe):
        with open(pipe, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                self.log.write(line)
                with self.state:
                    self.last_line = time.monotonic()
                    if self.FOUND_DEAD in line:
                        self.dead_known = True
                    elif self.FORGOT_DEAD in line:
                        self.dead_known = False
                    self.state.notify_all()
                found = self.SPEECH.search(line)
                if found:
                    self.heard.put(found.group(1))

    def next_utterance(self, end):
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return None
            if self.process.poll() is not None:
                raise Failure("Orca ended with %s" % self.process.returncode)
            try:
                said = self.heard.get(timeout=min(left, 0.5))
            except queue.Empty:
                continue
            self.recent = (self.recent + [said])[-40:]
            return said

    def hear(self, wanted, timeout=TIMEOUT, without=None):
        """Waits for an utterance that holds every text of wanted; returns it.
        Fails at once when an utterance before it holds without."""
        end = time.monotonic() + timeout
        while True:
            said = self.next_utterance(end)
            if said is None:
                raise Failure("Orca did not say %r" % (wanted,))
            if all(w in said for w in wanted):
                return said
            if without and without in said:
                raise Failure("Orca said %r before %r" % (said, wanted))

    def settle(self, quiet=0.5, timeout=TIMEOUT):
        """Waits until Orca has written nothing for quiet seconds: it has
        handled every event it was sent and said all it had to."""
        end = time.monotonic() + timeout
        with self.state:
            while True:
                now = time.monotonic()
                if now - self.last_line >= quiet:
                    return
                if now >= end:
                    raise Failure("Orca did not settle in %d s" % timeout)
                self.state.wait(min(quiet - (now - self.last_line), end - now))

    def forget_dead(self, timeout=90.0):
        """Waits until Orca holds no object for gone, so that none of the next
        program's objects is taken for one (an Orca without that store never
        reports one)."""
        end = time.monotonic() + timeout
        with self.state:
            while self.dead_known:
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure("Orca did not forget the objects it found gone in %d s" % timeout)
                self.state.wait(left)

    def drain(self):
        """What was said since the last look, without waiting."""
        said = []
        while True:
            try:
                said.append(self.heard.get_nowait())
            except queue.Empty:
                break
        self.recent = (self.recent + said)[-40:]
        return said

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


def press(code, shift=False):
    if shift:
        pyatspi.Registry.generateKeyboardEvent(KEYCODES["Shift_L"], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(KEYCODES["Shift_L"], None, pyatspi.KEY_RELEASE)


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away
        return []


def program_objects(pid, wanted, showing=True):
    """The objects of the program's windows that wanted(object) accepts; with
    showing, only those on the screen."""
    found = []
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        stack = children(app)
        while stack:
            node = stack.pop()
            if node is None:
                continue
            try:
                if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                if wanted(node):
                    found.append(node)
            except Exception:
                continue
            stack.extend(children(node))
    return found


def focused_text(pid):
    """The editable text that has the focus in the program's windows."""
    focused = program_objects(pid, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED), showing=False)
    for node in focused:
        try:
            return node.queryEditableText()
        except Exception:
            pass
    return None


# The drill says each new target on its own, as "Цель: <what to type>", a
# punctuation mark by its name.
TARGET = re.compile(r"^Цель: (.+?)\.?$")
MARK_NAMES = {"кавычки": '"', "запятая": ",", "точка": ".", "двоеточие": ":", "точка с запятой": ";", "пробел": " "}
# Where the Russian layout has the marks (the drill locks that layout).
RUSSIAN_MARKS = {'"': (11, True), ";": (13, True), ":": (15, True), ".": (61, False), ",": (61, True), " ": (65, False)}


def type_targets(orca, count):
    typed = []
    end = time.monotonic() + TIMEOUT * count
    # One more target than typed: a new one comes only after a right answer.
    while len(typed) <= count:
        said = orca.next_utterance(end)
        if said is None:
            raise Failure("only %d targets were said: %r" % (len(typed), typed))
        found = TARGET.match(said)
        if not found:
            continue
        target = MARK_NAMES.get(found.group(1), found.group(1))
        typed.append(target)
        if len(typed) > count:
            break
        for char in target:
            press(*(RUSSIAN_MARKS.get(char) or key_of(char)))
    return typed


def run_steps(orca, steps, expand, pid):
    for step in steps:
        kind = step[0]
        if kind == "hear":
            orca.hear([expand(step[1])])
        elif kind == "hear_all":
            orca.hear([expand(t) for t in step[1]], *step[2:])
        elif kind == "hear_without":
            orca.hear([expand(step[1])], without=step[2])
        elif kind == "keys":
            for name in step[1:]:
                if name != "+" and "+" in name:
                    modifier, name = name.split("+")
                    pyatspi.Registry.generateKeyboardEvent(KEYCODES[modifier], None, pyatspi.KEY_PRESS)
                    press(*key_of(name))
                    pyatspi.Registry.generateKeyboardEvent(KEYCODES[modifier], None, pyatspi.KEY_RELEASE)
                else:
                    press(*key_of(name))
        elif kind == "fill":
            box = None
            end = time.monotonic() + TIMEOUT
            while box is None and time.monotonic() < end:
                box = focused_text(pid)
                time.sleep(0.1)
            if box is None:
                raise Failure("no text box has the focus")
            box.setTextContents(expand(step[1]))
        elif kind == "targets":
            type_targets(orca, step[1])
        elif kind == "settle":
            orca.settle()
        else:
            raise Failure("unknown step " + repr(step))


CROSSWORD_SAMPLE = [
    ("hear", "открыть"),
    ("keys", "space"),
    ("hear", "Открыть"),
    ("fill", "{file:sample}"),
    ("keys", "Return"),
    # The player opens on the first cell: row 4, column 8, the "р" of "ручка".
    ("hear", "Клетка: строка 4, столбец 8, номер 1, пусто"),
    ("keys", "р", "у", "ч"),
    ("hear", "строка 4, столбец 11"),
    # A wrong letter, then the last one right.
    ("keys", "н", "а"),
    ("keys", "Left"),
    ("hear", "строка 4, столбец 11, без номера, буква н"),
    # The questions are read line by line with the arrows.
    ("keys", "Tab"),
    ("hear", "Вопросы кроссворда"),
    # Orca 48 notes where the caret is once it has told the focus, and a caret
    # move to the place noted is not read: lines walked before then are never
    # read. A student hears the box out before the arrows.
    ("settle",),
    ("keys", "Down", "Down", "Down"),
    ("hear", "1. Ею пишут синими чернилами."),
    # At the very end of the text Orca reads the line as blank; one line up
    # from there is the last question but one.
    ("keys", "Control_L+End", "Up"),
    ("hear", "8. Сюда учитель ставит отметки."),
    ("keys", "Tab", "Tab"),
    ("hear", "закончить"),
    ("keys", "space"),
    ("hear_all", ["К сожалению", "Попытка 1", "неверно: строка 4, столбец 11;"]),
]

TRAINER_LEVEL_2 = [
    ("hear", "Фамилия"),
    ("keys", *"ivanov"),
    # The first visit to the minutes box is said as every later one.
    ("keys", "Tab"),
    ("hear", "Время работы в минутах"),
    ("keys", "1", "Tab"),
    ("hear", "Русский, уровень 1"),
    ("keys", "Tab"),
    ("hear", "Русский, уровень 2"),
    ("keys", "space"),
    # The progress bar's share is there to be read, never told by itself.
    ("hear_without", "Русский, уровень 2: знаки", "percent"),
    ("hear_without", "Нажмите Enter, чтобы начать", "percent"),
    ("keys", "Return"),
    ("targets", 10),
    # The plan of one minute runs out; the results screen reads its lines and
    # the verdict as it appears (ten signs a minute is a poor speed).
    ("hear_all", ["уровень 2, к-во знаков 10, к-во ошибок 0", "Неважно, надо ещё потренироваться!"], 120),
]

TRAINER_LEVEL_3 = [
    ("hear", "Фамилия"),
    ("keys", *"petrova", "Tab"),
    ("hear", "Время работы в минутах"),
    ("keys", "2", "Tab", "Tab", "Tab"),
    ("hear", "Русский, уровень 3"),
    ("keys", "space"),
    ("hear", "Русский, уровень 3: слова"),
    ("hear", "Нажмите Enter, чтобы начать"),
    ("keys", "Return"),
    ("targets", 3),
]

SCENARIOS = [
    {"name": "trainer: three words on level 3", "program": "fingrel", "steps": TRAINER_LEVEL_3},
    {"name": "trainer: a student registers and types ten targets on level 2", "program": "fingrel",
     "steps": TRAINER_LEVEL_2},
    {"name": "crossword: the sample is solved and checked", "program": "crossword", "steps": CROSSWORD_SAMPLE},
]


def run_row(orca, row, programs, files):
    home = tempfile.mkdtemp(prefix="orca-home-")
    env = dict(os.environ)
    env.update(
        {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        }
    )

    def expand(text):
        for key, path in files.items():
            text = text.replace("{file:%s}" % key, path)
        return text

    # The last program has gone: Orca has seen it go, and forgotten its objects.
    orca.settle()
    orca.forget_dead()
    orca.drain()
    process = subprocess.Popen([programs[row["program"]]], env=env, cwd=home)
    try:
        run_steps(orca, row["steps"], expand, process.pid)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", action="append", default=[], help="NAME=PATH")
    parser.add_argument("--file", action="append", default=[], help="KEY=PATH")
    parser.add_argument("--only", help="run only the rows whose name contains this")
    parser.add_argument("--log", help="keep Orca's debug log in this file")
    args = parser.parse_args()
    programs = {key: os.path.abspath(path) for key, path in (item.split("=", 1) for item in args.program)}
    files = {key: os.path.abspath(path) for key, path in (item.split("=", 1) for item in args.file)}

    log_dir = tempfile.mkdtemp(prefix="orca-log-")
    log_path = args.log or os.path.join(log_dir, "orca-debug.log")
    orca = Orca(log_path)
    failed = 0
    checked = 0
    try:
        orca.hear(["Screen reader on"], timeout=60)
        for row in SCENARIOS:
            if row["program"] not in programs or (args.only and args.only not in row["name"]):
                continue
            checked += 1
            try:
                run_row(orca, row, programs, files)
                print("ok   " + row["name"])
            except Failure as error:
                failed += 1
                print("FAIL %s: %s" % (row["name"], error))
                print("    Orca said last:")
                for said in orca.recent[-15:]:
                    print("      " + said)
            sys.stdout.flush()
    except Failure as error:
        print("FAIL Orca did not start: %s" % error)
        with open(log_path, encoding="utf-8", errors="replace") as log:
            print("".join(log.readlines()[-30:]))
        return 1
    finally:
        orca.stop()
        if not args.log:
            shutil.rmtree(log_dir, ignore_errors=True)
    if checked == 0:
        print("no row was run: give the programs with --program")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
