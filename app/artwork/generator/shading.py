"""Small colour and geometry helpers shared by the pictures.

Everything here is deterministic: the "random" grain of brushed metal is an integer hash of the
pixel position, so a rerun gives the same bytes on any machine.
"""

import math


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(round(v))


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a, t = 1 gives b."""
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(c, k):
    """Scales a colour's brightness by k (k > 1 lightens toward white)."""
    if k >= 1:
        return mix(c, (255, 255, 255), k - 1)
    return tuple(ch * k for ch in c)


def rgb(c):
    return tuple(clamp8(ch) for ch in c)


def gradient(stops, t):
    """Colour at t in [0, 1] along evenly spaced stops."""
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    pos = t * (len(stops) - 1)
    i = min(int(pos), len(stops) - 2)
    return mix(stops[i], stops[i + 1], pos - i)


def hash01(x, y, seed=0):
    """A value in [0, 1) that depends only on the integers x, y and seed."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(1 << 24)


def brushed(x, y, seed, along_x=True, strength=6.0):
    """Brightness offset of brushed metal: streaks that run along one axis."""
    a, b = (y, x // 7) if along_x else (x, y // 7)
    fine = hash01(a, b, seed) - 0.5
    coarse = hash01(a // 2, 0, seed + 1) - 0.5
    return strength * (0.6 * fine + 0.8 * coarse)


def add(c, d):
    return tuple(ch + d for ch in c)


def coverage(inside, x, y, n=4):
    """Fraction of pixel (x, y) for which inside(px, py) holds, sampled on an n x n grid."""
    hits = 0
    for j in range(n):
        for i in range(n):
            if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / float(n * n)


def circle_coverage(x, y, cx, cy, r, n=4):
    """Fraction of pixel (x, y) inside the circle; quick answers away from its edge."""
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d <= r - 0.75:
        return 1.0
    if d >= r + 0.75:
        return 0.0
    r2 = r * r
    return coverage(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r2, x, y, n)


def ellipse_value(px, py, cx, cy, a, b):
    """Less than 1 inside the ellipse, 1 on it, more outside."""
    return ((px - cx) / a) ** 2 + ((py - cy) / b) ** 2


def sphere_light(nx, ny, light=(-0.55, -0.65, 0.52)):
    """Diffuse and specular terms for a unit-sphere point seen from the front, lit from upper left."""
    nz2 = 1.0 - nx * nx - ny * ny
    nz = math.sqrt(nz2) if nz2 > 0 else 0.0
    lx, ly, lz = light
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / norm, ly / norm, lz / norm
    diffuse = max(0.0, nx * lx + ny * ly + nz * lz)
    # Reflection of the light about the normal, compared with the view direction (0, 0, 1).
    rz = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz
    specular = max(0.0, rz) ** 24
    return diffuse, specular, nz
