#!/usr/bin/env python3
"""Authors the draw-line puzzle's levels.

Each level is a random Hamiltonian path over the grid (a zig-zag shuffled by many backbite moves), cut into
pieces; the ends of each piece become a pair of dots. So every level has a solution that fills the grid. A
cut is kept only when no pair's dots touch and every piece is at least three cells long.

    tools/drawline_levels.py > minigames/drawline/content/drawline_levels.cpp
"""
import random
import sys

# (rows, cols, smallest pair count, largest pair count) of the four missions.
MISSIONS = [(5, 5, 4, 5), (6, 6, 5, 6), (7, 7, 6, 7), (8, 8, 7, 9)]
LEVELS_PER_MISSION = 12
SEED = 5150


def neighbours(rows, cols, cell):
    r, c = divmod(cell, cols)
    for dr, dc in ((0, 1), (0, -1), (-1, 0), (1, 0)):
        nr, nc = r + dr, c + dc
        if 0 <= nr < rows and 0 <= nc < cols:
            yield nr * cols + nc


def zigzag(rows, cols):
    path = []
    for r in range(rows):
        row = [r * cols + c for c in range(cols)]
        path.extend(row if r % 2 == 0 else reversed(row))
    return path


def backbite(rows, cols, path, rng):
    # Join one end to a neighbour inside the path and reverse the part between: still a Hamiltonian path.
    if rng.random() < 0.5:
        path.reverse()
    end = path[-1]
    where = {cell: i for i, cell in enumerate(path)}
    options = [n for n in neighbours(rows, cols, end) if where[n] != len(path) - 2]
    k = where[rng.choice(options)]
    path[k + 1:] = reversed(path[k + 1:])


def adjacent(cols, a, b):
    ar, ac = divmod(a, cols)
    br, bc = divmod(b, cols)
    return abs(ar - br) + abs(ac - bc) == 1


def cut(path, pairs, cols, rng):
    for _ in range(200):
        cuts = sorted(rng.sample(range(3, len(path) - 2), pairs - 1))
        bounds = [0] + cuts + [len(path)]
        pieces = [path[bounds[i]:bounds[i + 1]] for i in range(pairs)]
        if all(len(p) >= 3 and not adjacent(cols, p[0], p[-1]) for p in pieces):
            return [(p[0], p[-1]) for p in pieces]
    return None


def level(rows, cols, pairs, rng):
    while True:
        path = zigzag(rows, cols)
        for _ in range(rows * cols * 40):
            backbite(rows, cols, path, rng)
        found = cut(path, pairs, cols, rng)
        if found:
            return found


def main():
    rng = random.Random(SEED)
    out = sys.stdout
    out.write("// Written by tools/drawline_levels.py: the draw-line puzzle's shipped levels. Do not edit by hand.\n")
    out.write('#include "minigames/drawline/content/drawline_levels.h"\n\n')
    out.write("namespace scenes::drawline {\n\n")
    for m, (rows, cols, low, high) in enumerate(MISSIONS):
        out.write("static const LevelPairs kMission%d[] = {\n" % (m + 1))
        for n in range(LEVELS_PER_MISSION):
            pairs = low + (n * (high - low + 1)) // LEVELS_PER_MISSION
            found = level(rows, cols, pairs, rng)
            out.write("    {%s},\n" % ", ".join("{%d, %d}" % p for p in found))
        out.write("};\n\n")
    out.write("const std::array<MissionContent, 4> kMissions{{\n")
    for m, (rows, cols, _, _) in enumerate(MISSIONS):
        out.write("    {%d, %d, kMission%d},\n" % (rows, cols, m + 1))
    out.write("}};\n\n}  // namespace scenes::drawline\n")


if __name__ == "__main__":
    main()
