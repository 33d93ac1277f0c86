#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the window and the hand shown over a piece on Wayland: the window's area is drawn; in the client's
# protocol log, the last cursor set has the hand's hot spot and a buffer of the hand's size at the output's scale
# attached; and the compositor draws it: the picture with the pointer over the piece differs from the one with the
# pointer away, on every side of the pointer (the hand's hot spot is its middle), in black and white.
# Usage: wayland_check.py <client log> <picture without cursor.ppm> <picture with cursor.ppm> X Y SCALE
import re
import sys


def cursor_in_log(path, scale):
    lines = open(path, errors="replace").read().splitlines()
    buffers = {}
    surface = None
    attached = None
    for line in lines:
        m = re.search(r"-> wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),", line)
        if m:
            buffers[m.group(1)] = (int(m.group(2)), int(m.group(3)))
        m = re.search(r"-> wl_pointer@\d+\.set_cursor\(\d+, (wl_surface@\d+|nil), (-?\d+), (-?\d+)\)", line)
        if m:
            surface, attached = m.group(1), None
            hot_spot = (int(m.group(2)), int(m.group(3)))
        if surface and re.search(re.escape("-> " + surface) + r"\.attach\(wl_buffer@(\d+)", line):
            attached = re.search(r"attach\(wl_buffer@(\d+)", line).group(1)
    if surface is None or surface == "nil":
        return "no cursor surface set"
    if hot_spot != (16, 16):
        return "the cursor's hot spot is %s, not the hand's (16, 16)" % (hot_spot,)
    if attached is None:
        return "no buffer attached to the cursor's surface"
    if buffers.get(attached) != (32 * scale, 32 * scale):
        return "the cursor's buffer is %s, not the hand's %d x %d" % (buffers.get(attached), 32 * scale, 32 * scale)
    return None


def read_ppm(path):
    data = open(path, "rb").read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255"
    return int(fields[1]), int(fields[2]), fields[4]


def cursor_in_picture(bare, shown, x, y, scale):
    width, height, a = read_ppm(bare)
    _, _, b = read_ppm(shown)
    x, y = x * scale, y * scale
    reach = 20 * scale
    changed = []
    for py in range(max(0, y - reach), min(height, y + reach)):
        for px in range(max(0, x - reach), min(width, x + reach)):
            i = 3 * (py * width + px)
            if a[i:i + 3] != b[i:i + 3]:
                changed.append((px - x, py - y, b[i:i + 3]))
    if len(changed) < 100 * scale * scale:
        return "only %d pixels of a cursor around the pointer" % len(changed)
    side = 4 * scale
    if not (any(dx < -side for dx, _, _ in changed) and any(dx > side for dx, _, _ in changed)
            and any(dy < -side for _, dy, _ in changed) and any(dy > side for _, dy, _ in changed)):
        return "the cursor does not lie around its hot spot, as the hand does"
    # Smoothed at twice the size, the hand's edge blends with the piece beneath.
    grey = sum(1 for _, _, c in changed if max(c) - min(c) < 24)
    if grey < len(changed) * (0.9 if scale == 1 else 0.6):
        return "the cursor is not drawn in black and white"
    return None


def window_in_picture(shown, scale):
    """The window is drawn: its area, sampled, holds the many colours of the board, pieces and buttons."""
    width, _, pixels = read_ppm(shown)
    colours = {pixels[3 * (y * scale * width + x * scale):3 * (y * scale * width + x * scale) + 3]
               for y in range(0, 860, 10) for x in range(0, 1440, 10)}
    return None if len(colours) >= 20 else "the window is not drawn (%d colours)" % len(colours)


def main():
    log, bare, shown = sys.argv[1:4]
    x, y, scale = map(int, sys.argv[4:7])
    fault = (window_in_picture(shown, scale) or cursor_in_log(log, scale)
             or cursor_in_picture(bare, shown, x, y, scale))
    if fault:
        print(fault)
        sys.exit(1)


if __name__ == "__main__":
    main()
