#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A board solved by keys alone, without hints, while Orca reads the game, checked by what Orca speaks.

Orca runs with its debug log, whose "SPEECH OUTPUT" lines are each utterance it sends to speech-dispatcher; the
game starts; real key presses (XTEST) choose each piece with Tab, turn it with R or L, flip it with F, choose its
slot with the digits and put it there with Return, building a solved board that tessaloop-solve lists. The last
piece is first put in turned one sixth too far, so that spikes meet, and then turned back, which solves the board.
Run on an X server and a session bus with the accessibility bus, as screen_reader_xvfb.sh runs it; speech-dispatcher
is found by Orca on its own, as the script set it up.

Usage: screen_reader_check.py <tessaloop executable> <tessaloop-solve executable> <file speech-dispatcher writes>
Exits 77 (skipped) when Orca cannot run or cannot reach speech-dispatcher here.
"""
import os
import re
import subprocess
import sys
import time

SKIP = 77
WAIT = 30      # seconds for Orca and the game to start up
ANSWER = 5     # seconds for Orca to say what a key did
GLANCE = 1     # seconds for Orca to say what a digit chose, which it may leave unsaid
QUIET = 0.25   # seconds of silence after which Orca has said all it had to say for a key
CORNERS = "top|upper right|lower right|bottom|lower left|upper left"
ROLE_WORDS = re.compile(r"^(notification|image|list|table|cell|table cell)\b\s*|\s*\b(image|notification)$")

home = os.environ["HOME"]
orca_log = os.path.join(home, "orca.log")


def spoken():
    """Every utterance Orca has sent to speech so far, in order."""
    try:
        with open(orca_log, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    # Each is one line, "SPEECH OUTPUT: '<text>'" and the voice, unless the text runs on over lines of its own.
    said = re.findall(r"^[\d:.]+ - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{[^\n]*\})?$", text,
                      re.MULTILINE | re.DOTALL)
    return [" ".join(utterance.split("\n")) for utterance in said]


def until(test, seconds):
    """The first true answer of test(), asked again until the time is up; None when it never comes."""
    deadline = time.monotonic() + seconds
    while True:
        answer = test()
        if answer or time.monotonic() >= deadline:
            return answer or None
        time.sleep(0.05)


def solved_board(solve):
    """A solved board as (piece, slot, angle, mirrored) for pieces 1 to 13: the first listed with a piece both
    mirrored and turned, so that F and the turn keys are both needed, or else the first."""
    records = subprocess.run([solve, "--list"], capture_output=True, text=True, check=True, timeout=120).stdout
    boards = []
    for line in records.split():
        fields = [int(f) for f in line.split(";")]
        boards.append([(p + 1, fields[p], fields[13 + p] % 360, fields[26 + p] != 0) for p in range(13)])
    return next((b for b in boards if any(mirrored and angle for _, _, angle, mirrored in b)), boards[0])


def slot_keys(slot):
    """The digits that choose a slot: 1 to 9, 0 for 10, and 1 then 1, 2 or 3 for 11 to 13."""
    return ["1", str(slot - 10)] if slot > 10 else ["0"] if slot == 10 else [str(slot)]


def turn_keys(angle):
    """R turns a sixth to the right, L to the left: the fewer presses from an unturned piece."""
    sixths = angle // 60
    return ["r"] * sixths if sixths <= 3 else ["l"] * (6 - sixths)


class Player:
    """Presses keys one at a time, each once Orca has said what the one before it did, and keeps, for each key,
    where in Orca's speech its answer begins."""

    ECHO = {"Tab": "tab", "Return": "return"}

    def __init__(self):
        self.presses = []   # (key, index of the first utterance after it, what it is for)

    def press(self, key, purpose, answer, seconds=ANSWER):
        start = len(spoken())
        subprocess.run(["xdotool", "key", key], check=True, timeout=ANSWER)
        self.presses.append((key, start, purpose))
        echo = self.ECHO.get(key, key.lower())
        # Orca echoes the key as it sees it, then says what the game did with it.
        until(lambda: any(u.strip().lower() == echo for u in spoken()[start:]), ANSWER)
        if not until(lambda: any(u.strip().lower() != echo and answer(u) for u in spoken()[start:]), seconds):
            if seconds == ANSWER:
                print(f"no answer from Orca to {key} ({purpose}) within {ANSWER} s")
        # The answer's last words may follow it: the next key waits until Orca falls silent.
        heard, quiet_since = len(spoken()), time.monotonic()
        while time.monotonic() - quiet_since < QUIET:
            time.sleep(0.05)
            if len(spoken()) != heard:
                heard, quiet_since = len(spoken()), time.monotonic()

    def said_after(self, index):
        """What Orca said for the index-th press, its key's echo left out."""
        key, start, _ = self.presses[index]
        end = self.presses[index + 1][1] if index + 1 < len(self.presses) else None
        echo = self.ECHO.get(key, key.lower())
        return [u for u in spoken()[start:end] if u.strip().lower() != echo]


