#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game read as a screen reader reads it, through AT-SPI: its thirteen pieces by name with their spiked
corners, every button and the player selector with a name and a description, the help button named Help, the board
as a table of three rows whose cells are its slots, and a move made with the keys (Tab for a piece, a digit for a
slot, Return) told by the chosen piece's description, with the game's note of the step saying only the rest. Run on an X server and a session bus with the accessibility bus, as accessibility_xvfb.sh runs it.

Usage: accessibility_check.py <tessaloop executable>
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

WAIT = 20  # seconds for the game to start up and to answer
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)
    return condition


def until(test, seconds=WAIT, step=0.1):
    """The first true answer of test(), asked again until the time is up; None when it never comes."""
    deadline = time.monotonic() + seconds
    while True:
        answer = test()
        if answer or time.monotonic() >= deadline:
            return answer or None
        time.sleep(step)


def walk(node, depth=0):
    """Every object under node, node first."""
    yield node
    if depth > 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def fresh(node):
    """The object with what it says read anew from the game, not from the reader's cache."""
    node.clear_cache()
    return node


def the_game(process):
    def frame():
        if process.poll() is not None:
            sys.exit(f"the game ended at start-up (status {process.returncode})")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == "Tessaloop":
                    return app, window
        return None
    found = until(frame)
    if not found:
        sys.exit("the game's window never appeared to the accessibility bus")
    return found


def main():
    game = sys.argv[1]
    process = subprocess.Popen([game])
    try:
        app, window = the_game(process)
        Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)

        # The whole start-up is done once the selector names the chosen player.
        def ready():
            objects = list(walk(window))
            combos = [o for o in objects if o.getRole() == pyatspi.ROLE_COMBO_BOX]
            return objects if combos and all(fresh(c).name for c in combos) else None
        objects = until(ready)
        check(objects, "the player selector never named a player")
        objects = objects or list(walk(window))
        print(f"read {len(objects)} objects of the window ({window.getRoleName()})")
        check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a frame, not a {window.getRoleName()}")

        pieces = {o.name: o for o in objects if o.name.startswith("Piece ")}
        for p in range(1, 14):
            piece = pieces.get(f"Piece {p}")
            if check(piece is not None, f"Piece {p} is named"):
                check(piece.getRole() == pyatspi.ROLE_IMAGE, f"Piece {p} is an image, not a {piece.getRoleName()}")
                check("spike" in fresh(piece).description, f"Piece {p} names its spikes: {piece.description!r}")
        check(len(pieces) == 13, f"13 pieces, not {sorted(pieces)}")

        buttons = [o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check(len(buttons) >= 9, f"the game's buttons are there ({len(buttons)})")
        for control in buttons + [o for o in objects if o.getRole() == pyatspi.ROLE_COMBO_BOX]:
            check(control.name and control.description,
                  f"{control.getRoleName()} {control.name!r} has a name and a description ({control.description!r})")
        names = [b.name for b in buttons]
        check("Help" in names and "?" not in names, f"the help button is named Help: {names}")

        clash = [o for o in objects if o.name == "Clash"]
        check(clash and clash[0].getRole() == pyatspi.ROLE_IMAGE,
              f"the clash ring is a picture named Clash, not a notification: {[c.getRoleName() for c in clash]}")

        board = [o for o in objects if o.name == "Board"]
        if check(board, "the board is named"):
            slots = [board[0].getChildAtIndex(i).name for i in range(board[0].childCount)]
            check(slots == [f"Slot {s}" for s in range(1, 14)], f"the board's children are its slots: {slots}")
            check(board[0].getRole() == pyatspi.ROLE_TABLE, f"the board is a table, not a {board[0].getRoleName()}")
            table = board[0].queryTable()
            check((table.nRows, table.nColumns) == (3, 5), f"the table has 3 rows and 5 columns: "
                                                             f"{table.nRows} x {table.nColumns}")
            rows = [[(table.getAccessibleAt(r, c).name if table.getAccessibleAt(r, c) else None) for c in range(5)]
                    for r in range(3)]
            check(rows == [["Slot 1", "Slot 2", "Slot 3", "Slot 4", None],
                           ["Slot 5", "Slot 6", "Slot 7", "Slot 8", "Slot 9"],
                           ["Slot 10", "Slot 11", "Slot 12", "Slot 13", None]], f"the table's rows: {rows}")
            check((table.getRowAtIndex(6), table.getColumnAtIndex(6)) == (1, 2),
                  "slot 7 is in row 2, column 3 (counted from 1)")
            check(all(table.getRowExtentAt(r, c) == 1 for r in range(3) for c in range(4)), "each cell one slot")
            seven = fresh(board[0].getChildAtIndex(6))
            check(seven.getRole() == pyatspi.ROLE_TABLE_CELL, f"a slot is a table cell, not a {seven.getRoleName()}")
            check("Lower right: slot 8, empty and slot 12, empty." in seven.description,
                  f"slot 7 tells its neighbours: {seven.description!r}")

        # A move with the keys: Tab chooses a piece (it takes the focus), 7 its slot, Return plays the move.
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tessaloop$"],
                                   capture_output=True, text=True, timeout=WAIT, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=WAIT)
        subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=WAIT)
        chosen = until(lambda: next((p for p in pieces.values()
                                     if fresh(p).getState().contains(pyatspi.STATE_FOCUSED)), None), seconds=5)
        if check(chosen is not None, "Tab gave a piece the focus"):
            before = chosen.description
            subprocess.run(["xdotool", "key", "7"], check=True, timeout=WAIT)
            slot = board[0].getChildAtIndex(6) if board else None
            check(slot is not None and until(lambda: fresh(slot).getState().contains(pyatspi.STATE_SELECTED),
                                             seconds=5), "7 selected slot 7")
            subprocess.run(["xdotool", "key", "Return"], check=True, timeout=WAIT)
            said = until(lambda: "slot 7" in fresh(chosen).description and "spike" in chosen.description
                         and chosen.description, seconds=5)
            check(said, f"{chosen.name}'s description names slot 7 after the move: {chosen.description!r} "
                        f"(before: {before!r})")
            notes = [o for o in walk(window) if o.getRole() == pyatspi.ROLE_NOTIFICATION]
            note = until(lambda: next((n for n in notes if fresh(n).name.endswith(".")), None), seconds=5)
            check(note and chosen.name not in note.name,
                  f"the step was announced, without the move its piece said: {[n.name for n in notes]}")
            if said:
                print(f"{chosen.name}: {before!r} became {said!r}")
            if note:
                print(f"announced: {note.name!r}")

        subprocess.run(["xdotool", "key", "ctrl+q"], check=True, timeout=WAIT)
        try:
            status = process.wait(timeout=WAIT)
            check(status == 0, f"the game ended cleanly (status {status})")
        except subprocess.TimeoutExpired:
            check(False, "the game ended after Ctrl+Q")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()

    if failures:
        print(f"{len(failures)} of the checks failed")
        return 1
    print("the pieces, the controls and a keyboard move read through AT-SPI as a screen reader reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
