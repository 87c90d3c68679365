#!/usr/bin/env python3
"""Writes the game's map parts, resources/MapParts/<id>.json, as Tiled 1.8 JSON maps that
the Tiled editor opens and saves as they are. Standard library only; the same run always
writes the same bytes.

    python3 tools/mapparts/gen_mapparts.py [--out DIR] [--only ID ...] [--tmx DIR] [--list]
    python3 tools/mapparts/gen_mapparts.py --check [--table CSV]

--tmx DIR also writes every part as a Tiled TMX map (the editor's own format), which
tools/mapparts/roundtrip.py uses; --list prints each part's height and contents. --check
writes nothing: it checks every part, and every level of the level table as its parts are
stacked (a node must have a higher one within reach of the eye across the joins too), flies
every release from each challenge's first hook (none may reach the finish: a challenge needs
a climb), and exits 1 naming each problem.

Parts are laid out here in world units: x from -2.5 (left) to 2.5 (right) across the 5-unit
view, y from 0 (the part's bottom) up to its height; a rectangle is given by its centre,
size and anticlockwise angle. The writer turns that into Tiled's pixels (100 to a unit, y
down, corner and clockwise rotation). docs/map-parts.md explains the format.

Spacing follows the ball's reach: its line grows to 1.5 units on the easiest setting and
down to 0.76 at the hardest (1.0 in challenge mode); the ball flies between hooks, so the
gap between hooks may be larger than the reach. Every part has a hook within 1.3 of its
origin, so whichever part begins a level, the ball's automatic first hook finds it, and a
part's top hook is close enough to the next part's first (a climbing level part ends 0.3
above its top hook, which the checks hold it to).
"""
import argparse
import json
import math
import os
import sys

PIXELS = 100          # pixels per world unit
WIDTH_UNITS = 5
HALF = WIDTH_UNITS / 2
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "resources", "MapParts")


# ---------------------------------------------------------------------------------------
# Objects, in world units

class Obj:
    def __init__(self, cls, shape, x, y, w=0.0, h=0.0, angle=0.0, props=None, name=""):
        self.cls, self.shape = cls, shape
        self.x, self.y, self.w, self.h, self.angle = x, y, w, h, angle
        self.props = props or []   # [(name, tiled type, value)]
        self.name = name
        self.id = 0                # given by the part


def node(x, y, size=1, kind="Common"):
    props = []
    if size != 1:
        props.append(("NodeSize", "int", size))
    if kind != "Common":
        props.append(("Type", "string", kind))
    return Obj("Node", "point", x, y, props=props)


def coin(x, y, collect=None, range_=None):
    props = []
    if collect:
        props.append(("Type", "string", collect))
    if range_ is not None:
        props.append(("Range", "float", range_))
    return Obj("Coin", "point", x, y, props=props)


def coins(x0, y0, x1, y1, count):
    """A line of coins from (x0, y0) to (x1, y1)."""
    step = 1 / (count - 1) if count > 1 else 0
    return [coin(round(x0 + (x1 - x0) * i * step, 2), round(y0 + (y1 - y0) * i * step, 2)) for i in range(count)]


def slow_down(x, y):
    return Obj("SlowDown", "point", x, y, props=[("Type", "string", "Range"), ("Range", "float", 0.8)])


def key(x, y):
    return Obj("Key", "point", x, y)


def block(x, y, w, h, angle=0.0, velocity=0.0, edge=None, round_=False):
    props = []
    if velocity:
        props.append(("MoveVelocity", "float", velocity))
        props.append(("MoveEdge", "string", "%s|%s" % (num(edge[0]), num(edge[1]))))
    return Obj("Obstacle", "ellipse" if round_ else "rectangle", x, y, w, h, angle, props)


def boost_lane(x, y, w, h, angle=0.0, name=""):
    return Obj("AccelerateArea", "rectangle", x, y, w, h, angle, name=name)


def slow_lane(x, y, w, h, angle=0.0):
    return Obj("DecelerateArea", "rectangle", x, y, w, h, angle)


def orb(x, y, d=0.5):
    return Obj("AccelerateBall", "ellipse", x, y, d, d)


def boss(x, y, w, h, hp, lane, look=None):
    """A boss whose hidden lane is the AccelerateArea `lane` (an object of the same part)."""
    props = [("TotalHp", "int", hp), ("AcceLineRef", "object", lane)]
    if look:
        props.append(("Look", "string", look))
    return Obj("Boss", "rectangle", x, y, w, h, props=props)


# The hooks under a boss stand this far below its underside: a swing from them strikes it at
# every reach the game sets (the shortest line is 0.76).
UNDER_BOSS = 0.75


def boss_over(y, h, hooks, hp, look, lane):
    """A boss spanning the view with its bottom UNDER_BOSS above the hooks `hooks` (x, a row at
    one height under it), and its hidden lane in its place: [lane, boss, hooks]."""
    centre = round(y + UNDER_BOSS + h / 2, 2)
    return [boost_lane(0, centre, 5.0, max(h, 1.0), name="BossLane"), boss(0, centre, 5.0, h, hp, lane=lane, look=look)] + [
        node(x, y) for x in hooks]


def boss_arenas():
    """57-62: one arena for each boss level, the level's last part, each a step up from the one
    before: more hit points, thinner hooks under the boss, blocks on the way, and at level 60
    a guard to break before the King. The boss spans the view, so the ball must beat it;
    beaten, it uncovers its lane, which fires the ball up (ids: a lane is named by its place
    in the part, 1 = first)."""
    part(57, 11, "boss 11, Blob: five hits from three hooks",
         boss_over(4.4, 0.8, (-1.1, 1.1), 5, "Blob", lane=1), ladder([(0, 1.0), (0.6, 2.7), (0, 4.3)]),
         node(0, 9.4), coins(0, 7.2, 0, 8.5, 3))
    part(58, 12, "boss 21, Brick: six hits, a tilted block on the approach",
         boss_over(5.6, 0.85, (-1.5, 0, 1.5), 6, "Brick", lane=1), ladder([(0, 1.0), (-0.8, 2.7), (0.7, 4.2)]),
         block(2.2, 2.1, 0.4, 0.3, angle=12), node(0.4, 10.6), coins(0.4, 8.4, 0.4, 9.7, 2))
    part(59, 11.5, "boss 32, Frost: six hits over snipe hooks",
         boss_over(5.4, 0.8, (-1.2, 1.2), 6, "Frost", lane=1),
         ladder([(0, 1.0)]), node(-0.6, 2.6, 2, "Snipe"), node(0.6, 4.1, 2, "Snipe"), node(0, 5.3, 2),
         node(-0.3, 10.4), coins(-0.3, 8.2, -0.3, 9.4, 2))
    part(60, 12, "boss 42, Thorn: seven hits, sliding blocks at both sides",
         boss_over(6.2, 0.8, (-1.3, 1.3), 7, "Thorn", lane=1), ladder([(0, 1.0), (0.7, 2.6), (-0.7, 4.2)]),
         block(-2.2, 2.9, 0.5, 0.3, angle=-12, velocity=1.2, edge=(-2.2, -2.0)),
         block(2.2, 4.0, 0.5, 0.3, angle=12, velocity=1.2, edge=(2.0, 2.2)), node(0, 5.8, 1),
         node(0.3, 11.1), coins(0.3, 8.9, 0.3, 10.2, 2))
    part(61, 12, "boss 50, Moon: eight hits from two small hooks",
         boss_over(6.0, 0.9, (-1.0, 1.0), 8, "Moon", lane=1), ladder([(0, 1.0), (-0.7, 2.6), (0.7, 4.2)]),
         node(0, 5.6, 1), block(-2.15, 3.6, 0.4, 0.3, angle=-12), node(-0.2, 10.9), coins(-0.2, 8.8, -0.2, 10.0, 2))
    # The finale: a guard (four hits) whose lane fires the ball up under the King (nine).
    part(62, 12, "boss 60: the King's guard, then the King",
         boss_over(3.1, 0.7, (-1.1, 1.1), 4, "Knight", lane=1), ladder([(0, 1.0), (0.6, 2.4)]),
         boss_over(7.1, 1.0, (-1.3, 0, 1.3), 9, "King", lane=7), node(0.2, 11.7))


def ladder(points, size=1, kind="Common"):
    return [node(x, y, size, kind) for x, y in points]


# ---------------------------------------------------------------------------------------
# The parts. Ids follow the plan in docs/tables.md (which levels use which ids).

PARTS = {}


def part(pid, height, note, *groups, flight=False, approach=False):
    """`flight`: the part is one hook and a flight to the top, not a climb (no gap checks).
    `approach`: the part the map manager lays under every map (below the ball's start)."""
    objs = [o for g in groups for o in (g if isinstance(g, list) else [g])]
    PARTS[str(pid)] = {"height": height, "note": note, "objects": objs, "flight": flight, "approach": approach}


