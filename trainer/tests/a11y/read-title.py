#!/usr/bin/python3
"""Reads the trainer's title screen through AT-SPI, as a screen reader does,
and checks what it is told: every button, text box and picture named, no two
controls with one name, the boxes and level buttons named by their prompts
and languages, О программе a button, the surname box focused at start. (The
Tab order is checked by the window tests, which can send keys reliably.)"""

import sys
import time

import pyatspi

EXPECTED = {
    "text": ["Фамилия", "Время работы в минутах"],
    "push button": [
        "Русский, уровень 1", "Русский, уровень 2", "Русский, уровень 3", "Русский, уровень 4",
        "English, уровень 1", "English, уровень 2", "English, уровень 3",
        "Результат", "О программе",
    ],
}
CONTROL_ROLES = {"push button", "text", "image", "icon", "password text", "entry"}


def find_title(deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "fingrel":
                continue
            for window in app:
                if window is not None and window.name == "Пальчатка" and window.childCount > 0:
                    return window
        time.sleep(0.2)
    return None


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


# at-spi2-core 2.52 and later (Debian 13) call a push button "button".
ROLE_NAMES = {"button": "push button"}


def role_of(node):
    got = node.getRoleName()
    return ROLE_NAMES.get(got, got)


def focused_name(window):
    for node in walk(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def main():
    window = find_title(time.monotonic() + 30)
    if window is None:
        print("the title screen never appeared on the accessibility bus", file=sys.stderr)
        return 1
    failures = []
    controls = [n for n in walk(window) if role_of(n) in CONTROL_ROLES]
    for node in controls:
        if not node.name.strip():
            failures.append(f"a {role_of(node)} has no name")
    names = [n.name for n in controls]
    for name in sorted(set(names)):
        if names.count(name) > 1:
            failures.append(f"{names.count(name)} controls are called «{name}»")
    for role, wanted in EXPECTED.items():
        got = [n.name for n in controls if role_of(n) == role]
        for name in wanted:
            if name not in got:
                failures.append(f"no {role} called «{name}» (found {got})")
    pictures = [n for n in controls if role_of(n) in ("image", "icon")]
    if len(pictures) != 3:
        failures.append(f"{len(pictures)} pictures instead of 3: {[p.name for p in pictures]}")

    # The student starts in the surname box.
    deadline = time.monotonic() + 10
    while focused_name(window) != "Фамилия" and time.monotonic() < deadline:
        time.sleep(0.1)
    if focused_name(window) != "Фамилия":
        failures.append(f"the focus is on «{focused_name(window)}», not in the surname box")
    about = [n for n in controls if n.name == "О программе"]
    if about:
        action = about[0].queryAction()
        if "press" not in [action.getName(i).lower() for i in range(action.nActions)]:
            failures.append("О программе cannot be pressed")

    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(controls)} controls read, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
