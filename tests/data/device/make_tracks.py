#!/usr/bin/env python3
"""Writes the old-format track seeds into tracks/ beside this script.

Each is a byte string of the old track format written out by hand from the
record layout, with the cut-short and looping cases the converter must end on.
"""

import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tracks")

TRACKS = {
    "singles.bin": "10 05 80 21 00 D0",
    "escaped_channel.bin": "10 C0 D0 FF D0",
    "block.bin": "30 0A 03 01 02 03 D0",
    "block_clear.bin": "40 0A 02 D0",
    "block_clear_empty.bin": "40 0A 00 D0",
    "image.bin": "50 00 11 22 D0 10 01 05 D0",
    "incomplete_frame.bin": "10 01 05 E0 10 02 06 D0",
    "ends_on_single.bin": "10",
    "block_255_without_values.bin": "30 01 FF",
    "ends_on_escape.bin": "20 C0",
    "drop_alone.bin": "F0",
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, text in TRACKS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(bytes.fromhex(text))


if __name__ == "__main__":
    main()
