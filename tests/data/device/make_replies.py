#!/usr/bin/env python3
"""Writes the seeds of the device-reply fuzz target into replies/ beside this
script: the replies the simulated devices give in the device tests.

Each seed is one byte that picks the device class, then datagrams, each led by
its length as a 16-bit little-endian number. The datagrams are built from the
datagram layout alone, not by the program.
"""

import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "replies")


def header(command, index1, index2, index3, length):
    return struct.pack(">HHHHB", command, index1, index2, index3, length)


def plain(command, payload, index1=0):
    return header(command, index1, 0, 0, len(payload)) + payload


def identity():
    body = bytearray(100)
    label = b"Front of house"
    body[0:len(label)] = label
    struct.pack_into("<IIxxxxII", body, 20, 0xFFFFFF00, 0x0A000001, 2, 4242)
    body[40:46] = bytes([1, 2, 3, 4, 5, 6])
    body[46:52] = bytes([5, 1, 1, 2, 6, 0])
    struct.pack_into("<H", body, 52, 3)
    struct.pack_into(">HHHH", body, 54, 1, 0, 0, 0)
    return plain(205, bytes(body))


def gpi(*values):
    return plain(179, struct.pack(">%dH" % len(values), *values))


def seed(device_class, datagrams):
    data = bytes([device_class])
    for datagram in datagrams:
        data += struct.pack("<H", len(datagram)) + datagram
    return data


SEEDS = {
    "protocol_and_label.bin": seed(0, [plain(204, bytes([0, 4])), plain(17, b"Stage\0")]),
    "identity.bin": seed(0, [identity()]),
    "identity_old.bin": seed(0, [plain(205, bytes(99))]),
    "gpi_all.bin": seed(0, [plain(179, struct.pack(">HHHH", 1, 0, 0, 0)), plain(179, struct.pack(">HH", 0, 0))]),
    "dmx_input.bin": seed(0, [header(220, 0, 0, 0, 2) + bytes(i % 7 for i in range(1024))]),
    "master.bin": seed(0, [plain(219, bytes([127, 0, 0, 1, 0x10, 0x27])), plain(218, bytes(6))]),
    "set_label_echo.bin": seed(0, [plain(18, b"Ab\0"), plain(18, b"Ac\0")]),
    "notes_extended.bin": seed(0, [header(411, 0, 600, 190, 239) + bytes(ord("a") + i % 26 for i in range(600))]),
    # GPI reports of devices whose address a GPI list names: short presses
    # of inputs 1 and 2 (a toggle, the device tasks and a refresh), all eight
    # at once, an analog level and a report cut short. 9 is the Bramble, 1
    # the Quillon, 0 a Vennix2.
    "gpi_lists_bramble.bin": seed(9, [gpi(1, 0, 0, 0, 0, 0, 0, 0), gpi(0, 0, 0, 0, 0, 0, 0, 0),
                                      gpi(0, 1, 0, 0, 0, 0, 0, 0), gpi(0, 0, 0, 0, 0, 0, 0, 0),
                                      gpi(1, 1, 1, 1, 1, 1, 1, 1), gpi(0x8000, 0, 0, 0, 0, 0, 0, 0xFFFF),
                                      gpi(0, 0, 0, 0, 0, 0, 0, 0), plain(179, bytes([0, 1, 0]))]),
    "gpi_lists_quillon.bin": seed(1, [gpi(0, 1, 0, 0, 0, 0), gpi(0, 0, 0, 0, 0, 0), gpi(1, 1, 1, 1, 1, 1),
                                      gpi(0, 0, 0, 0, 0, 0)]),
    "gpi_lists_vennix.bin": seed(0, [gpi(1, 1, 0, 0), gpi(0, 0, 0, 0), gpi(0, 1, 0, 1), gpi(0, 0, 0, 0)]),
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
