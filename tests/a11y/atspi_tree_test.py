#!/usr/bin/python3
"""The game as a screen reader meets it: the built qubrix-sudoku on a private Xvfb with its
accessibility bridge on, read over AT-SPI on a session bus of its own (run under
dbus-run-session). The window is a frame with the window's title; the two frames are named panels;
each list is labelled by its caption; a given cell says so, and a cell turned cyan by a leave
says so too, with the description-changed event a reader listens to, and says nothing more once
its number is mended or the level restarts.

Words: a node is an accessible object of the tree; a cell is found by its name "第 r 行第 c 列".
Usage: atspi_tree_test.py QUBRIX_SUDOKU TAMRIX82_DB
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TITLE = " Qubrix数独 3.00 版       总共有4-16行，难度逐步加大，开发智力、挑战自我！"
GIVEN = "给定数字"
CONFLICT = "数字冲突"
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def wait_for(condition, seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return None


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "qubrix-sudoku":
            return app
    return None


def nodes(root):
    found, stack = [], [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        found.append(node)
        stack.extend(node[i] for i in range(node.childCount))
    return found


def cell(all_nodes, r, c):
    name = "第 %d 行第 %d 列" % (r, c)
    return next((n for n in all_nodes if n.name == name), None)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2), "click", "1")


def main():
    game_program, database = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp()
    shutil.copy(database, os.path.join(folder, "Tamrix82.db"))
    os.chmod(os.path.join(folder, "Tamrix82.db"), 0o600)
    server, display = start_display()
    os.environ["DISPLAY"] = display
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    game = subprocess.Popen([os.path.abspath(game_program)], cwd=folder, env=environment,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        app = wait_for(game_application, 30)
        check(app is not None, "the game is on the accessibility bus")
        if app is None:
            return
        all_nodes = wait_for(lambda: (lambda n: n if cell(n, 4, 4) else None)(nodes(app)), 30)
        check(all_nodes is not None, "the board's cells are in the tree")
        if all_nodes is None:
            return

        windows = [n for n in app if n is not None and n.getRole() == pyatspi.ROLE_FRAME]
        check([w.name for w in windows] == [TITLE], "the window is a frame named by its title: %r"
              % [(w.getRoleName(), w.name) for w in app])
        groups = sorted(n.name for n in all_nodes if n.getRole() == pyatspi.ROLE_PANEL)
        check(groups == sorted(["控制面板", "数独盘面"]), "the two frames are panels named by what they hold: %r" % groups)

        lists = [n for n in all_nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        labelled = sorted((labels_of(n), n.name) for n in lists)
        check(sorted(l[0] for l, _ in labelled if len(l) == 1) == ["行数", "选关", "难度"],
              "each list is labelled by its caption: %r" % labelled)
        by_caption = {l[0]: name for l, name in labelled if len(l) == 1}
        check(by_caption.get("选关", "").endswith("关") and by_caption.get("难度", "").endswith("级")
              and by_caption.get("行数", "").endswith("行"), "the captions label their own lists: %r"
              % by_caption)

        # Level 1: a 1 given in (1, 1) and a 3 in (1, 3); (1, 2) is open.
        check(cell(all_nodes, 1, 1).description == GIVEN, "a given says so: %r"
              % cell(all_nodes, 1, 1).description)
        check(cell(all_nodes, 1, 2).description == "", "an open cell says nothing more")

        heard = []
        pyatspi.Registry.registerEventListener(
            lambda event: heard.append((event.source.name, event.source.description)),
            "object:property-change:accessible-description")
        open_cell, other = cell(all_nodes, 1, 2), cell(all_nodes, 2, 1)
        click(open_cell)
        xdotool("key", "3")
        click(other)
        check(wait_for(lambda: open_cell.description == CONFLICT, 10),
              "a conflict left behind says so: %r" % open_cell.description)
        check(wait_for(lambda: ("第 1 行第 2 列", CONFLICT) in heard, 10),
              "a reader hears the conflict: %r" % heard)

        click(open_cell)
        xdotool("key", "4")
        click(other)
        check(wait_for(lambda: open_cell.description == "", 10), "a mended cell says nothing more")
        check(wait_for(lambda: ("第 1 行第 2 列", "") in heard, 10), "a reader hears the mend: %r" % heard)

        # A conflict again, then 重新开始 (Alt+S) empties the open cells.
        click(open_cell)
        xdotool("key", "3")
        click(other)
        check(wait_for(lambda: open_cell.description == CONFLICT, 10), "the conflict is back")
        del heard[:]
        xdotool("key", "alt+s")
        check(wait_for(lambda: open_cell.description == "" and ("第 1 行第 2 列", "") in heard, 10),
              "a restart takes the conflict away, and a reader hears it: %r" % heard)
        check(cell(all_nodes, 1, 1).description == GIVEN, "the given stays a given")
        check(game.poll() is None, "the game still runs")
    finally:
        game.terminate()
        try:
            output = game.communicate(timeout=10)[0]
        except subprocess.TimeoutExpired:
            game.kill()
            output = game.communicate()[0]
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
        if failures:
            print("the game said:\n" + output.decode(errors="replace"))


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
