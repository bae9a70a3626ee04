#!/usr/bin/env python3
"""Writes the golden pictures of the gradient, rainbow and single-colour kinds.

Run from this folder: python3 make_patterns.py
Each kind is drawn on an 8 x 6 picture at two phases from the written
formulas alone, in single precision where the drawing computes in floats
(every float operation rounded to float32), so that an order-of-operation or
precision slip in the engine shows as a changed pixel. One file per kind and
phase, "<type>_<phase index>.txt": six rows of eight RRGGBBAA words.
"""
import math
import struct

W, H = 8, 6
COLOUR = (240, 200, 120, 255)
BACKGROUND = (20, 40, 60, 255)
INTENSITY = 0.8
AMOUNT = 0.35
SIZE = 0.3
ROTATION = 0.1
POSITION = (0.25, -0.5)
DURATION = 2.0
ELAPSED = (0.3, 1.3)
BOUNCE = True


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def trunc(x):
    return int(x)


# Inputs as the engine holds them (floats).
intensity, amount, size, rotation = f32(INTENSITY), f32(AMOUNT), f32(SIZE), f32(ROTATION)
px, py = f32(POSITION[0]), f32(POSITION[1])


def phase(elapsed):
    return f32(elapsed / DURATION)


def centre():
    hw, hh = W // 2, H // 2
    return trunc(f32(hw + f32(px * hw))), trunc(f32(hh - f32(py * hh)))


def angle_fraction(dx, dy):
    if dy == 0:
        return 0.25 if dx >= 0 else 0.75
    t = f32(math.atan(f32(dx / dy)))
    if dy < 0:
        t += math.pi
    elif dx < 0:
        t += 2 * math.pi
    a = f32(t / (2 * math.pi))
    return a if a < 1 else 0.0


def wrap(t):
    while t < 0:
        t = f32(t + 1)
    while t > 1:
        t = f32(t - 1)
    return t


def length(dx, dy):
    return f32(math.sqrt(f32(f32(dx * dx) + f32(dy * dy))))


def diagonal():
    return f32(math.sqrt(f32(f32(W * W) + f32(H * H))))


def turn(r):
    degrees = f32(r * 360.0)
    radians = f32(f32(degrees / 360.0) * 2.0) * math.pi
    return f32(math.cos(radians)), f32(math.sin(radians))


def rotated(c, s, x, y):
    return f32(f32(x * c) - f32(y * s)), f32(f32(x * s) + f32(y * c))


# Colours as words (r, g, b, a).
def byte_of(v):
    f = f32(v)
    if not f > 0:
        return 0
    if f > 1:
        return 255
    return min(255, trunc(f32(f * 255.0)))


def hsl(h, s, l, alpha=255):
    v = l * (1.0 + s) if l <= 0.5 else l + s - l * s
    if v <= 0:
        return (0, 0, 0, alpha)
    h = abs(h)
    if h >= 1:
        h -= math.floor(h)
    m = 2.0 * l - v
    sv = (v - m) / v
    h6 = h * 6.0
    sextant = int(h6)
    fraction = h6 - sextant
    vsf = v * sv * fraction
    mid1, mid2 = m + vsf, v - vsf
    table = [(v, mid1, m), (mid2, v, m), (m, v, mid1), (m, mid2, v), (mid1, m, v), (v, m, mid2)]
    r, g, b = table[sextant]
    return (byte_of(r), byte_of(g), byte_of(b), alpha)


def mask(a, b):
    return tuple(min(x, y) for x, y in zip(a, b))


def dim(c, f):
    if not f > 0:
        return (0, 0, 0, c[3])
    if f >= 1:
        return c
    return tuple(trunc(f32(float(v) * f)) for v in c[:3]) + (c[3],)


def rainbow(h, f):
    return dim(mask(hsl(h * 0.999, 1.0, 0.5), COLOUR), f)


def widen(v):
    return 65535 if v == 255 else v << 8


def blend(back8, front8, v):
    b, c = [widen(x) for x in back8], [widen(x) for x in front8]
    if not v > 0 or b == c:
        out = b
    elif v >= 1:
        out = c
    else:
        out = [x + trunc(f32(float(y - x) * v)) for x, y in zip(b, c)]
    return tuple(x >> 8 for x in out)