def is_note(utterance):
    return utterance.startswith("notification")


def move_said(utterance):
    """Whether an utterance ends what is said of a move: the game's note of what the move left possible, or of
    the solve it made, which follows the piece's own words of the move."""
    return is_note(utterance)


def phrases(utterances):
    """The phrases said, without the role words Orca adds: each sentence, and each name before a colon."""
    said = []
    for utterance in utterances:
        for phrase in re.split(r"[.:;!?]\s*", utterance):
            phrase = ROLE_WORDS.sub("", phrase.strip()).strip().lower()
            if phrase:
                said.append(phrase)
    return said


def main():
    game, solve, heard_file = sys.argv[1:4]
    board = solved_board(solve)
    print("the board to solve, as (piece, slot, angle, mirrored):", board)

    # Orca writes each line of its log as it speaks, and only what it says and does (its own customisations).
    customisations = os.path.join(home, ".local", "share", "orca")
    os.makedirs(customisations, exist_ok=True)
    with open(os.path.join(customisations, "orca-customizations.py"), "w", encoding="utf-8") as settings:
        settings.write("import orca.debug\n"
                       "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                       "orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    orca_output = open(os.path.join(home, "orca.out"), "wb")
    orca = subprocess.Popen(["orca", "--debug-file", orca_log], stdout=orca_output, stderr=subprocess.STDOUT)
    game_process = None
    try:
        if not until(lambda: spoken() or orca.poll() is not None, WAIT) or not spoken():
            output = open(orca_output.name, encoding="utf-8", errors="replace").read()
            print(f"SKIP: Orca cannot run here (it said nothing within {WAIT} s)\n{output[-2000:]}")
            return SKIP
        with open(orca_log, encoding="utf-8", errors="replace") as log:
            if "Speech Dispatcher service failed to connect" in log.read():
                print("SKIP: Orca cannot reach speech-dispatcher here (see speech-dispatcher's log)")
                return SKIP

        started = len(spoken())
        game_process = subprocess.Popen([game])
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tessaloop$"],
                                capture_output=True, text=True, timeout=WAIT, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=WAIT)
        if not until(lambda: any("Tessaloop" in u for u in spoken()[started:]), WAIT):
            print("Orca never spoke the game's window")

        player = Player()
        wrong = board[-1]
        for piece, slot, angle, mirrored in board:
            player.press("Tab", f"choose piece {piece}", lambda u, p=piece: f"Piece {p}" in u)
            last = (piece, slot, angle, mirrored) == wrong
            turns = turn_keys((angle + 60) % 360 if last else angle)
            for key in turns + (["f"] if mirrored else []):
                player.press(key, f"turn or flip piece {piece} in the tray", move_said)
            for key in slot_keys(slot):
                player.press(key, f"choose slot {slot}", lambda u: True, GLANCE)
            player.press("Return", f"put piece {piece} into slot {slot}" + (" turned too far" if last else ""),
                         move_said)
        wrong_move = len(player.presses) - 1
        # Turned back: left on a piece as it shows, which is right on a mirrored one.
        player.press("r" if wrong[3] else "l", f"turn piece {wrong[0]} back", move_said)
        solve_move = len(player.presses) - 1
        # The solve is saved and said in a message box, which Return closes once its button has the focus.
        until(lambda: any("push button" in u for u in player.said_after(solve_move)), ANSWER)
        player.press("Return", "close the message box", lambda u: True, GLANCE)

        # With no window manager here, the game's window takes the keyboard back as one would give it.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=ANSWER)
        subprocess.run(["xdotool", "key", "ctrl+q"], check=True, timeout=ANSWER)
        try:
            ended = game_process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            ended = None
        heard = open(heard_file, encoding="utf-8", errors="replace").read() if os.path.exists(heard_file) else ""
        return verdict(player, board, wrong_move, solve_move, heard, ended)
    finally:
        for process in (game_process, orca):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()


