#!/usr/bin/env python3
"""Lays the rivers of map sources (data/maps/*.txt) again as lines one hex wide.

Each river of a source (a connected run of one river terrain) is taken up and laid anew
from its source, the highest ground it touched, down to the nearest water (sea, lake or
shallows) or into another river, one hex wide: no hex of a river touches another hex of any
river except the one before and the one after it on its course, so the joins that the map
builder lays between neighbouring river hexes follow the course alone. A river that reaches
the open coast gets a hex of shallows as its mouth, which it joins (the sea itself never
joins a river). Hexes that hold a building, a troop or a mine are never made river; the
land a river leaves gets the commonest land around it.

Usage: lay_rivers.py SOURCE...   (rewrites each source's [terrain] section in place)"""
import heapq
import re
import sys

RIVERS = ("河川", "深い河", "凍結河川")
SEA = ("近海", "外洋")
JOINABLE = ("湖沼", "浅瀬")
SHALLOWS = "浅瀬"
# How high a terrain stands; rivers run down from high to low ground.
HEIGHT = {"高山": 7, "氷河": 7, "山地": 6, "丘陵": 5, "森林": 4, "疎林": 3, "灌木地": 3, "ツンドラ": 3,
          "雪原": 3, "砂漠": 2, "荒地": 2, "草原": 2, "平地": 1, "農地": 1, "湿地": 0, "砂浜": 0}


def neighbours(c, r, w, h):
    """The six neighbours of (c, r); odd rows stand half a hex to the right."""
    odd = r & 1
    for dc, dr in ((-1, 0), (1, 0), (-1 + odd, -1), (odd, -1), (-1 + odd, 1), (odd, 1)):
        n = (c + dc, r + dr)
        if 0 <= n[0] < w and 0 <= n[1] < h:
            yield n


class Source:
    def __init__(self, path):
        self.path = path
        self.lines = open(path, encoding="utf-8").read().split("\n")
        self.legend, self.grid, self.rows, self.blocked = {}, [], [], set()
        section = None
        for i, line in enumerate(self.lines):
            m = re.match(r"\s*\[(\w+)(?:\s+(\S+))?\]", line)
            if m:
                section = m.group(1)
                continue
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if section == "legend" and "=" in line:
                k, v = line.split("=", 1)
                self.legend[k.strip()] = v.strip()
                self.legend_end = i
            elif section == "terrain":
                self.rows.append(i)
                self.grid.append(list(line.replace(" ", "")))
            elif section in ("buildings", "mines"):
                f = line.split()
                self.blocked.add((int(f[2]), int(f[3])))
            elif section == "troops":
                f = line.split()
                self.blocked.add((int(f[1]), int(f[2])))
        self.h, self.w = len(self.grid), len(self.grid[0]) if self.grid else 0

    def name(self, p):
        return self.legend.get(self.grid[p[1]][p[0]], "")

    def char_of(self, terrain):
        for k, v in self.legend.items():
            if v == terrain:
                return k
        return None

    def save(self):
        for i, row in zip(self.rows, self.grid):
            self.lines[i] = "".join(row)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines))


def components(src):
    seen, out = set(), []
    for r in range(src.h):
        for c in range(src.w):
            if (c, r) in seen or src.name((c, r)) not in RIVERS:
                continue
            kind, todo, part = src.grid[r][c], [(c, r)], []
            seen.add((c, r))
            while todo:
                p = todo.pop()
                part.append(p)
                for n in neighbours(p[0], p[1], src.w, src.h):
                    if n not in seen and src.grid[n[1]][n[0]] == kind:
                        seen.add(n)
                        todo.append(n)
            out.append((kind, part))
    return out


def fill_land(src, hexes):
    """Gives each former river hex the commonest land terrain around it."""
    todo = set(hexes)
    while todo:
        done = set()
        for p in sorted(todo):
            count = {}
            for n in neighbours(p[0], p[1], src.w, src.h):
                t = src.name(n)
                if n not in todo and t not in RIVERS + SEA + JOINABLE:
                    count[src.grid[n[1]][n[0]]] = count.get(src.grid[n[1]][n[0]], 0) + 1
            if count:
                src.grid[p[1]][p[0]] = max(sorted(count), key=lambda k: count[k])
                done.add(p)
        if not done:  # surrounded by water and rivers only: plain land
            for p in todo:
                src.grid[p[1]][p[0]] = src.char_of("平地") or src.char_of("草原")
            break
        todo -= done


