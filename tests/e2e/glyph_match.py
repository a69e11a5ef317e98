"""Compares the glyphs a window draws in a rectangle with those of a
reference drawing, for every_character.sh.

Both are screenshots (binary PPM). In each rectangle the ink is what stands
apart from the most common colour; a glyph is a run of columns with ink, cut
to its rows; one that touches the rectangle's left or right side is cut off
by the field's scrolling and is left out. Two glyphs match when their sizes
agree within a pixel (or 15 %) and their ink, laid over each other at the
best of the nine shifts of at most one pixel, differs in less than
MISMATCH of it.

  glyph_match.py slice SHOT RECT REFERENCE RECT
      The shot's glyphs are, one for one, a run of the reference's, and
      they are at least 5 (or all of the reference's).
  glyph_match.py contains SHOT RECT REFERENCE RECT
      The reference's glyphs, all of them, are a run of the shot's.

RECT is WxH+X+Y. Either way no glyph of the shot may be an empty box (the
face's mark for a character it lacks): an outline whose four sides are
inked and whose inside is not.

  glyph_match.py within SHOT RECT RIGHT
      All the ink in the rectangle stands left of the window's column RIGHT.
  glyph_match.py caret SHOT RECT REFERENCE RECT SIZE
      The rightmost ink is a field's caret: a bar at most SIZE / 4 + 1
      wide (for text SIZE pixels high) and as tall as any glyph, which
      follows the last glyph within SIZE / 2 pixels; the glyphs before it
      (at least 5) are, one for one, the reference's last ones.

It prints what it found and ends with status 0 when the check holds, 1 when
not.
"""

import sys

