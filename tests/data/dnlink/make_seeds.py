#!/usr/bin/env python3
"""Writes the seeds of fuzz_dn_link: composed link packets, each file led by
the byte that tells the target where to cut the stream into pushes (0: one
push; n: pieces of 1 to n bytes)."""

import os
import struct


def header(kind, length, version=1, preamble=b"dn_link\0"):
    return preamble + struct.pack("<HHI", version, kind, length)


def text(payload):
    return header(1, len(payload)) + payload


def data(payload):
    return header(2, len(payload)) + payload


SEEDS = {
    "text.bin": b"\0" + text(b"hello link"),
    "bytes.bin": b"\0" + data(bytes(range(256))),
    "empty.bin": b"\0" + text(b""),
    "two_in_one_chunk.bin": b"\0" + text(b"first") + data(b"\x00\x01second"),
    "version2_header.bin": b"\0" + header(1, 4, version=2) + b"skip" + text(b"after"),
    "split_one_byte.bin": b"\x01" + text(b"pushed a byte at a time"),
    "split_pieces.bin": b"\x07" + data(b"x" * 100) + text(b"tail"),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, content in SEEDS.items():
        with open(os.path.join(here, name), "wb") as out:
            out.write(content)
