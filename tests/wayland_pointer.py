#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A pointer for a wlroots compositor (sway) with no input devices: a virtual pointer, spoken to on the Wayland
# socket itself, moved and pressed by the lines read from standard input:
#   move X Y     put the pointer at (X, Y) on an output of WIDTH x HEIGHT (given on the command line)
#   press        press the left button;   release    release it
# Usage: wayland_pointer.py WIDTH HEIGHT < commands
import os
import socket
import struct
import sys
import time

BUTTON_LEFT = 0x110  # linux/input-event-codes.h


class Connection:
    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2  # 1 is wl_display
        self.pending = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) + payload)

    def events(self):
        """Reads until the answer to a wl_display.sync; yields (object, opcode, payload)."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))
        while True:
            while len(self.pending) < 8:
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise SystemExit("the compositor closed the connection")
                self.pending += chunk
            obj, word = struct.unpack("<II", self.pending[:8])
            size = word >> 16
            while len(self.pending) < size:
                self.pending += self.sock.recv(65536)
            payload, self.pending = self.pending[8:size], self.pending[size:]
            if obj == 1 and (word & 0xFFFF) == 0:
                raise SystemExit("protocol error: %r" % payload)
            if obj == callback:
                return
            yield obj, word & 0xFFFF, payload


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wl = Connection()
    registry = wl.new_id()
    wl.send(1, 1, struct.pack("<I", registry))
    manager_name = None
    for obj, opcode, payload in wl.events():
        if obj == registry and opcode == 0:
            name, length = struct.unpack("<II", payload[:8])
            if payload[8:8 + length - 1] == b"zwlr_virtual_pointer_manager_v1":
                manager_name = name
    if manager_name is None:
        raise SystemExit("the compositor offers no virtual pointer")
    manager = wl.new_id()
    wl.send(registry, 0, struct.pack("<I", manager_name) + string("zwlr_virtual_pointer_manager_v1")
            + struct.pack("<II", 1, manager))
    pointer = wl.new_id()
    wl.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer on the default seat
    list(wl.events())
    for line in sys.stdin:
        words = line.split()
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        if words[:1] == ["move"]:
            wl.send(pointer, 1, struct.pack("<IIIII", stamp, int(words[1]), int(words[2]), width, height))
        elif words[:1] in (["press"], ["release"]):
            wl.send(pointer, 2, struct.pack("<III", stamp, BUTTON_LEFT, 1 if words[0] == "press" else 0))
        else:
            continue
        wl.send(pointer, 4)  # frame
        list(wl.events())
    wl.send(pointer, 8)  # destroy
    list(wl.events())


if __name__ == "__main__":
    try:
        main()
    except ConnectionError:
        pass  # the compositor ended first
