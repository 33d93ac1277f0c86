#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text a player can see goes through the translation system, and every translation is complete.

Checks, over the game's sources (ui/ and store/):
- no literal that reads as a sentence or a phrase is left outside tr()/translate();
- lupdate finds each source text in every translation file already, reports nothing, and finds none gone;
- no translation file has an unfinished entry, and lrelease finds nothing to warn of.
Usage: translation_check.py <project folder> <lupdate> <lrelease>
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

root, lupdate, lrelease = sys.argv[1:4]
problems = []

# Literals that are not texts for a player: the data folder's path, file names, the marker a stamp holds where a
# line was saved without its date (shown through StampText), and dotted names: the desktop entry's id, D-Bus names.
not_texts = {"Library/Application Support/Fenwarra/Tessaloop/", "date unknown"}
dotted_name = re.compile(r"[a-z]+(\.[A-Za-z][\w-]*){2,}")
literal = re.compile(r'(QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView)\(\s*"((?:[^"\\]|\\.)*)"')
sources = sorted(glob.glob(os.path.join(root, d, p)) for d in ("ui", "store") for p in ("*.cpp", "*.h"))
sources = [f for group in sources for f in group]
for path in sources:
    text = open(path, encoding="utf-8").read()
    for match in literal.finditer(text):
        words = match.group(2)
        if (words in not_texts or dotted_name.fullmatch(words)
                or re.fullmatch(r"[\w.\-]+\.(txt|lock|png|board|journal)", words)):
            continue
        # Two words, or a word ending in a stop: a phrase a player would read.
        if re.search(r"[A-Za-z]{2,}[ .,:;!?…]", words) or re.search(r"\b[a-z]+ [a-z]+", words):
            line = text.count("\n", 0, match.start()) + 1
            problems.append(f"{os.path.relpath(path, root)}:{line}: not translatable: \"{words}\"")

translations = sorted(glob.glob(os.path.join(root, "translations", "tessaloop_*.ts")))
if len(translations) < 3:
    problems.append("translations/: fewer than three translation files")


def unfinished(ts_path):
    found = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            empty = translation is None or (not (translation.text or "").strip() and not any(forms)) \
                or (forms and not all((f or "").strip() for f in forms))
            if kind in ("unfinished", "vanished", "obsolete", "missing") or empty:
                found.append((context.findtext("name"), message.findtext("source"), kind or "empty"))
    return found


with tempfile.TemporaryDirectory() as scratch:
    for ts in translations:
        name = os.path.basename(ts)
        for context, source, kind in unfinished(ts):
            problems.append(f"translations/{name}: {kind}: {context}: \"{source}\"")
        copy = os.path.join(scratch, name)
        shutil.copy(ts, copy)
        run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", os.path.join(root, "ui"),
                              os.path.join(root, "store"), "-ts", copy], capture_output=True, text=True)
        said = [line for line in (run.stdout + run.stderr).splitlines()
                if line.strip() and not line.startswith(("Scanning directory", "Updating", "    Found"))
                and "source text(s)" not in line and "Removed" not in line and "Kept" not in line]
        if run.returncode != 0 or said:
            problems.extend(f"lupdate: {line}" for line in said or [f"exit status {run.returncode}"])
        for context, source, kind in unfinished(copy):
            problems.append(f"translations/{name}: not up to date with the sources: {context}: \"{source}\"")
        released = subprocess.run([lrelease, ts, "-qm", os.path.join(scratch, name + ".qm")],
                                  capture_output=True, text=True)
        warnings = [line for line in (released.stdout + released.stderr).splitlines()
                    if "arning" in line or "rror" in line]
        if released.returncode != 0 or warnings:
            problems.extend(f"lrelease {name}: {line}" for line in warnings or [f"exit status {released.returncode}"])

for problem in problems:
    print(problem)
print(f"{len(sources)} sources and {len(translations)} translations checked: "
      + ("all texts translatable, every translation complete" if not problems else f"{len(problems)} problems"))
sys.exit(1 if problems else 0)