MISMATCH = 0.35


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, i = [], 0
    while len(fields) < 4:
        while data[i : i + 1].isspace():
            i += 1
        if data[i : i + 1] == b"#":
            while data[i : i + 1] != b"\n":
                i += 1
            continue
        j = i
        while not data[j : j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[i + 1 : i + 1 + width * height * 3]


def ink(path, rect):
    """The rectangle's ink, each pixel 0 (background) to 1 (full ink)."""
    width, _, rgb = read_ppm(path)
    size, _, place = rect.partition("+")
    w, h = (int(n) for n in size.split("x"))
    x0, y0 = (int(n) for n in place.split("+"))
    lum = [
        [
            0.299 * rgb[((y0 + y) * width + x0 + x) * 3]
            + 0.587 * rgb[((y0 + y) * width + x0 + x) * 3 + 1]
            + 0.114 * rgb[((y0 + y) * width + x0 + x) * 3 + 2]
            for x in range(w)
        ]
        for y in range(h)
    ]
    counts = {}
    for row in lum:
        for v in row:
            counts[round(v)] = counts.get(round(v), 0) + 1
    background = max(counts, key=counts.get)
    far = max(abs(v - background) for row in lum for v in row)
    if far < 40:
        return [[0.0] * w for _ in range(h)]
    return [[min(1.0, abs(v - background) / far) for v in row] for row in lum]


def columns(cover):
    """The runs of columns with ink, left to right: (first, end) pairs."""
    h, w = len(cover), len(cover[0])
    inked = [any(cover[y][x] >= 0.25 for y in range(h)) for x in range(w)]
    runs, x = [], 0
    while x < w:
        if not inked[x]:
            x += 1
            continue
        start = x
        while x < w and inked[x]:
            x += 1
        runs.append((start, x))
    return runs


def cut(cover, start, end):
    """The ink of columns START to END, cut to its rows."""
    rows = [y for y in range(len(cover)) if any(cover[y][c] >= 0.25 for c in range(start, end))]
    return [cover[y][start:end] for y in range(rows[0], rows[-1] + 1)]


def glyphs(cover):
    """The glyphs, left to right, each its ink cut to its box; those cut off
    at either side are left out."""
    w = len(cover[0])
    return [cut(cover, a, b) for a, b in columns(cover) if a > 0 and b < w]


def mismatch(a, b):
    ha, wa, hb, wb = len(a), len(a[0]), len(b), len(b[0])
    if abs(wa - wb) > max(1, 0.15 * wb) or abs(ha - hb) > max(1, 0.15 * hb):
        return 1.0
    best = 1.0
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            differ = total = 0.0
            for y in range(min(-1, dy), max(ha, hb) + 1):
                for x in range(min(-1, dx), max(wa, wb) + 1):
                    pa = a[y - dy][x - dx] if 0 <= y - dy < ha and 0 <= x - dx < wa else 0.0
                    pb = b[y][x] if 0 <= y < hb and 0 <= x < wb else 0.0
                    differ += abs(pa - pb)
                    total += max(pa, pb)
            best = min(best, differ / total if total else 1.0)
    return best


def empty_box(g):
    """An outline: its four sides inked, its inside not."""
    h, w = len(g), len(g[0])
    if h < 5 or w < 3:
        return False
    on = [[v >= 0.3 for v in row] for row in g]
    sides = [on[0], on[-1], [row[0] for row in on], [row[-1] for row in on]]
    inside = [v for row in on[2:-2] for v in row[2:-2]]
    return all(sum(side) >= 0.8 * len(side) for side in sides) and (
        not inside or sum(inside) <= 0.2 * len(inside)
    )


def run_matches(shot, reference, offset):
    """How far the shot's glyphs match the reference's from OFFSET on."""
    return [mismatch(shot[i], reference[i + offset]) for i in range(len(shot))]


def within(shot_path, rect, right):
    cover = ink(shot_path, rect)
    left = int(rect.split("+")[1])
    runs = columns(cover)
    last = left + runs[-1][1] - 1 if runs else None
    print(f"the ink ends at column {last}, the limit is {right}")
    return 0 if runs and last < right else 1


def caret(shot_path, rect, reference_path, reference_rect, size):
    cover = ink(shot_path, rect)
    runs = columns(cover)
    if len(runs) < 2:
        print(f"{len(runs)} runs of ink: no caret after glyphs")
        return 1
    heights = [len(cut(cover, a, b)) for a, b in runs]
    (start, end), (_, before) = runs[-1], runs[-2]
    print(f"the last ink is {end - start} wide and {heights[-1]} high (glyphs up to"
          f" {max(heights[:-1])}), {start - before} pixels after the ink before it")
    held = (end - start <= size // 4 + 1 and heights[-1] >= max(heights[:-1])
            and start - before <= size // 2)
    # The glyphs before it are the text's last ones.
    shown = [cut(cover, a, b) for a, b in runs[:-1] if a > 0]
    reference = glyphs(ink(reference_path, reference_rect))
    last = reference[len(reference) - len(shown):] if len(shown) <= len(reference) else []
    scores = [mismatch(a, b) for a, b in zip(shown, last)] if last else [1.0]
    print(f"{len(shown)} glyphs before it; mismatch with the text's last ones:",
          " ".join(f"{v:.2f}" for v in scores))
    held = held and len(shown) >= min(5, len(reference)) and max(scores) < MISMATCH
    print("held" if held else "not held")
    return 0 if held else 1


def main():
    mode = sys.argv[1]
    if mode == "within":
        return within(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    if mode == "caret":
        return caret(*sys.argv[2:6], int(sys.argv[6]))
    shot_path, shot_rect, reference_path, reference_rect = sys.argv[2:6]
    shot = glyphs(ink(shot_path, shot_rect))
    reference = glyphs(ink(reference_path, reference_rect))
    boxes = sum(1 for g in shot if empty_box(g))
    print(f"{len(shot)} glyphs drawn, {boxes} of them empty boxes; the reference has {len(reference)}")
    best = None
    if mode == "slice":
        enough = min(5, len(reference))
        for offset in range(0, len(reference) - len(shot) + 1):
            scores = run_matches(shot, reference, offset)
            if best is None or max(scores) < max(best):
                best = scores
        held = len(shot) >= enough and best is not None and max(best) < MISMATCH
    else:
        for offset in range(0, len(shot) - len(reference) + 1):
            scores = run_matches(reference, shot, offset)
            if best is None or max(scores) < max(best):
                best = scores
        held = bool(reference) and best is not None and max(best) < MISMATCH
    if best is not None:
        print("mismatch of each glyph, at the best place:", " ".join(f"{s:.2f}" for s in best))
    else:
        print("no place for the glyphs to match")
    held = held and boxes == 0
    print("held" if held else "not held")
    return 0 if held else 1


sys.exit(main())