def build_parts():
    # The approach: laid under every map, in the lower half of the first screen, below the
    # ball's start (the map manager puts its top at the map's origin). A ball thrown back in
    # from below the view (a forgiven fall, a restart) rises only about 2 units above where
    # it appears, 1 unit below the view: these hooks are where it can catch on and climb to
    # the first part's first hook (at 1.0). Rows 1.3 apart, so whatever the camera's height
    # in the forgiven range (below 2), the lowest hook in view is within reach of the rise.
    # The top row stands at the sides, out of the automatic first hook's way, so the step
    # up to the first part's first hook is 1.7, not 2.4: at the shortest reach and without
    # a perfect release (reward levels) the wider step lost most climbs back after a fall.
    part("Approach", 5, "under every map: hooks for a ball thrown in from below",
         ladder([(0, 1.1), (-0.6, 2.4), (0.6, 3.7), (-1.1, 4.7), (1.1, 4.7)], size=2), approach=True)
    # 1-3: the first lesson. Medium hooks close together, a gentle zigzag: the ball barely
    # has to fly before the next hook is in reach.
    part(1, 7.6, "first hooks: medium, 1.3 apart",
         ladder([(0, 1.0), (-0.6, 2.3), (0.6, 3.6), (-0.6, 4.9), (0.6, 6.2), (0, 7.3)], size=2),
         coins(0, 2.95, 0, 5.55, 3))
    part(2, 6.5, "medium hooks, 1.2-1.4 apart",
         ladder([(0.3, 1.0), (-0.5, 2.3), (0.5, 3.6), (-0.4, 4.9), (0.3, 6.2)], size=2),
         coins(-0.9, 3.0, 0.9, 3.0, 3))
    part(3, 6.9, "medium hooks, wider sideways steps",
         ladder([(0, 1.0), (0.75, 2.4), (-0.75, 3.8), (0.7, 5.2), (-0.3, 6.6)], size=2),
         coins(0, 4.5, 0, 5.9, 2))
    # 4-6: small hooks, the gaps open up.
    part(4, 8.1, "small hooks, 1.6-1.8 apart",
         ladder([(0, 1.0), (-0.8, 2.7), (0.7, 4.4), (-0.6, 6.1), (0.4, 7.8)]),
         coins(0, 3.5, 0, 5.3, 3))
    part(5, 8.1, "small hooks 1.7 apart; a slow-down on the way",
         ladder([(0.3, 1.0), (-0.4, 2.7), (0.5, 4.4), (-0.3, 6.1), (0.3, 7.8)]),
         slow_down(0, 5.3), coins(-1.6, 7.0, 1.6, 7.0, 3))
    part(6, 9.5, "small hooks 2.0-2.2 apart, wide sideways",
         ladder([(0, 1.0), (1.2, 3.1), (-1.2, 5.2), (1.0, 7.3), (-0.5, 9.2)]),
         coins(0, 4.2, 0, 6.3, 3))
    # 7: the perfect-release lesson (level 2). The ball hooks the one hook by itself, swings
    # until the game waits for the tap, and the released ball rises straight up at 20 units
    # per second to the destination at the top: nothing stands in the way, the coins only
    # count (they are collected as the ball passes their height).
    part(7, 10, "perfect-release lesson: one hook, a clear flight to the top",
         node(0, 1.0, size=2), coins(0, 3.5, 0, 8.5, 6), flight=True)
    # 8-9: boost lanes (level 4). A free ball entering one is held a moment and shot up.
    part(8, 9.6, "a boost lane across the middle",
         ladder([(0, 1.0), (-0.5, 2.5)]), boost_lane(0, 4.0, 5.0, 0.6),
         ladder([(0.3, 6.6), (-0.3, 8.0), (0.2, 9.3)]), coins(0, 5.0, 0, 5.8, 2))
    part(9, 11.1, "booster highway: two lanes in a row",
         ladder([(0.3, 1.0), (-0.4, 2.6)]), boost_lane(-0.2, 4.0, 3.4, 0.6), coins(-0.2, 5.0, -0.2, 6.4, 3),
         ladder([(0.2, 6.8), (-0.3, 7.6)]), boost_lane(0, 8.9, 3.6, 0.6), ladder([(0.3, 10.8)]))
    # 10-12: hooks of all three sizes (level 10).
    part(10, 8.5, "all three hook sizes",
         node(0, 1.0, 1), node(-0.9, 2.9, 2), node(0.9, 4.8, 3), node(-0.5, 6.7, 1), node(0.5, 8.2, 2),
         coins(0, 3.8, 0, 5.8, 3))
    part(11, 9.3, "big hooks carry over wide gaps, small ones need care",
         node(0.3, 1.0, 3), node(-1.0, 3.2, 1), node(0.8, 5.1, 3), node(-0.8, 7.1, 2), node(0.2, 9.0, 1),
         coins(-1.8, 6.0, 1.8, 6.0, 3))
    part(12, 10.5, "sizes mixed, sideways swings",
         node(0, 1.0, 2), node(1.3, 2.9, 1), node(-1.1, 4.8, 2), node(1.0, 6.8, 3), node(-1.3, 8.7, 1),
         node(0.2, 10.2, 2), coins(0, 7.8, 0, 9.6, 3))
    # 13-15: boost orbs (level 12). An orb takes the ball off its hook and fires it up.
    part(13, 9.5, "a boost orb above the second hook",
         ladder([(0, 1.0), (-0.5, 2.6)]), orb(-0.5, 3.9), ladder([(-0.1, 6.0), (-0.7, 7.7), (0, 9.2)]),
         coins(-0.5, 4.8, -0.5, 5.4, 2))
    part(14, 10.6, "two orbs on the swing circles of their hooks",
         node(0.2, 1.0, 2), node(-0.6, 2.7), orb(-0.2, 3.9), node(0.3, 5.6, 2), orb(0.3, 6.9), node(0.7, 8.9),
         node(0.1, 10.3), coins(0.3, 7.7, 0.3, 8.4, 2))
    part(15, 11.6, "orbs in a column between wide gaps",
         ladder([(0, 1.0), (0.7, 2.7)]), orb(0.7, 4.0), node(0.3, 6.3, 2), orb(0.3, 7.6),
         ladder([(0.6, 9.9), (-0.1, 11.3)]), coins(0.5, 4.8, 0.5, 5.6, 2), coins(0.4, 8.4, 0.4, 9.2, 2))
    # 16-18: one key each, in the ball's natural path; a key level lists one part per key.
    part(16, 8.3, "key under a narrow boost lane",
         ladder([(0, 1.0), (-0.4, 2.4)]), key(-0.1, 3.2), boost_lane(0, 3.9, 1.6, 0.6, name="KeyLane"),
         ladder([(0.3, 6.4), (-0.3, 8.0)]))
    part(17, 8.4, "key between two hooks at one height",
         ladder([(0, 1.0), (-0.9, 2.8), (0.9, 2.8)]), key(0, 3.3), ladder([(-0.4, 4.9), (0.6, 6.6), (-0.2, 8.1)]))
    part(18, 9.3, "key between a hook and a big hook",
         ladder([(0, 1.0), (0.5, 2.6)]), node(-0.2, 4.3, 3), key(0.15, 3.45),
         ladder([(0.4, 6.0), (-0.3, 7.7), (0.2, 9.0)]), coins(0.4, 6.9, -0.3, 8.6, 2))
    # 19-21: obstacles (level 16).
    part(19, 9.5, "blocks to fly around",
         ladder([(0, 1.0), (-0.6, 2.6)]), block(2, 3.9, 0.6, 0.3, angle=10), node(0.2, 4.3),
         node(-0.5, 6.0), block(-2.1, 6.8, 0.4, 0.3, angle=15), ladder([(0.5, 7.6), (-0.2, 9.2)]))
    part(20, 9.7, "a sliding block between hooks",
         ladder([(0, 1.0), (0.8, 2.6), (-0.8, 4.1)]),
         block(-2.2, 5.4, 0.5, 0.5, round_=True),
         ladder([(0.7, 6.5), (-0.5, 8.3), (0.2, 9.4)]), coins(0, 6.1, 0, 7.3, 2))
    part(21, 10.6, "tilted walls and a round stone",
         ladder([(0, 1.0), (-1.0, 2.8)]), block(1.57, 3.5, 0.45, 0.3, angle=-20), node(0.6, 5.0, 2),
         block(-1.0, 6.2, 0.6, 0.6, round_=True), ladder([(0.9, 7.3), (-0.7, 9.0), (0.3, 10.3)]))
    # 22-24: snipe hooks (level 22): the swing slows down at the release point.
    part(22, 9.6, "snipe hooks for perfect releases",
         node(0, 1.0), node(-0.7, 3.0, 2, "Snipe"), node(0.7, 5.4), node(-0.5, 7.8, 2, "Snipe"), node(0.3, 9.3),
         coins(-0.7, 4.2, -0.7, 6.6, 3))
    part(23, 9.9, "a snipe under a sliding block",
         ladder([(0, 1.0), (0.5, 2.7)]), node(-0.5, 4.5, 2, "Snipe"),
         block(1.5, 4.8, 0.8, 0.3, angle=10, velocity=1.4, edge=(1.5, 1.9)),
         node(0.4, 6.3, 2, "Snipe"), node(-0.3, 8.0, 2), node(0.3, 9.6))
    part(24, 11.6, "snipe ladder with long flights",
         node(0.2, 1.0), node(-0.5, 2.8, 2, "Snipe"), node(0.5, 4.6, 2, "Snipe"), block(-2.05, 5.6, 0.5, 0.3, angle=-10),
         node(-0.4, 6.4, 2, "Snipe"), node(0.4, 8.2), node(-0.2, 9.9), node(0.3, 11.3), coins(0, 5.3, 0, 7.3, 3))
    # 25-26: the first boss arenas, kept as examples; the boss levels end in 57-62 now
    # (boss_arenas). The boss spans the view, so the ball must beat it: hooks sit just below
    # it, and a swinging ball strikes it from beneath. Beaten, it uncovers its lane (id 1),
    # which fires the ball up to the destination.
    lane25 = boost_lane(0, 5.6, 5.0, 1.0, name="BossLane")
    part(25, 11, "boss arena, common hooks",
         lane25, ladder([(0, 1.0), (0.6, 2.6), (-1.1, 4.5), (1.1, 4.5)]),
         boss(0, 5.6, 5.0, 0.7, 5, lane=1), node(0, 9.4), coins(0, 7.0, 0, 8.4, 3))
    lane26 = boost_lane(0, 7.1, 5.0, 1.0, name="BossLane")
    part(26, 12, "boss arena behind a sliding block",
         lane26, ladder([(0, 1.0), (-0.8, 2.7)]), block(2.2, 4, 0.4, 0.3, angle=10),
         ladder([(0.8, 5.1), (-1.4, 6.0), (1.4, 6.0), (0, 5.9)]),
         boss(0, 7.1, 5.0, 0.7, 8, lane=1), node(0.4, 10.8))
    # 27-28: coin-rich parts for reward levels (level 7).
    # Reward levels have no perfect releases, so no burst of speed: their hooks stand close
    # enough (about 1.0 apart) to climb on the swing alone at every reach the game sets.
    part(27, 7.6, "coin shower on easy hooks",
         ladder([(0, 1.0), (-0.35, 1.9), (0.35, 2.8), (-0.35, 3.7), (0.35, 4.6), (-0.35, 5.5), (0.35, 6.4), (0, 7.3)],
                size=2),
         coins(-1.6, 1.45, 1.6, 1.45, 5), coins(-1.6, 3.25, 1.6, 3.25, 5), coins(-1.6, 5.05, 1.6, 5.05, 5),
         coins(-1.2, 6.85, 1.2, 6.85, 4))
    part(28, 9.3, "coin column over a boost lane",
         ladder([(0, 1.0), (0.5, 2.4)], size=2), boost_lane(0, 3.6, 5.0, 0.5), coins(0, 4.3, 0, 7.3, 7),
         coins(-1.5, 5.2, 1.5, 5.2, 4), ladder([(0.3, 6.0), (-0.3, 7.6), (0.2, 9.0)], size=2))
    # 29-31: slow lanes (level 30): a rising ball loses half its speed. They lie beside the
    # flights of perfect releases, never across them (the check below holds every part and
    # level to it): the tar catches a wild sideways flight, and a hook just above it lets a
    # slowed ball catch on again. Across the straight way up they punished the very release
    # the levels teach (a four-minute climb of level 30 was lost under them).
    part(29, 9.3, "slow lanes at the walls, beside the straight flights",
         ladder([(0, 1.0), (-0.6, 2.6), (-0.8, 4.2)]), slow_lane(1.95, 3.9, 1.1, 0.5), node(1.5, 5.0),
         ladder([(-0.2, 5.8), (0.5, 7.3)]), slow_lane(-1.95, 8.1, 1.1, 0.5), node(0.6, 8.8), node(-1.5, 9.0),
         coins(0.1, 6.4, 0.1, 7.0, 2))
    part(30, 10.2, "a slow lane at the wall, then a boost lane",
         ladder([(0.2, 1.0), (0.6, 2.6)]), slow_lane(-1.9, 3.7, 1.2, 0.5), node(0.4, 4.4, 2), node(-1.4, 4.9),
         boost_lane(0, 6.0, 3.6, 0.5), ladder([(0.3, 8.4), (-0.3, 9.9)]), coins(0, 6.7, 0, 7.7, 2))
    part(31, 11.5, "slow lanes and a block at the walls, one side then the other",
         ladder([(0, 1.0), (-0.6, 2.6)]), slow_lane(1.95, 3.6, 1.1, 0.5), block(-2.1, 5.7, 0.6, 0.3, angle=-10),
         ladder([(-0.3, 4.4), (1.4, 4.9), (0.3, 6.2)]), slow_lane(-1.95, 7.4, 1.1, 0.5),
         ladder([(0.4, 8.0), (-1.4, 8.3), (-0.2, 9.6), (0.3, 11.2)]))
    # 32-34: shaky hooks (level 40): they drop a few seconds after the first hook.
    part(32, 9.3, "shaky hooks: keep moving",
         node(0, 1.0), node(-0.5, 2.6, 2, "Unstable"), node(0.5, 4.2, 1, "Unstable"), node(-0.4, 5.9),
         node(0.4, 7.5, 2, "Unstable"), node(-0.2, 9.0), coins(0, 5.0, 0, 6.7, 3))
    part(33, 10.8, "shaky hooks and a sliding block",
         ladder([(0.1, 1.0)]), node(-0.5, 2.6, 1, "Unstable"), node(0.4, 4.2, 2),
         block(1.65, 5.7, 0.7, 0.3, angle=10, velocity=1.6, edge=(1.5, 1.9)), node(-0.4, 5.9, 1, "Unstable"),
         node(0.3, 7.6), node(-0.3, 9.2, 1, "Unstable"), node(0.2, 10.5))
    part(34, 11.6, "shaky snipes beside a slow lane",
         node(0, 1.0), node(0.5, 2.6, 2, "Unstable"), slow_lane(-1.95, 3.7, 1.1, 0.5), node(-1.6, 4.5),
         node(-0.3, 4.6, 2, "Snipe"), node(0.4, 6.4, 1, "Unstable"), orb(0.4, 7.7), node(0.1, 9.8),
         node(-0.3, 11.3, 1, "Unstable"), coins(0.4, 8.4, 0.4, 9.1, 2))
    # 35-40: the hard end: everything mixed, longer flights, small hooks.
    part(35, 10.2, "mixed: blocks, snipes, shaky hooks",
         node(0, 1.0), node(-0.5, 2.8, 1, "Snipe"), block(1.98, 3.6, 0.65, 0.3, angle=10),
         node(0.4, 4.6, 1, "Unstable"), block(-2.2, 5.7, 0.5, 0.5, round_=True),
         node(-0.3, 6.4), node(0.4, 8.2, 2, "Snipe"), node(-0.1, 9.9), coins(-1.8, 8.7, -1.8, 9.6, 2))
    part(36, 10.9, "mixed: orbs, slow lanes, sliding blocks",
         node(0.2, 1.0), node(-0.4, 2.6), slow_lane(1.95, 3.6, 1.1, 0.5), node(0.3, 4.4), node(1.5, 4.6), orb(0.3, 5.7),
         node(0, 7.6, 1, "Unstable"), block(1.62, 8.8, 0.75, 0.3, angle=10, velocity=1.8, edge=(1.5, 1.9)),
         node(-0.4, 9.0, 2, "Snipe"), node(0.3, 10.6), slow_down(1.6, 10.0))
    part(37, 11.5, "mixed: long flights between small hooks",
         node(0, 1.0), node(0.5, 2.8), block(-2.02, 3.8, 0.55, 0.3, angle=-15), node(-0.4, 4.6, 2, "Snipe"),
         node(0.4, 6.4, 1, "Unstable"), slow_lane(-1.95, 7.3, 1.0, 0.4), node(-0.2, 8.0, 2), node(-1.6, 8.3),
         node(0.3, 9.7, 2, "Unstable"),
         node(-0.2, 11.2), coins(0, 5.3, 0, 5.9, 2))
    part(38, 9.9, "mixed: boost lane into a block maze",
         node(0, 1.0), node(-0.5, 2.6, 2), boost_lane(-0.3, 3.9, 2.4, 0.5),
         block(1.73, 5.4, 1.15, 0.3, angle=10), block(-2, 6.6, 0.7, 0.3, angle=25),
         node(-0.1, 6.4, 1, "Snipe"), block(1.55, 8, 0.7, 0.7, round_=True), node(-0.4, 8.1), node(0.3, 9.6, 1, "Unstable"),
         coins(-0.3, 4.7, -0.3, 5.7, 2))
    part(39, 11.3, "mixed: two sliding blocks and a shaky climb",
         node(0.2, 1.0), node(-0.4, 2.7, 1, "Unstable"), block(1.55, 2.9, 0.9, 0.3, angle=10, velocity=2, edge=(1.55, 1.9)),
         node(0.3, 4.4, 1, "Unstable"), node(-0.4, 6.1, 2, "Snipe"),
         block(-2, 7.3, 0.9, 0.3, angle=-10), node(0.3, 7.8, 1, "Unstable"),
         node(-0.2, 9.5), node(0.3, 11.0), slow_down(1.8, 6.4))
    part(40, 11.3, "mixed finale: every kind on the climb",
         node(0, 1.0), node(0.5, 2.7, 1, "Snipe"), orb(0.5, 3.9), slow_lane(-1.9, 5.2, 1.2, 0.5), node(-1.2, 6.2),
         node(0.1, 6.3, 1, "Unstable"), block(1.6, 8.5, 1, 0.3, angle=-10, velocity=1.2, edge=(1.55, 1.9)),
         node(-0.4, 7.9, 2), boost_lane(-0.2, 9.0, 2.6, 0.5), node(0.1, 11.0, 1, "Snipe"),
         coins(-0.2, 9.7, -0.2, 10.5, 2))

    # 41-52: challenge parts. A challenge plays with the line's reach at 1.0 and every hook
    # at its strongest push, so the ball swings a turn in about half a second and flies at 6
    # to 10 units a second: a hook off to the side of the flight is in reach for less time
    # than a player's tap takes to land. Here the next hook stands 1.3 to 1.5 above the last
    # and only 0.3 to 0.5 to the side (snipe hooks, whose swing slows at the release point,
    # up to 0.7), the way a release near the rising side carries the ball, so the ball flies
    # at it and stays in reach long enough. Each part ends 0.3 above its top hook, so the
    # next part's first hook (1.0 up) is no farther than the others: the 2.6 that level
    # parts allow is a fall in a challenge. Blocks stand beyond the swing's circle, and a shaky hook always has a still one
    # within reach of the flight after it.
    zig = [(0, 1.0), (-0.3, 2.3), (0.3, 3.6), (-0.3, 4.9), (0.3, 6.2), (0, 7.5)]
    part(41, 7.8, "challenge: medium hooks straight up, 1.3 apart",
         ladder(zig, size=2), coins(0, 2.95, 0, 6.85, 4))
    part(42, 7.8, "challenge: small hooks straight up, 1.3 apart",
         ladder(zig, size=1), coins(-1.2, 4.25, 1.2, 4.25, 3))
    part(43, 8.8, "challenge: snipe hooks, 1.5 apart",
         [node(x, y, 2, "Snipe") for x, y in [(0, 1.0), (-0.5, 2.5), (0.5, 4.0), (-0.4, 5.5), (0.4, 7.0), (-0.2, 8.5)]],
         coins(0, 3.25, 0, 7.75, 4))
    part(44, 9, "challenge: a boost lane across the view",
         ladder([(0, 1.0), (-0.3, 2.3), (0.3, 3.6)], size=2), boost_lane(0, 4.6, 5.0, 0.6),
         coins(0, 5.6, 0, 7.0, 3), ladder([(-0.3, 7.4), (0.2, 8.7)], size=2))
    part(45, 7.8, "challenge: hooks of all sizes straight up",
         [node(x, y, [2, 1, 3][i % 3]) for i, (x, y) in enumerate(zig)], coins(0, 2.95, 0, 6.85, 4))
    part(46, 8.8, "challenge: medium hooks 1.5 apart",
         ladder([(0, 1.0), (-0.3, 2.5), (0.3, 4.0), (-0.3, 5.5), (0.3, 7.0), (0, 8.5)], size=2),
         coins(-1.2, 4.75, 1.2, 4.75, 3))
    part(47, 8.8, "challenge: snipe hooks 1.8 apart, wide swings",
         [node(x, y, 2, "Snipe") for x, y in [(0, 1.0), (-0.7, 2.8), (0.7, 4.6), (-0.6, 6.4), (0.3, 8.0)]],
         coins(0, 3.7, 0, 7.2, 3))
    part(48, 7.8, "challenge: wider zigzag between blocks at the edges",
         ladder([(0, 1.0), (-0.4, 2.3), (0.4, 3.6), (-0.4, 4.9), (0.4, 6.2), (0, 7.5)], size=2),
         block(-2.1, 3, 0.6, 0.3, angle=-10), block(2.1, 4.3, 0.6, 0.3, angle=10), block(-2.1, 5.6, 0.6, 0.3, angle=-10), block(2.1, 6.9, 0.6, 0.3, angle=10))
    part(49, 7.8, "challenge: one shaky hook on the climb, a slow-down",
         node(0, 1.0, 2), node(-0.3, 2.3, 2), node(0.3, 3.6, 2, "Unstable"), node(-0.3, 4.9, 2), node(0.3, 6.2, 2),
         node(0, 7.5, 2), slow_down(-1.2, 5.5), coins(0, 2.95, 0, 5.55, 3))
    part(50, 8.8, "challenge: snipe hooks between blocks at the edges",
         [node(x, y, 2, "Snipe") for x, y in [(0, 1.0), (-0.5, 2.5), (0.5, 4.0), (-0.4, 5.5), (0.4, 7.0), (-0.2, 8.5)]],
         block(-2.15, 3.3, 0.5, 0.3, angle=-10), block(2.15, 4.8, 0.5, 0.3, angle=10), block(-2.12, 6.3, 0.55, 0.55, round_=True))
    part(51, 9, "challenge: a boost lane, then a shaky hook",
         ladder([(0, 1.0), (0.3, 2.3), (-0.3, 3.6)], size=2), boost_lane(0, 4.6, 5.0, 0.6),
         node(0.3, 7.4, 2, "Unstable"), node(-0.2, 8.7, 2), coins(0, 5.6, 0, 7.0, 3))
    part(52, 9.1, "challenge: every kind on one climb",
         node(0, 1.0, 2), node(-0.3, 2.3, 1), node(0.3, 3.6, 2, "Snipe"), node(-0.3, 4.9, 1), node(0.3, 6.2, 2, "Unstable"),
         node(-0.2, 7.5, 2, "Snipe"), node(0.2, 8.8, 1), block(2.1, 4.4, 0.6, 0.3, angle=10), block(-2.1, 5.8, 0.6, 0.3, angle=15),
         coins(-1.0, 6.85, 1.0, 6.85, 3))

    # 80: the first part of every challenge. Left swinging on its first hook, the ball
    # speeds up until one perfect release would carry it the whole challenge (25 to 45
    # units): a block stands in each of the two flights a perfect release from the first hook
    # makes (straight up, 1.0 to either side of it), and the climb winds round them, so the
    # challenge is won hook by hook: first to the right, past the block over the left flight,
    # then back left below the one over the right flight. Snipe hooks, whose swing slows at
    # the release point, aim those sideways releases well. In a challenge the line is 1.0, so
    # a block 1.2 from a hook stays out of its swing.
    # (Its mirror, winding left, lost a third more runs: a ball hooked at rest turns clockwise
    # and is carried over the top to the right.)
    hooks = [(0, 1.0), (0.5, 2.5), (0.9, 4.0), (0.3, 5.5), (-0.5, 7.0), (-0.2, 8.5)]
    part(80, 8.8, "challenge start: snipe hooks wind right round blocks over the first hook",
         [node(x, y, 2, "Snipe") for x, y in hooks],
         block(-1.05, 2.8, 0.55, 0.3, angle=-10), block(1.05, 7.1, 0.55, 0.3, angle=10),
         coins(0.9, 4.65, 0.3, 6.15, 2))

    # 53-55: more coin-rich parts for reward levels. A reward level gives no perfect releases,
    # so no release gets the burst of speed: the hooks stand as close as the first lesson's
    # (medium or big, 1.3 to 1.5 apart) and a lift carries the ball past its long gap.
    part(53, 7.7, "coin rings around big hooks",
         ladder([(0, 1.0), (-0.4, 2.1), (0.4, 3.2), (-0.4, 4.3), (0.4, 5.4), (-0.2, 6.5), (0.2, 7.4)], size=3),
         [coin(round(0.4 + 0.9 * math.cos(a * math.pi / 3), 2), round(3.2 + 0.9 * math.sin(a * math.pi / 3), 2))
          for a in range(6)], coins(-1.5, 2.5, -1.5, 5.5, 3), coins(1.5, 2.5, 1.5, 5.5, 3))
    part(54, 8.3, "a coin column behind a booster orb",
         ladder([(0, 1.0), (-0.4, 2.4)], size=2), orb(-0.4, 3.7), coins(-0.4, 4.4, -0.4, 7.4, 6),
         ladder([(-0.1, 5.2), (-0.6, 6.6), (0, 8.0)], size=2), coins(-1.4, 7.3, 1.4, 7.3, 4))
    part(55, 7.5, "coin arcs over a zigzag",
         ladder([(0, 1.0), (0.4, 1.95), (-0.4, 2.9), (0.4, 3.85), (-0.4, 4.8), (0.4, 5.75), (-0.3, 6.7), (0, 7.2)],
                size=2),
         [coin(round(1.2 * math.sin(t / 4 * math.pi), 2), round(1.9 + 1.9 * i + 0.3 * math.cos(t / 4 * math.pi), 2))
          for i in range(3) for t in (-2, -1, 0, 1, 2)])
    boss_arenas()

    build_set_pieces()


