#!/usr/bin/env python3
"""Writes the golden device datagrams into datagrams/ beside this script.

Each is built from the datagram layout alone (big-endian 16-bit type and three
indexes, the length byte, then the payload), not by the program, so that the
codec tests and the fuzz seeds do not depend on the code they check.
"""

import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "datagrams")


def header(command, index1, index2, index3, length):
    return struct.pack(">HHHHB", command, index1, index2, index3, length)


def text_bytes(count):
    return bytes(ord("a") + i % 26 for i in range(count))


DATAGRAMS = {
    # Requests as the program sends them.
    "plain_set_label.bin": header(18, 3, 0, 0, 5) + b"Stage",
    "sector_dmx_output.bin": header(182, 1, 0, 0, 2) + bytes(i % 256 for i in range(1024)),
    "extended_set_notes.bin": header(412, 0, 600, 190, 239) + text_bytes(600),
    "switch_set_enable.bin": header(76, 2, 0, 0, 4) + struct.pack("<I", 1),
    # Replies and datagrams as devices send them.
    "text_blink.bin": b"bLiNk" + b"\x07",
    "text_unknown.bin": b"qwert",
    "reply_plain_300.bin": header(17, 0, 0, 0, 7) + text_bytes(300),
    "reply_get_label.bin": header(17, 0, 0, 0, 5) + b"Hello",
    "reply_extended_notes.bin": header(411, 0, 20, 190, 239) + text_bytes(20),
    "reply_sector_raw.bin": header(178, 4, 0, 0, 2) + bytes((i * 7) % 256 for i in range(1024)),
    # The worst a device may send.
    "worst_header_only.bin": header(17, 0, 0, 0, 200),
    "worst_sector_length_255.bin": header(178, 0, 0, 0, 255) + bytes(range(40)),
    "worst_extended_index2_65535.bin": header(411, 0, 65535, 190, 239) + b"0123456789",
    "worst_all_ff.bin": b"\xff" * 2048,
    # 239 plain bytes and index3 190 carry the extended marker once decoded.
    "worst_plain_looks_extended.bin": header(411, 0, 65535, 190, 0) + text_bytes(239),
}

for name, data in DATAGRAMS.items():
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)
