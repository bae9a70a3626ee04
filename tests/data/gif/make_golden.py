#!/usr/bin/env python3
"""Writes golden.gif, the independent reference of the GIF writer's test.

Run once from this folder: python3 make_golden.py
The test builds the same two-frame file with CGif and compares the bytes:
screen 40 x 30, a 3-bit global table, private bytes, loop off; frame 1 full
size, 0.057 s, disposal 5 (written as 2), transparent index 3, interlaced
(written row by row); frame 2 of 7 x 5 at (11, 13), 0.5 s, disposal 1.
"""
import struct

WIDTH, HEIGHT = 40, 30


def palette_colour(i):
    return (i * 30, 255 - i * 20, (i * i * 3) % 256)


def frame1_indices(count):
    # The C library's classic generator, easy to repeat in the test.
    x, out = 1, []
    for _ in range(count):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        out.append((x >> 16) % 8)
    return out


def frame2_index(i):
    return i % 5


def lzw(indices, code_size):
    clear, end = 1 << code_size, (1 << code_size) + 1
    codes = []  # (code, width)

    def reset():
        return {(i,): i for i in range(clear)}, clear + 2, code_size + 1

    table, nxt, width = reset()
    codes.append((clear, width))
    s = ()
    for b in indices:
        if s + (b,) in table:
            s = s + (b,)
            continue
        codes.append((table[s], width))
        table[s + (b,)] = nxt
        nxt += 1
        if nxt == 4096:
            codes.append((clear, width))
            table, nxt, width = reset()
        elif nxt == (1 << width) + 1:
            width += 1
        s = (b,)
    codes.append((table[s], width))
    # A reader widens its codes once the entry started by the last code
    # fills the width, so the end code comes at the wider width.
    if nxt == (1 << width) and width < 12:
        width += 1
    codes.append((end, width))
    value, count = 0, 0
    for code, w in codes:
        value |= code << count
        count += w
    return value.to_bytes((count + 7) // 8, "little")


def sub_blocks(data):
    out = b""
    for at in range(0, len(data), 255):
        chunk = data[at:at + 255]
        out += bytes([len(chunk)]) + chunk
    return out + b"\0"


def frame(left, top, width, height, delay, disposal, transparent, index, indices):
    out = b"\x21\xf9\x04" + bytes([disposal << 2 | transparent]) + struct.pack("<H", delay) + bytes([index, 0])
    out += b"\x2c" + struct.pack("<HHHH", left, top, width, height) + b"\0"
    data = lzw(indices, 3)
    return out + b"\x03" + sub_blocks(data), len(data)


def main():
    out = b"GIF89a" + struct.pack("<HH", WIDTH, HEIGHT) + bytes([0x80 | 2, 0, 0])
    for i in range(8):
        out += bytes(palette_colour(i))
    out += b"\x21\xff\x0bOrvelaDMX10\x20" + bytes((k * 7 + 1) % 256 for k in range(32)) + b"\0"
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x00\x00\x00\x00"
    comment = b"Created with LantaraPro "
    out += b"\x21\xfe" + bytes([len(comment)]) + comment + b"\0"
    first, length = frame(0, 0, WIDTH, HEIGHT, 5, 2, 1, 3, frame1_indices(WIDTH * HEIGHT))
    assert length > 255, "the first frame must need more than one sub-block"
    second, _ = frame(11, 13, 7, 5, 50, 1, 0, 0, [frame2_index(i) for i in range(35)])
    out += first + second + b"\x3b"
    with open("golden.gif", "wb") as f:
        f.write(out)


main()