def build_set_pieces():
    """65-79: set pieces for the second half of the game, each a new combination of the kinds
    a player knows by then, so that levels 33 to 59 bring sights the first levels never
    showed (docs/levels.md has the plan: which band brings which)."""
    # 65: the orb elevator. Three orbs in one column pass the ball up from one to the next;
    # hooks stand beside the column for a ball that misses an orb, and the climb goes on
    # straight above the last one.
    part(65, 11.7, "set piece: an orb elevator, three orbs in a column",
         ladder([(0, 1.0), (-0.5, 2.4)]), orb(-0.5, 3.7), node(0.7, 4.8), orb(-0.5, 6.0), node(0.7, 7.0),
         orb(-0.5, 8.3), ladder([(-0.5, 10.2), (0.1, 11.4)]),
         coins(-0.5, 4.5, -0.5, 5.3, 2), coins(-0.5, 6.8, -0.5, 7.6, 2), coins(-0.5, 9.0, -0.5, 9.6, 2))
    # 66: sliding gates. Beams slide in and out at the walls, left and right in turn, on both
    # sides of a straight ladder of small hooks.
    part(66, 10.8, "set piece: sliding gates at both walls round a straight ladder",
         ladder([(0, 1.0), (0.1, 2.9)]), block(-1.85, 3.9, 0.7, 0.3, angle=-10, velocity=1.4, edge=(-2.0, -1.7)),
         node(-0.1, 4.9), block(1.85, 5.9, 0.7, 0.3, angle=10, velocity=-1.4, edge=(1.7, 2.0)),
         node(0.1, 6.9), block(-1.85, 7.9, 0.7, 0.3, angle=-10, velocity=1.6, edge=(-2.0, -1.7)),
         ladder([(-0.1, 8.9), (0.1, 10.5)]), coins(0, 3.6, 0, 4.3, 2), coins(0, 7.6, 0, 8.3, 2))
    # 67: the snipe gallery. Snipes far apart sideways, each release flying to the side the
    # swing throws it, coin arcs along the flights.
    part(67, 10.5, "set piece: a snipe gallery, wide swings from side to side",
         node(0, 1.0), node(-0.9, 2.8, 2, "Snipe"), node(0.9, 4.7, 2, "Snipe"), node(-0.9, 6.6, 2, "Snipe"),
         node(0.8, 8.5, 2, "Snipe"), node(0, 10.2, 2),
         [coin(round(0.9 * math.sin(t * math.pi / 4), 2), round(3.75 + 1.9 * i + 0.25 * math.cos(t * math.pi / 4), 2))
          for i in range(3) for t in (-1, 0, 1)])
    # 68: the shaky staircase. A column of shaky hooks close together, each with a still small
    # hook at the wall beside it: climb fast up the middle, or slowly up the side.
    part(68, 10.0, "set piece: a shaky staircase with a still rail at the wall",
         node(0, 1.0), node(-0.3, 2.3, 2, "Unstable"), node(1.6, 2.9), node(0.3, 3.6, 2, "Unstable"),
         node(-1.6, 4.4), node(-0.3, 4.9, 2, "Unstable"), node(1.6, 5.9), node(0.3, 6.2, 2, "Unstable"),
         node(-1.6, 7.4), node(-0.2, 7.5, 2, "Unstable"), node(0.2, 9.0, 3), coins(0, 8.1, 0, 8.5, 2),
         node(1.5, 9.7))
    # 69: the log run. A boost lane fires the ball up a chimney whose walls are beams and logs,
    # then a second lane higher up; the hooks after each stand in the column it shoots.
    part(69, 11.8, "set piece: boost lanes up a chimney of logs and beams",
         ladder([(0, 1.0), (-0.4, 2.5)]), boost_lane(0, 3.6, 2.4, 0.5), block(-2.15, 4.9, 0.6, 0.6, round_=True),
         block(2.05, 5.9, 0.7, 0.3, angle=12), node(0.2, 6.3), node(-0.3, 7.7, 2),
         boost_lane(0, 8.7, 2.4, 0.5), block(2.15, 9.9, 0.6, 0.6, round_=True), block(-2.05, 10.6, 0.7, 0.3, angle=-12),
         node(0, 11.5), coins(0, 4.4, 0, 5.6, 3), coins(0, 9.5, 0, 10.5, 2))
    # 70: tar walls. Slow lanes line both walls, beside a snipe ladder up the middle: a
    # perfect release flies clear, a wild one sticks.
    part(70, 10.3, "set piece: snipes between walls of tar",
         node(0, 1.0), node(0.3, 2.8, 2, "Snipe"), slow_lane(-2.05, 3.7, 0.9, 0.5), slow_lane(2.05, 5.3, 0.9, 0.5),
         node(-1.5, 4.4), node(-0.3, 4.7, 2, "Snipe"), node(1.5, 6.1), node(0.3, 6.6, 2, "Snipe"),
         slow_lane(-2.05, 7.3, 0.9, 0.5), node(-1.5, 8.0), node(-0.2, 8.4, 2), node(0.2, 10.0),
         coins(0.3, 3.6, 0.3, 4.0, 2))
    # 71: the big swing. Big hooks far apart sideways, an orb halfway across to carry a ball
    # that flies short.
    part(71, 10.2, "set piece: big hooks far apart, an orb to carry a short flight",
         node(0, 1.0, 2), node(-1.2, 2.9, 3), node(1.1, 4.9, 3), orb(0, 5.9), node(-1.2, 7.0, 3),
         node(0.2, 8.4, 2), node(1.0, 9.9, 3), coins(-1.6, 4.3, 1.6, 4.3, 5), coins(0, 6.6, 0, 7.2, 2))
    # 72: the double lift. An orb fires the ball into a boost lane above it, which fires it on:
    # one ride through a coin column, hooks waiting in its column at the top.
    part(72, 11.2, "set piece: an orb into a boost lane, a ride through coins",
         ladder([(0, 1.0), (0.5, 2.4)]), orb(0.5, 3.6), boost_lane(0.5, 5.6, 2.0, 0.5), coins(0.5, 4.4, 0.5, 8.4, 6),
         node(1.2, 4.6), ladder([(0.5, 8.9), (-0.1, 10.9)]), node(1.2, 7.2))
    # 73: the slalom. Tilted beams at the walls in turn and a round log, between medium hooks
    # that zigzag wide.
    part(73, 11.2, "set piece: a slalom between beams and logs",
         ladder([(0, 1.0), (0.4, 2.7)], size=2), block(-2.1, 3.7, 0.6, 0.3, angle=-15), node(-0.4, 4.5, 2),
         block(2.1, 5.5, 0.6, 0.3, angle=15), node(0.4, 6.3, 2), block(-2.15, 7.3, 0.55, 0.55, round_=True),
         node(-0.4, 8.1, 2), block(2.1, 9.1, 0.6, 0.3, angle=15), ladder([(0.4, 9.9), (0, 10.9)], size=2),
         coins(0, 5.2, 0, 5.6, 2), coins(0, 8.8, 0, 9.2, 2))
    # 74: shaky snipes. The hardest hooks of all together: snipes that fall, each followed by a
    # still hook in the direction its release flies.
    part(74, 10.5, "set piece: shaky snipes, each followed by a still hook",
         node(0, 1.0), node(-0.5, 2.5, 2, "Unstable"), node(0.4, 3.9), node(-0.3, 5.3, 2, "Snipe"),
         node(0.5, 6.7, 2, "Unstable"), node(-0.3, 8.1), node(0.3, 9.2, 2, "Unstable"), node(0, 10.2, 3),
         coins(0.1, 4.5, 0.1, 4.9, 2))
    # 75-76: reward set pieces, for the later reward levels: hooks about 1.0 apart as every
    # reward part (no perfects there), but new sights: a coin spiral, a coin rain over lanes.
    part(75, 7.6, "reward: a coin spiral round a ladder of big hooks",
         ladder([(0, 1.0), (0.35, 1.95), (-0.35, 2.9), (0.35, 3.85), (-0.35, 4.8), (0.35, 5.75), (-0.2, 6.7), (0, 7.3)],
                size=3),
         [coin(round(1.3 * math.cos(a * math.pi / 4), 2), round(1.5 + 0.32 * a, 2)) for a in range(17)])
    part(76, 8.4, "reward: a coin rain over a boost lane across the view",
         ladder([(0, 1.0), (-0.35, 2.0)], size=2), boost_lane(0, 3.0, 5.0, 0.5),
         [coin(x, y) for y in (4.2, 5.2, 6.2) for x in (-1.6, -0.8, 0, 0.8, 1.6)],
         ladder([(0.3, 4.6), (-0.3, 5.6), (0.3, 6.6), (0, 7.6), (-0.3, 8.1)], size=2))
    # 77: the snipe relay. Each snipe hangs between two orbs on its swing circle: the slow
    # swing runs into one and the orb fires the ball up its column to the hooks above.
    part(77, 11.1, "set piece: snipes swinging into orbs either side",
         node(0, 1.0), node(0, 2.6, 2, "Snipe"), orb(-0.8, 3.9), orb(0.8, 3.9), ladder([(-0.8, 6.0), (0.8, 6.0)]),
         node(0, 7.4, 2, "Snipe"), orb(-0.8, 8.7), orb(0.8, 8.7), ladder([(-0.7, 10.8), (0.7, 10.8)]),
         coins(-0.8, 4.7, -0.8, 5.3, 2), coins(0.8, 9.5, 0.8, 10.1, 2))
    # 78: the stone garden. Logs lie at both walls in turn, big hooks climb between them.
    part(78, 10.7, "set piece: big hooks through a garden of logs",
         node(0, 1.0, 2), node(-0.3, 2.8, 3), block(-2.15, 3.4, 0.5, 0.5, round_=True),
         block(2.15, 4.4, 0.6, 0.6, round_=True), node(0.3, 4.9, 3), block(-2.1, 6.0, 0.6, 0.6, round_=True),
         node(-0.3, 7.0, 3), block(2.15, 7.9, 0.5, 0.5, round_=True), node(0.2, 9.0, 3), node(0, 10.4, 2),
         coins(0, 5.8, 0, 6.3, 2))
    # 79: the lane ladder. Boost lanes at one side and then the other; the hooks after each
    # stand in the column it shoots, a hook in the middle for a ball that misses it.
    part(79, 11.9, "set piece: staggered boost lanes, left then right",
         ladder([(0, 1.0), (-0.5, 2.4)]), boost_lane(-1.3, 3.5, 1.8, 0.5), node(0.6, 4.1), node(-1.1, 5.9),
         node(0.1, 6.9), boost_lane(1.3, 7.9, 1.8, 0.5), node(-0.5, 8.6), ladder([(1.1, 10.3), (0.4, 11.6)]),
         coins(-1.3, 4.3, -1.3, 5.2, 2), coins(1.3, 8.7, 1.3, 9.6, 2))