def gradient(v):
    return blend(BACKGROUND, COLOUR, v)


def each_pixel():
    for x in range(W):
        for y in range(H):
            yield x, y


# The kinds, each giving {(x, y): colour} for a phase p.
def gradient_radial(p):
    n = trunc(f32(f32(9 * amount) + 1))
    w = f32((1.0 - size) * 0.29 + 0.01)
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        l = abs(f32(angle_fraction(x - cx, y - cy) + rotation))
        d = l
        m = 1.0
        step = f32(1.0 / n)
        for _ in range(n):
            for e in (f32(f32(l - 1) + m), f32(f32(l - 1) - m), f32(l + m), f32(l - m)):
                d = min(d, abs(e))
            m = f32(m - step)
        out[x, y] = gradient(f32(f32(f32(w - d) / w) * intensity))
    return out


def gradient_spiral(p):
    m = trunc(f32(f32(10 * amount) + 1))
    step = f32(1.0 / m)
    dd = diagonal()
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        dx, dy = x - cx, y - cy
        if dy == 0:
            d = 0.25 if dx >= 0 else 0.75
        else:
            d = wrap(f32(f32(length(dx, dy) / dd) + angle_fraction(dx, dy)))
        best = 1.0
        for _ in range(m):
            d = wrap(f32(d + step))
            best = min(best, abs(f32(d - rotation)), abs(f32(f32(1 + d) - rotation)), abs(f32(f32(d - 1) - rotation)))
        spread = f32(step / f32(f32(9 * size) + 1))
        out[x, y] = gradient(f32(f32(1 - f32(best / spread)) * intensity))
    return out


def gradient_circular(p):
    k = trunc(f32(9 * amount))
    w = f32((1.0 - size) * 0.39 + 0.01)
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        rx = f32(f32(f32(x + 0.5) - cx) / W)
        ry = f32(f32(f32(y + 0.5) - cy) / H)
        r = f32(math.sqrt(f32(f32(rx * rx) + f32(ry * ry))))
        d = w
        for i in range(k + 1):
            e = f32(f32(i / (k + 1)) + p)
            while e > 1:
                e = f32(e - 1)
            d = min(d, f32(abs(e * 2.2 - 0.5 - r)))
        out[x, y] = gradient(f32(f32(f32(w - min(w, d)) / w) * intensity))
    return out


def gradient_square(p):
    w = f32((1.0 - size) * 0.29 + 0.01)
    half = f32(diagonal() * 0.5)
    c, s = turn(rotation)
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        rx, ry = rotated(c, s, x - cx, y - cy)
        m = max(abs(rx), abs(ry))
        o = f32(1 - f32(m / half))
        d = min(abs(f32(f32(o - 2) + p)), abs(f32(f32(o - 1) + p)), abs(f32(o + p)))
        out[x, y] = gradient(f32(f32(f32(w - d) / w) * intensity))
    return out


def gradient_scan(p):
    # The written distance: the length times the sine of an arc-cosine angle.
    if BOUNCE:
        p = f32(1 - abs(f32(f32(2 * p) - 1)))
    n = trunc(f32(f32(9 * amount) + 1))
    s = max(W, H) // n
    c, sn = turn(rotation)
    ux, uy = rotated(c, sn, 1.0, 0.0)
    lx, ly = rotated(c, sn, 0.0, 1.0)
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        g = 0.0
        for i in range(-3, n + 1):
            f = f32(f32(i + p) * (2 * s))
            qx = cx - s * ux + f * ux
            qy = cy - s * uy + f * uy
            vx, vy = x - qx, y - qy
            ln = math.hypot(vx, vy)
            cosine = (vx * lx + vy * ly) / (ln * math.hypot(lx, ly)) if ln > 0 else float("nan")
            angle = math.acos(cosine) if -1 <= cosine <= 1 else 0.0
            dist = ln * math.sin(angle)
            line = 1 - abs((1 + 9 * size) * dist) / s if s else float("nan")
            if line > g:
                g = line
        out[x, y] = gradient(f32(g * intensity))
    return out


