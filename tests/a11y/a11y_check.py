"""What a screen reader finds in the programs' windows, read through AT-SPI.

Run by run-a11y.sh (private X server, D-Bus session and AT-SPI bus):

    a11y_check.py --program NAME=PATH [--program ...] [--file KEY=PATH ...] [--only ROW]

For every row of WINDOWS below the program is started afresh in a private
HOME, driven to the window with the row's steps, and the window's accessible
tree is read. In it:
  - every control of a checked role (buttons, text boxes, pictures, cells,
    labels, menus and their items) has a non-empty name; a combo box may take
    its name from the label that labels it;
  - no two controls of one window share a name, unless the row lists that
    name in "same" (controls that do the same thing); a label that labels a
    control may say that control's name.

Adding a window: add a row to WINDOWS. A row is a dict with
  "name":    what the report calls the window;
  "program": a NAME given with --program;
  "steps":   how to get there from the program's start, a list of
               ("wait", TITLE)            wait for a window with this title,
               ("click", ROLE, NAME)      click the control (in the newest window),
               ("menu", NAME, ..., NAME)  click through a menu bar and its menus,
               ("type", ROLE, TEXT)       put TEXT into the first control of ROLE
                                          of the newest window and press Enter;
                                          "{file:KEY}" in TEXT is a --file path,
                                          "{ddmm}" today's day and month,
               ("key", KEYSYM)            press a key (a name in KEYSYMS);
  "window":  the title of the window to check (the newest one with it);
  "same":    names that may repeat in this window (optional);
  "min":     {ROLE: COUNT} at least so many controls of a role (optional),
             so that a window that came up empty cannot pass.
A trainer window or the class report is one more row with its own program,
for example
    {"name": "title screen", "program": "fingrel", "steps": [("wait", "...")],
     "window": "...", "min": {"push button": 7}},
run with --program fingrel=<path of the program>.

Exit code 0 when every row passes, 1 otherwise; the report names every
control that fails.
"""

import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

CAPTION = "Словокрут 2.0"

# The steps that lead from the start window to the empty editor, and from there
# to the box that asks for the editor's password.
TO_EDITOR = [("wait", CAPTION), ("click", "push button", "создать"), ("wait", CAPTION)]
TO_PASSWORD = [*TO_EDITOR, ("menu", "Кроссворд", "Открыть..."), ("wait", "открытие кроссворда")]

WINDOWS = [
    {
        "name": "crossword start window",
        "program": "crossword",
        "steps": [("wait", CAPTION)],
        "window": CAPTION,
        "min": {"push button": 2},
    },
    {
        "name": "crossword player on the sample",
        "program": "crossword",
        "steps": [
            ("wait", CAPTION),
            ("click", "push button", "открыть"),
            ("type", "text", "{file:sample}"),
            ("wait", CAPTION + "  -  {file:sample}"),
        ],
        "window": CAPTION + "  -  {file:sample}",
        "min": {"push button": 2 + 34, "label": 800, "text": 1},
    },
    {
        "name": "crossword editor, new",
        "program": "crossword",
        "steps": TO_EDITOR,
        "window": CAPTION,
        "min": {"push button": 2 + 34 + 12, "label": 800, "text": 1},
    },
    {
        "name": "crossword editor's password box",
        "program": "crossword",
        "steps": TO_PASSWORD,
        "window": "открытие кроссворда",
        "min": {"push button": 2},
    },
    {
        "name": "crossword editor after the password, on the sample",
        "program": "crossword",
        "steps": [
            *TO_PASSWORD,
            ("type", "password text", "{ddmm}"),
            ("type", "text", "{file:sample}"),
            ("wait", CAPTION + "  -  {file:sample}"),
        ],
        "window": CAPTION + "  -  {file:sample}",
        "min": {"push button": 2 + 34 + 12, "label": 800, "text": 1},
    },
    {
        "name": "crossword About window",
        "program": "crossword",
        "steps": [
            *TO_EDITOR,
            ("menu", "Справка", "О программе"),
            ("wait", CAPTION),
        ],
        "window": CAPTION,
        "window_index": -1,
        "min": {"text": 1},
    },
]

# Roles whose controls must have a name.
CHECKED_ROLES = {
    "push button",
    "toggle button",
    "check box",
    "radio button",
    "text",
    "entry",
    "password text",
    "combo box",
    "image",
    "icon",
    "label",
    "table cell",
    "menu",
    "menu item",
    "page tab",
}

TIMEOUT = 20.0


class Failure(Exception):
    pass


# at-spi2-core 2.52 and later (Debian 13) call a push button "button".
ROLE_NAMES = {"button": "push button"}


def role(acc):
    try:
        got = acc.getRoleName()
    except Exception:  # an object that went away
        return ""
    return ROLE_NAMES.get(got, got)


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def walk(acc):
    stack = [acc]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(reversed(children(node)))


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def windows(app, title):
    return [w for w in children(app) if name(w) == title and showing(w)]