# ---------------------------------------------------------------------------------------
# Checks, so that a part that cannot be played is never written

def nodes_of(p):
    return [o for o in p["objects"] if o.cls == "Node"]


def check(pid, p):
    problems = []
    height = p["height"]
    if p.get("approach"):
        return check_approach(p)
    if not 6 <= height <= 12:
        problems.append("height %s is outside 6..12" % height)
    for o in p["objects"]:
        hx, hy = half_extent(o)
        if o.x - hx < -HALF - 1e-6 or o.x + hx > HALF + 1e-6 or o.y - hy < -1e-6 or o.y + hy > height + 1e-6:
            problems.append("%s at (%s, %s) leaves the part" % (o.cls, o.x, o.y))
    nodes = sorted(nodes_of(p), key=lambda n: n.y)
    if not nodes:
        problems.append("no hooks")
        return problems
    if min(math.hypot(n.x, n.y) for n in nodes) > 1.3:
        problems.append("no hook within 1.3 of the origin for the automatic first hook")
    problems += block_in_swing(p, swing_line(pid)) + resting_places(p)
    problems += slow_lanes_in_flight(part_slow_lanes(p), [(n.x, n.y) for n in nodes])
    if p["flight"]:
        return problems
    lifts = [o for o in p["objects"] if o.cls in ("AccelerateArea", "AccelerateBall")]
    for a, b in zip(nodes, nodes[1:]):
        gap = b.y - a.y
        lifted = any(a.y < l.y < b.y for l in lifts)
        if gap > (5.0 if lifted else 2.6):
            problems.append("a gap of %.1f between hooks at y %s and %s" % (gap, a.y, b.y))
    top_gap = height - nodes[-1].y + nodes[0].y
    if top_gap > 2.6:
        problems.append("%.1f from the top hook to the next part's first hook" % top_gap)
    # A climbing level part ends JOIN_ABOVE_TOP above its top hook (or just above its highest
    # object), so the next part's first hook, 1.0 up, is 1.3 from it: no farther than the
    # hooks within the parts. The joins were 1.6 and, at the shorter reaches a player whom the
    # difficulty has moved up meets and without perfect releases, the hardest steps of a level. Boss arenas and the
    # challenge parts (which end 0.3 above theirs) keep heights of their own.
    if pid not in ("25", "26") and not challenge_part(pid) and not 57 <= int(pid) <= 62:
        top_object = max(o.y + half_extent(o)[1] for o in p["objects"])
        joined = max(6.0, round(nodes[-1].y + JOIN_ABOVE_TOP, 2), math.ceil((top_object + 0.05) * 10) / 10)
        if abs(height - joined) > 1e-6:
            problems.append("height %s: a level part ends at %s (%s above its top hook, or above its top object)"
                            % (num(height), num(joined), num(JOIN_ABOVE_TOP)))
    return problems


