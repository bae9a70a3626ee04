#!/usr/bin/env python3
"""Writes the fuzz seeds of this folder with two other programs' writers.

Run once from this folder: /usr/bin/python3 make_seeds.py (needs python3-pil
and giflib-tools). Besides golden.gif the seeds are: a 1-bit global table,
two control extensions before one image, a comment and an interlaced frame
(giflib's gifbuild); local colour tables, an interlaced frame and a frame
that fills the 4096 codes and clears (Pillow).
"""
import random
import subprocess

from PIL import Image

TOOLS = """screen width 3
screen height 10
screen map
\trgb 000 000 000 is a
\trgb 255 255 255 is b
end

extension ff
NETSCAPE2.0
\\000\\001\\000
end

comment
a comment
end

graphics control
\tdisposal mode 1
\tdelay 7
\ttransparent index 1
end

graphics control
\tdisposal mode 3
\tdelay 9
end

image
image interlaced
image bits 3 by 10
aaa
aab
abb
bbb
bba
baa
aaa
aab
abb
bbb
"""


def frame(size, colours):
    im = Image.new("P", size)
    im.putpalette([random.randrange(256) for _ in range(3 * colours)])
    im.putdata([random.randrange(colours) for _ in range(size[0] * size[1])])
    return im


def main():
    random.seed(49)
    with open("seed-giflib.gif", "wb") as out:
        subprocess.run(["gifbuild"], input=TOOLS.encode(), stdout=out, check=True)
    frame((12, 8), 16).save("seed-local.gif", save_all=True, append_images=[frame((12, 8), 16)])
    frame((20, 20), 4).save("seed-interlaced.gif", interlace=True)
    frame((80, 80), 256).save("seed-full-table.gif")


main()