def newest_window(app):
    # The active window, else the last one shown.
    shown = [w for w in children(app) if showing(w)]
    for w in shown:
        try:
            if w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
        except Exception:
            pass
    if not shown:
        raise Failure("no window is shown")
    return shown[-1]


def centre(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(acc):
    x, y = centre(acc)
    pyatspi.Registry.generateMouseEvent(x, y, "b1c")


# X keysyms of the keys the steps press.
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "Alt_L": 0xFFE9, "F10": 0xFFC7}


def press_key(keysym_name):
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[keysym_name], None, pyatspi.KEY_SYM)


def find(root, wanted_role, wanted_name=None):
    for node in walk(root):
        if role(node) == wanted_role and (wanted_name is None or name(node) == wanted_name) and showing(node):
            return node
    return None


def run_steps(app, steps, expand):
    for step in steps:
        kind = step[0]
        if kind == "wait":
            title = expand(step[1])
            wait_for("window " + title, lambda: (windows(app, title) or [None])[-1])
        elif kind == "click":
            target = wait_for(
                "%s %s" % (step[1], step[2]), lambda: find(newest_window(app), step[1], step[2])
            )
            click(target)
        elif kind == "menu":
            place = None
            for item in step[1:]:
                scope = newest_window(app) if place is None else app
                target = wait_for("menu " + item, lambda: find(scope, "menu", item) or find(scope, "menu item", item))
                click(target)
                place = target
        elif kind == "type":
            text = expand(step[2])
            target = wait_for(step[1], lambda: find(newest_window(app), step[1]))
            target.queryEditableText().setTextContents(text)
            target.queryComponent().grabFocus()
            press_key("Return")
        elif kind == "key":
            press_key(step[1])
        else:
            raise Failure("unknown step " + repr(step))
        time.sleep(0.2)  # lets the program act on the step before the next look


def labelled_name(acc):
    try:
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    if name(relation.getTarget(i)):
                        return name(relation.getTarget(i))
    except Exception:
        pass
    return ""


def labels_something(acc):
    try:
        return any(r.getRelationType() == pyatspi.RELATION_LABEL_FOR for r in acc.getRelationSet())
    except Exception:
        return False


def check_window(window, row):
    problems = []
    counts = {}
    names = {}
    for node in walk(window):
        node_role = role(node)
        if node_role not in CHECKED_ROLES:
            continue
        counts[node_role] = counts.get(node_role, 0) + 1
        node_name = name(node).strip()
        if not node_name and node_role == "combo box":
            node_name = labelled_name(node)
        if not node_name:
            problems.append("a %s without a name (description %r)" % (node_role, node.description))
            continue
        # A label says the name of the control it labels.
        if node_role == "label" and labels_something(node):
            continue
        names.setdefault(node_name, []).append(node_role)
    for node_name, roles in sorted(names.items()):
        if len(roles) > 1 and node_name not in row.get("same", ()):
            problems.append("%d controls named %r (%s)" % (len(roles), node_name, ", ".join(roles)))
    for wanted_role, count in row.get("min", {}).items():
        if counts.get(wanted_role, 0) < count:
            problems.append(
                "only %d controls of role %r, expected at least %d" % (counts.get(wanted_role, 0), wanted_role, count)
            )
    return problems, counts


def run_row(row, programs, files):
    home = tempfile.mkdtemp(prefix="a11y-home-")
    env = dict(os.environ)
    env.update(
        {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        }
    )
    env.pop("XDG_CURRENT_DESKTOP", None)
    today = datetime.date.today()

    def expand(text):
        text = text.replace("{ddmm}", today.strftime("%d%m"))
        for key, path in files.items():
            text = text.replace("{file:%s}" % key, path)
        return text

    process = subprocess.Popen([programs[row["program"]]], env=env, cwd=home)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
        run_steps(app, row["steps"], expand)
        title = expand(row["window"])
        window = wait_for("window " + title, lambda: (windows(app, title) or [None])[row.get("window_index", -1)])
        # The window's controls are made before it is shown; give its tree a
        # moment to reach the bus.
        time.sleep(0.5)
        return check_window(window, row)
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
    parser.add_argument("--only", help="check only the rows whose name contains this")
    args = parser.parse_args()
    programs = {key: os.path.abspath(path) for key, path in (item.split("=", 1) for item in args.program)}
    files = {key: os.path.abspath(path) for key, path in (item.split("=", 1) for item in args.file)}

    failed = 0
    checked = 0
    for row in WINDOWS:
        if row["program"] not in programs or (args.only and args.only not in row["name"]):
            continue
        checked += 1
        try:
            problems, counts = run_row(row, programs, files)
        except Failure as error:
            problems, counts = ["could not reach the window: %s" % error], {}
        summary = ", ".join("%d %s" % (n, r) for r, n in sorted(counts.items()))
        if problems:
            failed += 1
            print("FAIL %s (%s)" % (row["name"], summary))
            for problem in problems:
                print("    " + problem)
        else:
            print("ok   %s (%s)" % (row["name"], summary))
        sys.stdout.flush()
    if checked == 0:
        print("no row was checked: give the programs with --program")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