JOIN_ABOVE_TOP = 0.3
# The longest line (the easiest setting) sweeps this circle round a hook; a block in it stops
# the swing or pins the ball under the hook.
LONGEST_LINE = 1.5
# A challenge's line is always 1.0: with the ball's radius and a little room, its swing circle.
CHALLENGE_SWING = 1.2
# How far above the ball a player sees: the camera centres on the ball's highest point and
# shows 5.4 units above it on a phone's screen (450 x 975).
VIEW_ABOVE = 5.4
CLIMB = 0.3  # a node counts as a step up when it is at least this much higher


# A ball rolls off a block tilted this much (degrees); on a flatter one it can come to rest
# out of every hook's reach, where no tap moves it and it never falls.
LEDGE_TILT = 5.0


def resting_places(p):
    return ["a flat block at (%s, %s): a ball can come to rest on it; tilt it at least %s degrees"
            % (num(o.x), num(o.y), num(LEDGE_TILT)) for o in p["objects"]
            if o.cls == "Obstacle" and o.shape == "rectangle" and abs(o.angle) < LEDGE_TILT]


def challenge_part(pid):
    """The parts only challenges use: 41 to 52 and 80 to 89."""
    return pid.isdigit() and (41 <= int(pid) <= 52 or 80 <= int(pid) <= 89)


