#!/usr/bin/env python3
"""Times `qubrix-levels count` on random sparse boards of 12, 15 and 16 rows, with and without the
diagonal rule: givens drawn cell by cell at random, each kept only when it repeats nothing. Prints
per size and rule the slowest board's time, givens and answer, and the slowest board itself.
Usage: sparse_sweep.py PATH/TO/qubrix-levels [BOARDS_EACH] [SEED]"""
import random, subprocess, sys, time

BLOCKS = {12: (3, 4), 15: (3, 5), 16: (4, 4)}


def units_of(r, c, n, diagonal):
    h, w = BLOCKS[n]
    out = [("r", r), ("c", c), ("b", (r // h, c // w))]
    if diagonal and r == c:
        out.append(("d", 0))
    if diagonal and r + c == n - 1:
        out.append(("d", 1))
    return out


def sparse_board(n, diagonal, givens, rnd):
    grid = [[0] * n for _ in range(n)]
    used = {}
    cells = [(r, c) for r in range(n) for c in range(n)]
    rnd.shuffle(cells)
    placed = 0
    for r, c in cells:
        if placed == givens:
            break
        v = rnd.randint(1, n)
        keys = [(u, v) for u in units_of(r, c, n, diagonal)]
        if any(k in used for k in keys):
            continue
        for k in keys:
            used[k] = True
        grid[r][c] = v
        placed += 1
    return ";".join(",".join(str(x) for x in row) for row in grid), placed


def main():
    levels = sys.argv[1]
    each = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 22)
    worst_all = (0, None)
    for n in (12, 15, 16):
        for diagonal in (False, True):
            worst = (0, "", 0, "")
            for _ in range(each):
                text, placed = sparse_board(n, diagonal, rnd.randint(n // 2, n * n // 3), rnd)
                cmd = [levels, "count", "--size", str(n)] + (["--diagonal"] if diagonal else [])
                start = time.perf_counter()
                answer = subprocess.run(cmd, input=text + "\n", capture_output=True, text=True).stdout.strip()
                took = time.perf_counter() - start
                if took > worst[0]:
                    worst = (took, text, placed, answer)
                if took > worst_all[0]:
                    worst_all = (took, (n, diagonal, placed, answer, text))
            print("%2d rows%s: %d boards, slowest %.3f s (%d givens, count %s)"
                  % (n, " diagonal" if diagonal else "", each, worst[0], worst[2], worst[3]))
    took, (n, diagonal, placed, answer, text) = worst_all
    print("slowest of all: %.3f s, %d rows%s, %d givens, count %s:\n%s"
          % (took, n, " diagonal" if diagonal else "", placed, answer, text))


main()
