"""Starts Orca with its debug log line-buffered into the pipe named by
ORCA_DEBUG_PIPE, so that each line reaches the reader as it is written.

Orca opens its --debug-file block-buffered and loses the last lines when it
hangs at exit; this launcher makes that one file line-buffered and runs Orca
as it is installed.
"""

import builtins
import os
import runpy
import sys

PIPE = os.environ["ORCA_DEBUG_PIPE"]
_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if file == PIPE and "w" in mode and not args:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["orca", "--debug-file", PIPE, *sys.argv[1:]]
runpy.run_path(os.environ.get("ORCA_PROGRAM", "/usr/bin/orca"), run_name="__main__")