def swing_line(pid):
    """The longest line a part meets: a challenge's, or the easiest setting's."""
    return CHALLENGE_SWING if challenge_part(pid) else LONGEST_LINE


def block_in_swing(p, line=LONGEST_LINE):
    """Blocks (at any point of their slide) that reach into a hook's swing circle."""
    problems = []
    blocks = [o for o in p["objects"] if o.cls == "Obstacle"]
    for n in nodes_of(p):
        for b in blocks:
            if distance_to_block(n.x, n.y, b) < line - 1e-6:
                problems.append("a block at (%s, %s) inside the swing circle of the hook at (%s, %s)"
                                % (num(b.x), num(b.y), num(n.x), num(n.y)))
    return problems


def distance_to_block(x, y, b):
    """The distance from a point to a block, the nearest its slide brings it."""
    centres = [b.x]
    for name, _, value in b.props:
        if name == "MoveEdge":
            low, high = (float(v) for v in str(value).split("|"))
            centres = [min(max(x, low), high), low, high]
    return min(distance_to_box(x, y, cx, b.y, b.w, b.h, b.angle) for cx in centres)


def distance_to_box(x, y, cx, cy, w, h, angle):
    # Round blocks are measured as their box: the nearer of the two for the swing's sake.
    r = math.radians(-angle)
    dx, dy = x - cx, y - cy
    lx, ly = dx * math.cos(r) - dy * math.sin(r), dx * math.sin(r) + dy * math.cos(r)
    ox, oy = max(abs(lx) - w / 2, 0.0), max(abs(ly) - h / 2, 0.0)
    return math.hypot(ox, oy)


def stacked(part_ids):
    """A level's hooks and lifts in level coordinates: the parts one above the other."""
    nodes, lifts, base = [], [], 0.0
    for pid in part_ids:
        p = PARTS[pid]
        # A flight part's one hook sends the ball to the top by itself (its release is held).
        nodes += [(n.x, base + n.y, pid) for n in nodes_of(p) if not p["flight"]]
        lifts += [base + o.y + half_extent(o)[1] for o in p["objects"] if o.cls in ("AccelerateArea", "AccelerateBall")]
        base += p["height"]
    return sorted(nodes, key=lambda n: n[1]), lifts, base


def check_level(level, part_ids):
    """Every hook of a level has a higher hook (or a lane or orb) in view above it, across the
    joins of its parts, until the finish is in view."""
    missing = [pid for pid in part_ids if pid not in PARTS]
    if missing:
        return ["level %s: no part %s" % (level, ", ".join(missing))]
    nodes, lifts, top = stacked(part_ids)
    problems = []
    for x, y, pid in nodes:
        if top - y <= VIEW_ABOVE:
            continue  # the finish is in view
        ahead = [ny for _, ny, _ in nodes if y + CLIMB <= ny <= y + VIEW_ABOVE]
        lifted = [ly for ly in lifts if y < ly <= y + VIEW_ABOVE]
        if not ahead and not lifted:
            problems.append("level %s: nothing in view above the hook at (%s, %s) of part %s"
                            % (level, num(x), num(y), pid))
    return problems + slow_lanes_across_joins(level, part_ids)