def streak_walk(p, paint, least=1):
    count = W * H
    pos = min(count - 1, trunc(f32(f32(W * p) * H)))
    ln = max(least, trunc((1.0 - size) * 0.5 * W * H))
    row = pos // W
    k, index = ln, pos
    if row % 2:
        col = pos % W
        for i in range((row + 1) * W - col, (row + 1) * W):
            paint(i, k, ln)
            k -= 1
        index = row * W - 1
    while k > 0:
        paint(index, k, ln)
        k -= 1
        index = count - 1 if index == 0 else index - 1


def gradient_streak(p):
    pixels = [BACKGROUND] * (W * H)
    head = dim(COLOUR, intensity)

    def paint(i, k, ln):
        pixels[i] = blend(BACKGROUND, head, f32(k / ln))

    streak_walk(p, paint)
    return {(i % W, i // W): c for i, c in enumerate(pixels)}


def gradient_blinds(p):
    n = trunc(f32(f32(9 * amount) + 1))
    period = float(max(1, (2 * max(W, H)) // n))
    s = f32(1.0 - 0.95 * size)
    c, sn = turn(rotation)
    cx, _ = centre()
    q = 0.0
    out = {}
    for x, y in each_pixel():
        vx = f32(rotated(c, sn, x, y)[0] - cx)
        t = wrap(f32(f32(vx / period) - p))
        if s > t and s > 0:
            q = f32(t / s)
        out[x, y] = gradient(f32(q * intensity))
    return out


def rainbow_fill(p):
    colour = rainbow(p, intensity)
    return {xy: colour for xy in each_pixel()}


def rainbow_linear(p):
    n = f32(f32(9 * amount) + 1)
    period = f32(2 * max(W, H) / n)
    c, s = turn(rotation)
    cx, _ = centre()
    return {
        (x, y): rainbow(wrap(f32(f32(f32(rotated(c, s, x, y)[0] - cx) / period) - p)), intensity)
        for x, y in each_pixel()
    }


def rainbow_radial(p):
    n = trunc(f32(f32(9 * amount) + 1))
    cx, cy = centre()
    return {
        (x, y): rainbow(wrap(f32(n * f32(angle_fraction(x - cx, y - cy) + rotation))), intensity)
        for x, y in each_pixel()
    }


def rainbow_spiral(p):
    n = trunc(f32(f32(9 * amount) + 1))
    dd = diagonal()
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        dx, dy = x - cx, y - cy
        if dy == 0:
            g, f = (0.25 if dx >= 0 else 0.75), 0.0
        else:
            g, f = angle_fraction(dx, dy), f32(length(dx, dy) / dd)
        out[x, y] = rainbow(wrap(f32(n * f32(f32(g + rotation) - f))), intensity)
    return out


def rainbow_circular(p):
    n = f32(f32(9 * amount) + 1)
    dd = diagonal()
    cx, cy = centre()
    return {
        (x, y): rainbow(wrap(f32(f32(f32(length(x - cx, y - cy) / dd) - p) * n)), intensity)
        for x, y in each_pixel()
    }


def rainbow_square(p):
    half = f32(diagonal() * 0.5)
    sc = f32((1.0 - size) * 3.99 + 0.01)
    c, s = turn(rotation)
    cx, cy = centre()
    out = {}
    for x, y in each_pixel():
        rx, ry = rotated(c, s, x - cx, y - cy)
        m = max(abs(rx), abs(ry))
        out[x, y] = rainbow(wrap(f32(f32(f32(m / half) / sc) - p)), intensity)
    return out


def rainbow_scan(p):
    q = f32(1 - abs(f32(f32(2 * p) - 1))) if BOUNCE else p
    line = hsl(q * 0.999, 0.5, intensity)
    out = {}
    for x, y in each_pixel():
        e = abs(f32(f32(y / H) - q))
        out[x, y] = dim(line, f32(f32(1 - f32(e / f32(0.1))) * intensity)) if e < f32(0.1) else (0, 0, 0, 255)
    return out


def rainbow_streak(p):
    pixels = [(0, 0, 0, 255)] * (W * H)

    def paint(i, k, ln):
        if k == ln:
            pixels[i] = (255, 255, 255, 255)
        else:
            f = f32(k / ln)
            pixels[i] = dim(rainbow(f32(1 - f), f), intensity)

    streak_walk(p, paint)
    return {(i % W, i // W): c for i, c in enumerate(pixels)}


def rainbow_blinds(p):
    n = f32(f32(9 * amount) + 1)
    step = f32(1 / n)
    k = trunc(f32(p / step))
    period = f32(2 * max(W, H) / n)
    s = f32(1.0 - 0.95 * size)
    c, sn = turn(rotation)
    cx, _ = centre()
    q = 0.0
    out = {}
    for x, y in each_pixel():
        base = f32(k * step)
        t = f32(f32(f32(rotated(c, sn, x, y)[0] - cx) / period) - p)
        while t < 0:
            t, base = f32(t + 1), f32(base - n)
        while t > 1:
            t, base = f32(t - 1), f32(base + n)
        base = wrap(base)
        if s > t and s > 0:
            q = f32(t / s)
        out[x, y] = dim(rainbow(base, q), intensity)
    return out


BLACK = (0, 0, 0, 255)


def static_fill(p):
    colour = dim(COLOUR, intensity)
    return {xy: colour for xy in each_pixel()}


def static_streak(p):
    # No minimum length, unlike the gradient streaks.
    pixels = [BLACK] * (W * H)
    head = dim(COLOUR, intensity)

    def paint(i, k, ln):
        pixels[i] = head

    streak_walk(p, paint, least=0)
    return {(i % W, i // W): c for i, c in enumerate(pixels)}


def sinus(q):
    # q is elapsed / duration in double precision.
    phi = f32(q * 2 * math.pi)
    out = {}
    for x, y in each_pixel():
        at = f32(x / W * 2 * math.pi)
        s = f32(math.sin(f32(at - phi)))
        out[x, y] = dim(COLOUR, f32(f32(f32(s * 0.5) + 0.5) * intensity))
    return out


def interpolate(a, b, f):
    if not f > 0 or a == b:
        return a
    if f >= 1:
        return b
    return tuple(x + trunc(f32(float(y - x) * f)) for x, y in zip(a, b))


def checkerboard(p):
    g = f32(2 * p)
    c = f32(1 - size)
    cell = trunc(f32(((W - 2) % 2**32 // 2) * f32(1 - amount))) + 1
    if g < 1:
        a = f32(g / c) if c > g and c > 0 else 1.0
        first, second = interpolate(COLOUR, BLACK, a), interpolate(COLOUR, BLACK, f32(1 - a))
    else:
        h = f32(g - 1)
        if c > h and c > 0:
            h = f32(h / c)
            first, second = interpolate(COLOUR, BLACK, f32(1 - h)), interpolate(COLOUR, BLACK, h)
        else:
            first, second = COLOUR, BLACK
    first, second = dim(first, intensity), dim(second, intensity)
    return {(x, y): second if ((x // cell) ^ (y // cell)) % 2 else first for x, y in each_pixel()}


# Kinds that take elapsed / duration in double precision instead of the phase.
RAW_PHASE = {21}

KINDS = {
    0: static_fill, 1: static_streak, 21: sinus, 24: checkerboard,
    3: gradient_radial, 4: gradient_spiral, 5: gradient_circular, 6: gradient_square, 7: gradient_scan,
    8: gradient_streak, 9: gradient_blinds, 10: rainbow_fill, 11: rainbow_linear, 12: rainbow_radial,
    13: rainbow_spiral, 14: rainbow_circular, 15: rainbow_square, 16: rainbow_scan, 17: rainbow_streak,
    18: rainbow_blinds,
}

if __name__ == "__main__":
    for kind, draw in KINDS.items():
        for index, elapsed in enumerate(ELAPSED):
            pixels = draw(elapsed / DURATION if kind in RAW_PHASE else phase(elapsed))
            with open("%d_%d.txt" % (kind, index), "w") as out:
                for y in range(H):
                    out.write(" ".join("%02X%02X%02X%02X" % pixels[x, y] for x in range(W)) + "\n")