def verdict(player, board, wrong_move, solve_move, heard, ended):
    failures = []

    def check(condition, what):
        print("ok:  " if condition else "FAIL:", what)
        if not condition:
            failures.append(what)
        return condition

    everything = spoken()
    moves = [i for i, (_, _, purpose) in enumerate(player.presses) if purpose.startswith(("put", "turn"))]
    wrong_piece, wrong_slot = board[-1][0], board[-1][1]

    print("-- The harness: the game heard through Orca and speech-dispatcher, as it speaks today")
    check("Piece 1" in heard, "speech-dispatcher was given Orca's speech")
    for i, (key, _, purpose) in enumerate(player.presses):
        if key == "Tab":
            piece = purpose.split()[-1]
            check(any(f"Piece {piece}" in u for u in player.said_after(i)), f"Orca named Piece {piece} as Tab chose it")
    check(any(is_note(u) and "boards still possible" in u for u in everything),
          "Orca spoke a notification of the boards still possible")
    check(any("spikes meet" in u.lower() for u in player.said_after(wrong_move)),
          f"Orca spoke the clash when piece {wrong_piece} was put into slot {wrong_slot} turned too far")
    check(any("Solved" in u for u in player.said_after(solve_move)), "Orca spoke the solve")
    check(ended == 0, f"the game ended cleanly with Ctrl+Q (status {ended})")

    print("-- A blind player solves by ear: a piece's corners, the board's table, each clash located, each move "
          "said once and in order")
    check(any(re.search(rf"spikes at ({CORNERS})\b", u, re.IGNORECASE) for u in everything),
          "a piece's description names its spiked corners (\"spikes at top, ...\")")
    check(any(re.search(r"\brow [1-3]\b", u, re.IGNORECASE) for u in everything)
          and any(re.search(r"\bcolumn \d+\b", u, re.IGNORECASE) for u in everything),
          "Orca says a chosen slot's row and column in the board's table")
    clash = rf"spikes meet between slot (\d+), ({CORNERS}), and slot (\d+), ({CORNERS})"
    located = [m for u in player.said_after(wrong_move) for m in re.finditer(clash, u, re.IGNORECASE)]
    check(any(str(wrong_slot) in (m.group(1), m.group(3)) for m in located),
          f"the clash names both its slots and their corners, slot {wrong_slot} one of them")
    wrong_said = " ".join(player.said_after(wrong_move))
    first_move, first_clash = wrong_said.find(f"Piece {wrong_piece}"), wrong_said.lower().find("spikes meet")
    check(0 <= first_move < first_clash, "the move is said before the clash it makes")
    check(not any("turned 0 degrees" in u for u in everything), "an unturned piece is not said \"turned 0 degrees\"")
    solve = [re.sub(r"^notification ", "", u) for u in player.said_after(solve_move) if "Solved" in u]
    check(solve and not any(re.search(r"[\w)] [A-Z]", u) for u in solve),
          f"each line of the solve is said as a sentence: {solve}")
    for i in moves:
        said = phrases(player.said_after(i))
        twice = sorted({p for p in said if said.count(p) > 1 and re.search(r"\d", p)})
        check(not twice, f"{player.presses[i][2]} ({player.presses[i][0]}) is said once" +
              (f", not twice: {twice}" if twice else ""))

    if failures:
        print(f"\n{len(failures)} of the checks failed. What Orca spoke, key by key:")
        for i, (key, _, purpose) in enumerate(player.presses):
            print(f"[{key}] {purpose}")
            for utterance in player.said_after(i):
                print(f"    {utterance}")
        return 1
    print(f"a board solved by keys alone, as Orca speaks it: {len(everything)} utterances")
    return 0


if __name__ == "__main__":
    sys.exit(main())