def slow_lanes_across_joins(level, part_ids):
    """The perfect-flight check of the slow lanes again on the stacked level, for flights
    from one part's top hooks into the next part."""
    lanes, hooks, base = [], [], 0.0
    for i, pid in enumerate(part_ids):
        p = PARTS[pid]
        lanes += [(i, lane[:4] + ("part %s's slow lane at (%s, %s)" % (pid, num(lane[0]), num(lane[1] - base)),))
                  for lane in part_slow_lanes(p, base)]
        if not p["flight"]:
            hooks += [(i, (n.x, base + n.y)) for n in nodes_of(p)]
        base += p["height"]
    problems = []
    # A lane and a hook of one part are the part's own check; here the flights across a join.
    for i, lane in lanes:
        others = [hook for j, hook in hooks if j != i]
        flights = [f for f, (j, _) in zip(perfect_flights([h for _, h in hooks]), hooks) if j != i]
        problems += [p for p in slow_lanes_in_flight([lane], others, flights)]
    return ["level %s: %s" % (level, problem) for problem in problems]


# A perfect release sends the ball straight up from wherever it hangs on its line: anywhere
# within the longest line (and the ball's own radius) either side of its hook, up to the
# next hook above (and a little past it, where the player hooks on).
BALL_RADIUS = 0.15
PAST_NEXT_HOOK = 0.5


def perfect_flights(nodes):
    """(x0, x1, y0, y1) of the flight of a perfect release from each hook of `nodes` ((x, y)
    pairs in one frame of reference)."""
    flights = []
    for x, y in nodes:
        above = [ny for _, ny in nodes if ny >= y + CLIMB]
        top = min(above) + PAST_NEXT_HOOK if above else y + VIEW_ABOVE
        reach = LONGEST_LINE + BALL_RADIUS
        flights.append((x - reach, x + reach, y, min(top, y + VIEW_ABOVE)))
    return flights


def slow_lanes_in_flight(lanes, nodes, flights=None):
    """Slow lanes ((x, y, half width, half height, name) boxes) that lie across the flight of
    a perfect release from one of `nodes` (their `flights`, when worked out already): the
    release a level teaches must never be punished."""
    problems = []
    flights = perfect_flights(nodes) if flights is None else flights
    for lx, ly, hx, hy, name in lanes:
        for (x0, x1, y0, y1), (nx, ny) in zip(flights, nodes):
            if lx + hx > x0 and lx - hx < x1 and ly + hy > y0 and ly - hy < y1:
                problems.append("%s across the flight of a perfect release from the hook at (%s, %s)"
                                % (name, num(nx), num(ny)))
                break
    return problems


def part_slow_lanes(p, base=0.0):
    return [(o.x, base + o.y) + half_extent(o) + ("the slow lane at (%s, %s)" % (num(o.x), num(o.y)),)
            for o in p["objects"] if o.cls == "DecelerateArea"]


# ---------------------------------------------------------------------------------------
# A challenge needs a climb: no single release from its first hook may carry the ball to the
# finish. A challenge plays with a line of 1.0 and every hook at four times its base force, so
# a ball left swinging on its first hook speeds up to where the rope's loss meets the push,
# near (2 f r^2 / dt)^(1/3) (docs/feel.md), and a perfect release there rises at 1.5 times
# that for a second without gravity: 25 to 45 units, the height of a whole challenge. So every
# release from the first hook is flown here, perfect or not, and must meet a block on the way
# or fall short of the finish.

CHALLENGE_LINE = 1.0
BALL_RADIUS = 0.12
GRAVITY = 9.81 * 0.8         # the world's gravity at the ball's scale
STEP = 1.0 / 60.0            # the physics step
PERFECT_ANGLE = 16.0         # a challenge's perfect sector, degrees from the horizontal
PERFECT_BOOST, PERFECT_SECONDS = 1.5, 1.0
LANE_SPEED = 14.0            # lanes and orbs fire a free ball straight up at this speed
SIDE_EDGE, WRAPPED_TO = HALF + 0.25, HALF - 0.1
FINISH_ZONE = 0.3            # the finish's zone reaches this far below the map's top
SPEED_MARGIN = 1.1           # above the measured swing speeds (docs/feel.md)
RELEASE_STEP = 4             # degrees between the release points tried round the hook


def best_swing_speed(size):
    force = 4 * {1: 1.0, 2: 2.0, 3: 4.0}.get(size, 0.0)
    return SPEED_MARGIN * (2 * force * CHALLENGE_LINE ** 2 / STEP) ** (1 / 3)


def node_size(n):
    return next((v for name, _, v in n.props if name == "NodeSize"), 1)


def one_release_flights(hx, hy, speed):
    """Every release round a hook at `speed`, both ways round: (x, y, vx, vy, perfect)."""
    flights = []
    for turn in (1, -1):
        for step in range(0, 360, RELEASE_STEP):
            phi = math.radians(step)
            x, y = hx + CHALLENGE_LINE * math.cos(phi), hy + CHALLENGE_LINE * math.sin(phi)
            vx, vy = -turn * speed * math.sin(phi), turn * speed * math.cos(phi)
            # The release angle: from the node to the ball against the horizontal on the side
            # the ball rises (right when it turns anticlockwise).
            side = math.degrees(math.atan2(math.sin(phi), turn * math.cos(phi)))
            flights.append((x, y, vx, vy, abs(side) < PERFECT_ANGLE))
    return flights


def always_touches(x, y, o):
    """A block the ball at (x, y) touches wherever the block's slide has brought it."""
    ends = [o.x]
    for name, _, value in o.props:
        if name == "MoveEdge":
            ends = [float(v) for v in str(value).split("|")]
    return all(distance_to_box(x, y, cx, o.y, o.w, o.h, o.angle) < BALL_RADIUS for cx in ends)


def fly(start, objects, finish):
    """Flies one release: "finish", or what stopped it ("a block at ...", "apex at ...")."""
    x, y, vx, vy, perfect = start
    boost = PERFECT_SECONDS if perfect else 0.0
    speed = PERFECT_BOOST * math.hypot(vx, vy)
    inside = set()  # the lanes the ball is in: they act as it enters
    for _ in range(int(12 / STEP)):
        if boost > 0:
            vx, vy, boost = 0.0, speed, boost - STEP
        elif vy <= 0:
            return "apex at %.1f" % y
        else:
            vy -= GRAVITY * STEP
        x, y = x + vx * STEP, y + vy * STEP
        if abs(x) > SIDE_EDGE:
            x = -math.copysign(WRAPPED_TO, x)
        if y >= finish:
            return "finish"
        for i, (o, top, bottom) in enumerate(objects):
            touching = bottom - BALL_RADIUS <= y <= top + BALL_RADIUS and (
                always_touches(x, y, o) if o.cls == "Obstacle"
                else distance_to_box(x, y, o.x, o.y, o.w, o.h, o.angle) < BALL_RADIUS)
            if touching and o.cls == "Obstacle":
                return "a block at (%s, %s)" % (num(o.x), num(o.y))
            if touching and i not in inside and boost <= 0:
                vx, vy = lane_push(o.cls, vx, vy)
            (inside.add if touching else inside.discard)(i)
    return "still flying"


def lane_push(kind, vx, vy):
    """A free ball entering a lane or orb is fired straight up; a slow lane halves a rising one."""
    if kind in ("AccelerateArea", "AccelerateBall"):
        return 0.0, LANE_SPEED
    if kind == "DecelerateArea" and vy > 0:
        return vx * 0.5, vy * 0.5
    return vx, vy


def challenge_objects(part_ids):
    """The blocks and lanes of a challenge in its own coordinates, with their tops and
    bottoms, and the challenge's height."""
    objects, base = [], 0.0
    for pid in part_ids:
        for o in PARTS[pid]["objects"]:
            if o.cls in ("Obstacle", "AccelerateArea", "AccelerateBall", "DecelerateArea"):
                placed = Obj(o.cls, o.shape, o.x, base + o.y, o.w, o.h, o.angle, o.props)
                extent = half_extent(placed)[1]
                objects.append((placed, placed.y + extent, placed.y - extent))
        base += PARTS[pid]["height"]
    return objects, base


def check_climb(challenge, part_ids):
    """No release from the challenge's first hook reaches its finish."""
    if not part_ids or any(pid not in PARTS for pid in part_ids):
        return []
    objects, top = challenge_objects(part_ids)
    first = min(nodes_of(PARTS[part_ids[0]]), key=lambda n: math.hypot(n.x, n.y))
    for start in one_release_flights(first.x, first.y, best_swing_speed(node_size(first))):
        if fly(start, objects, top - FINISH_ZONE - BALL_RADIUS) == "finish":
            kind = "a perfect release" if start[4] else "a release"
            return ["challenge %s: %s from the first hook at (%s, %s) flies to the finish (at %s): "
                    "nothing stands in its way" % (challenge, kind, num(first.x), num(first.y), num(top))]
    return []


def level_table_parts(path):
    """Level number -> its part ids, from the level table (CSV)."""
    import csv
    levels = {}
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            levels[row["level_index"]] = [pid for pid in row["mapparts_config"].strip().split("|") if pid]
    return levels