def lay(src, kind, old, laid):
    """Lays one river from the highest hex of its old course; returns its hexes or None."""
    w, h = src.w, src.h
    old_set = set(old)

    def height(p):
        return HEIGHT.get(src.name(p), 2)

    def river_next_to(p):
        return [n for n in neighbours(p[0], p[1], w, h) if n in laid]

    def water_next_to(p):
        return [n for n in neighbours(p[0], p[1], w, h) if src.name(n) in SEA + JOINABLE]

    def usable(p):
        return (p not in src.blocked and p not in laid and src.name(p) not in SEA + JOINABLE + RIVERS)

    # The source: on the old course, or close beside it when all of that lies by the water.
    near = set(old)
    for _ in range(3):
        starts = [p for p in sorted(near) if usable(p) and not river_next_to(p) and not water_next_to(p)]
        if starts:
            break
        near |= {n for p in near for n in neighbours(p[0], p[1], w, h)}
    if not starts:
        return None
    start = max(starts, key=lambda p: (sum(height(n) for n in neighbours(p[0], p[1], w, h)), -p[1], -p[0]))
    best = {start: 0.0}
    back = {start: None}
    heap = [(0.0, start)]
    goal = None
    while heap:
        cost, p = heapq.heappop(heap)
        if cost > best[p]:
            continue
        if p != start and (water_next_to(p) or len(river_next_to(p)) == 1):
            goal = p
            break
        for n in neighbours(p[0], p[1], w, h):
            if not usable(n) or len(river_next_to(n)) > 1:
                continue
            # Along the old course is cheapest; running uphill is dear.
            step = (0.4 if n in old_set else 1.0) + 4.0 * max(0, height(n) - height(p))
            c = cost + step
            if c < best.get(n, 1e18):
                best[n], back[n] = c, p
                heapq.heappush(heap, (c, n))
    if goal is None:
        return None
    path = []
    p = goal
    while p is not None:
        path.append(p)
        p = back[p]
    path.reverse()
    # One hex wide: a hex that touches a later hex of the course cuts out the loop between.
    i = 0
    while i < len(path):
        for j in range(len(path) - 1, i + 1, -1):
            if path[j] in set(neighbours(path[i][0], path[i][1], w, h)):
                del path[i + 1:j]
                break
        i += 1
    # Only the mouth may touch water or another river.
    for p in path[:-1]:
        if water_next_to(p) or river_next_to(p):
            cut = path.index(p) + 1
            path = path[:cut]
            break
    return path


def mouth(src, course, laid):
    """A river ending at the open coast runs into a hex of shallows there."""
    end, own = course[-1], set(course)
    if any(src.name(n) in JOINABLE for n in neighbours(end[0], end[1], src.w, src.h)):
        return
    if any(n in laid and n not in own for n in neighbours(end[0], end[1], src.w, src.h)):
        return  # it ends in another river
    sea = [n for n in neighbours(end[0], end[1], src.w, src.h)
           if src.name(n) in SEA and n not in src.blocked
           and not any(m in laid and m not in own for m in neighbours(n[0], n[1], src.w, src.h))]
    if not sea:
        return
    ch = src.char_of(SHALLOWS)
    if ch is None:
        ch = next(k for k in "_=-:;^" if k not in src.legend)
        src.legend[ch] = SHALLOWS
        src.lines.insert(src.legend_end + 1, "%s = %s" % (ch, SHALLOWS))
        src.rows = [i + 1 if i > src.legend_end else i for i in src.rows]
    n = min(sea, key=lambda q: (q[1], q[0]))
    src.grid[n[1]][n[0]] = ch


def main():
    for path in sys.argv[1:]:
        src = Source(path)
        rivers = components(src)
        if not rivers:
            continue
        fill_land(src, [p for _, part in rivers for p in part])
        laid = set()
        count = 0
        # The longest rivers first: the short ones may end in them.
        for kind, old in sorted(rivers, key=lambda r: (-len(r[1]), r[1][0])):
            course = lay(src, kind, old, laid)
            if not course or len(course) < 2:
                continue
            for p in course:
                src.grid[p[1]][p[0]] = kind
            laid.update(course)
            mouth(src, course, laid)
            count += 1
        src.save()
        print("%s: %d rivers, %d hexes" % (path, count, len(laid)))


if __name__ == "__main__":
    main()