def check_approach(p):
    """The approach lies under the ball's start (at its top): its hooks must stay out of the
    automatic first hook's way (the first part's first hook is 1.0 above the start) and
    climb the lower half of the first screen in rows no more than 1.3 apart."""
    problems = []
    height = p["height"]
    nodes = sorted(nodes_of(p), key=lambda n: n.y)
    if len(nodes) < 2:
        return ["the approach needs at least two hooks"]
    for o in p["objects"]:
        if o.cls != "Node":
            problems.append("the approach holds hooks only, not %s" % o.cls)
        elif not (0 <= o.y <= height and -HALF <= o.x <= HALF):
            problems.append("hook at (%s, %s) leaves the part" % (o.x, o.y))
    if min(math.hypot(n.x, n.y - height) for n in nodes) <= 1.05:
        problems.append("a hook nearer the ball's start than the first part's first hook")
    for a, b in zip(nodes, nodes[1:]):
        if b.y - a.y > 1.3 + 1e-6:
            problems.append("a gap of %.1f between hooks at y %s and %s" % (b.y - a.y, a.y, b.y))
    return problems


def half_extent(o):
    if o.shape == "point":
        return 0.0, 0.0
    a, b = o.w / 2, o.h / 2
    c, s = abs(math.cos(math.radians(o.angle))), abs(math.sin(math.radians(o.angle)))
    if o.shape == "ellipse":
        return math.sqrt((a * c) ** 2 + (b * s) ** 2), math.sqrt((a * s) ** 2 + (b * c) ** 2)
    return a * c + b * s, a * s + b * c


# ---------------------------------------------------------------------------------------
# Writing Tiled maps

def num(value):
    """A number as Tiled writes it: whole numbers without a point, at most 2 decimals."""
    value = round(value, 2)
    if value == int(value):
        return int(value)
    return value


def tiled_geometry(o, pixel_height):
    """Tiled's x, y, width, height and rotation of an object."""
    cx = o.x * PIXELS + WIDTH_UNITS * PIXELS / 2
    cy = pixel_height - o.y * PIXELS
    if o.shape == "point":
        return num(cx), num(cy), 0, 0, 0
    w, h = o.w * PIXELS, o.h * PIXELS
    rotation = -o.angle
    r = math.radians(rotation)
    # The corner is the centre less the half size turned clockwise (Tiled's y points down).
    x = cx - (w / 2 * math.cos(r) - h / 2 * math.sin(r))
    y = cy - (w / 2 * math.sin(r) + h / 2 * math.cos(r))
    return num(x), num(y), num(w), num(h), num(rotation)


def layout(pid, p):
    """Gives the objects their ids: a boss's lane is named by its position in the list (1 = first)."""
    objs = p["objects"]
    for i, o in enumerate(objs, start=1):
        o.id = i
    return objs


def pixel_height(p):
    return int(math.ceil(p["height"])) * PIXELS


def to_json(pid, p):
    objs = layout(pid, p)
    ph = pixel_height(p)
    objects = []
    for o in objs:
        x, y, w, h, rotation = tiled_geometry(o, ph)
        entry = {"height": h, "id": o.id, "name": o.name, "rotation": rotation, "type": o.cls,
                 "visible": True, "width": w, "x": x, "y": y}
        if o.shape == "point":
            entry["point"] = True
        elif o.shape == "ellipse":
            entry["ellipse"] = True
        if o.props:
            entry["properties"] = [{"name": n, "type": t, "value": num(v) if t == "float" else v} for n, t, v in o.props]
        objects.append(entry)
    doc = {
        "compressionlevel": -1,
        "height": ph // PIXELS,
        "infinite": False,
        "layers": [{"draworder": "topdown", "id": 1, "name": "Objects", "objects": objects, "opacity": 1,
                    "type": "objectgroup", "visible": True, "x": 0, "y": 0}],
        "nextlayerid": 2,
        "nextobjectid": len(objs) + 1,
        "orientation": "orthogonal",
        "properties": [{"name": "Height", "type": "float", "value": num(p["height"])}],
        "renderorder": "right-down",
        "tiledversion": "1.8.2",
        "tileheight": PIXELS,
        "tilesets": [],
        "tilewidth": PIXELS,
        "type": "map",
        "version": "1.8",
        "width": WIDTH_UNITS,
    }
    return json.dumps(doc, indent=1, sort_keys=True) + "\n"


def xml_escape(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def to_tmx(pid, p):
    objs = layout(pid, p)
    ph = pixel_height(p)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
             'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="2" nextobjectid="%d">'
             % (WIDTH_UNITS, ph // PIXELS, PIXELS, PIXELS, len(objs) + 1),
             ' <properties>',
             '  <property name="Height" type="float" value="%s"/>' % num(p["height"]),
             ' </properties>',
             ' <objectgroup id="1" name="Objects">']
    for o in objs:
        x, y, w, h, rotation = tiled_geometry(o, ph)
        attrs = 'id="%d"' % o.id
        if o.name:
            attrs += ' name="%s"' % xml_escape(o.name)
        attrs += ' type="%s" x="%s" y="%s"' % (o.cls, x, y)
        if o.shape != "point":
            attrs += ' width="%s" height="%s"' % (w, h)
        if rotation:
            attrs += ' rotation="%s"' % rotation
        lines.append('  <object %s>' % attrs)
        if o.props:
            lines.append('   <properties>')
            for n, t, v in o.props:
                kind = '' if t == "string" else ' type="%s"' % t
                lines.append('    <property name="%s"%s value="%s"/>' % (n, kind, xml_escape(num(v) if t == "float" else v)))
            lines.append('   </properties>')
        if o.shape == "point":
            lines.append('   <point/>')
        elif o.shape == "ellipse":
            lines.append('   <ellipse/>')
        lines.append('  </object>')
    lines += [' </objectgroup>', '</map>', '']
    return "\n".join(lines)


def describe(pid, p):
    counts = {}
    for o in p["objects"]:
        kind = o.cls
        if o.cls == "Node":
            kind = "Node(%s)" % ",".join(str(v) for n, t, v in o.props if n == "Type") if any(
                n == "Type" for n, t, v in o.props) else "Node"
        counts[kind] = counts.get(kind, 0) + 1
    return "%3s  height %-4s %-60s %s" % (pid, num(p["height"]), p["note"],
                                         " ".join("%s x%d" % (k, v) for k, v in sorted(counts.items())))


sys.path.insert(0, os.path.join(ROOT, "tools"))
from level_report import LEVEL_TABLE  # noqa: E402  (the shipped level table, named once)

CHALLENGE_TABLE = os.path.join(os.path.dirname(LEVEL_TABLE), "BrivolCSV - ChallengeModeLevelsConfig.csv")


def check_all(tables):
    """`tables`: (what a row is called, path) pairs."""
    problems = ["part %s: %s" % (pid, problem) for pid in PARTS for problem in check(pid, PARTS[pid])]
    rows = 0
    for what, table in tables:
        try:
            levels = level_table_parts(table)
        except (OSError, KeyError) as error:
            problems.append("cannot read the table %s: %s" % (table, error))
            continue
        rows += len(levels)
        for level, part_ids in levels.items():
            problems += [problem.replace("level ", what + " ", 1) for problem in check_level(level, part_ids)]
            if what == "challenge":
                problems += check_climb(level, part_ids)
    for problem in problems:
        print("gen_mapparts: %s" % problem, file=sys.stderr)
    print("gen_mapparts: %d part(s) and %d level(s) checked, %d problem(s)" % (len(PARTS), rows, len(problems)))
    return 1 if problems else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for <id>.json (default: resources/MapParts)")
    parser.add_argument("--only", nargs="+", metavar="ID", help="write only these parts")
    parser.add_argument("--tmx", metavar="DIR", help="also write <id>.tmx maps into DIR")
    parser.add_argument("--list", action="store_true", help="print each part's height and contents")
    parser.add_argument("--check", action="store_true", help="check the parts and the level table; write nothing")
    parser.add_argument("--table", default=LEVEL_TABLE, help="the level table --check reads")
    parser.add_argument("--challenge-table", default=CHALLENGE_TABLE, help="the challenge table --check reads")
    args = parser.parse_args(argv)

    build_parts()
    if args.check:
        return check_all([("level", args.table), ("challenge", args.challenge_table)])
    ids = args.only or list(PARTS)
    unknown = [i for i in ids if i not in PARTS]
    if unknown:
        print("gen_mapparts: no part with the id %s" % ", ".join(unknown), file=sys.stderr)
        return 2
    failed = False
    for pid in ids:
        for problem in check(pid, PARTS[pid]):
            print("gen_mapparts: part %s: %s" % (pid, problem), file=sys.stderr)
            failed = True
    if failed:
        return 1
    if args.list:
        for pid in ids:
            print(describe(pid, PARTS[pid]))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for pid in ids:
        with open(os.path.join(args.out, pid + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(to_json(pid, PARTS[pid]))
        if args.tmx:
            os.makedirs(args.tmx, exist_ok=True)
            with open(os.path.join(args.tmx, pid + ".tmx"), "w", encoding="utf-8", newline="\n") as f:
                f.write(to_tmx(pid, PARTS[pid]))
    print("gen_mapparts: wrote %d part(s) to %s" % (len(ids), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
