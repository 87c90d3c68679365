#!/usr/bin/env python3
"""The map-part checks refuse what strands a ball: a block in a hook's swing circle (at any
point of its slide), a hook with nothing in view above it across the joins of a level's
parts, and a challenge that one release from its first hook wins. Run by CTest; standard
library only."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_mapparts as g  # noqa: E402


def part(*objects, height=8.0, flight=False):
    return {"height": height, "note": "", "objects": list(objects), "flight": flight, "approach": False}


class SwingCircle(unittest.TestCase):
    def test_blocks_near_a_hook_are_refused_where_their_slide_brings_them(self):
        cases = [
            ("a ledge under the hook", g.block(0.0, 3.2, 1.0, 0.3), True),
            ("a ledge at the wall", g.block(2.2, 4.0, 0.5, 0.3), False),
            ("a slide that passes under the hook", g.block(2.0, 3.2, 0.6, 0.3, velocity=1.0, edge=(-1.9, 1.9)), True),
            ("a slide kept at the wall", g.block(2.0, 4.0, 0.5, 0.3, velocity=1.0, edge=(2.0, 2.2)), False),
        ]
        for what, block, refused in cases:
            with self.subTest(what):
                problems = g.block_in_swing(part(g.node(0.0, 4.0), block))
                self.assertEqual(bool(problems), refused, problems)


    def test_a_challenge_part_keeps_blocks_out_of_the_challenge_line_only(self):
        near = part(g.node(0.0, 1.0), g.block(0.9, 2.3, 0.55, 0.3, angle=10))  # 1.28 from the hook
        self.assertTrue(g.block_in_swing(near, g.swing_line("12")), "a level part meets the line of 1.5")
        for pid in ("41", "52", "80", "89"):
            with self.subTest(pid):
                self.assertEqual(g.block_in_swing(near, g.swing_line(pid)), [])
        self.assertTrue(g.block_in_swing(part(g.node(0.0, 1.0), g.block(0.9, 2.0, 0.55, 0.3, angle=10)),
                                         g.swing_line("80")), "1.04 away is inside even the challenge line")


class Ledges(unittest.TestCase):
    def test_a_ball_must_roll_off_every_block(self):
        cases = [("flat", g.block(2.1, 4.0, 0.6, 0.3), 1), ("tilted", g.block(2.1, 4.0, 0.6, 0.3, angle=10), 0),
                 ("round", g.block(2.2, 4.0, 0.5, 0.5, round_=True), 0)]
        for what, block, problems in cases:
            with self.subTest(what):
                self.assertEqual(len(g.resting_places(part(block))), problems)


class SlowLanes(unittest.TestCase):
    """A perfect release flies straight up from anywhere on the line's circle, up to the next
    hook: a slow lane there would punish the release the levels teach."""

    def test_a_slow_lane_across_a_perfect_flight_is_refused(self):
        hooks = [g.node(0.0, 1.0), g.node(0.4, 3.4)]
        cases = [
            ("across the view between the hooks", g.slow_lane(0.0, 2.2, 3.0, 0.5), True),
            ("over the line's far end", g.slow_lane(1.5, 2.2, 0.4, 0.4), True),
            ("at the wall beside the flights", g.slow_lane(2.15, 2.2, 0.7, 0.4), False),
            ("above the flight to the top hook", g.slow_lane(-2.0, 4.3, 0.5, 0.4), False),
        ]
        for what, lane, refused in cases:
            with self.subTest(what):
                problems = g.slow_lanes_in_flight(g.part_slow_lanes(part(lane)), [(n.x, n.y) for n in hooks])
                self.assertEqual(bool(problems), refused, problems)

    def test_a_flight_across_a_join_is_checked_on_the_stacked_level(self):
        saved = dict(g.PARTS)
        try:
            g.PARTS.clear()
            # The top hook of "low" flies into the next part, where "tar" lies across the way.
            g.PARTS["low"] = part(g.node(0.0, 1.0), g.node(0.0, 5.7), height=6.0)
            g.PARTS["tar"] = part(g.slow_lane(0.0, 0.5, 2.0, 0.4), g.node(0.0, 1.2), g.node(0.3, 2.5), height=6.0)
            g.PARTS["wall"] = part(g.slow_lane(2.15, 0.5, 0.7, 0.4), g.node(0.0, 1.2), g.node(0.3, 2.5), height=6.0)
            problems = g.slow_lanes_across_joins("9", ["low", "tar"])
            self.assertEqual(len(problems), 1, problems)
            self.assertIn("level 9: part tar's slow lane at (0, 0.5)", problems[0])
            self.assertEqual(g.slow_lanes_across_joins("9", ["low", "wall"]), [])
        finally:
            g.PARTS.clear()
            g.PARTS.update(saved)


class LevelOrder(unittest.TestCase):
    def setUp(self):
        self.saved = dict(g.PARTS)
        g.PARTS.clear()

    def tearDown(self):
        g.PARTS.clear()
        g.PARTS.update(self.saved)

    def test_a_join_without_a_hook_in_view_is_named(self):
        g.PARTS["a"] = part(g.node(0.0, 1.0), g.node(0.3, 2.3), height=6.0)
        g.PARTS["empty"] = part(g.node(0.0, 1.0), height=12.0)  # one hook low, 11 units of nothing
        g.PARTS["lane"] = part(g.node(0.0, 1.0), g.boost_lane(0.0, 4.0, 1.0, 1.0), height=12.0)
        self.assertEqual(g.check_level("1", ["a", "a"]), [])
        problems = g.check_level("2", ["a", "empty", "a"])
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("level 2: nothing in view above the hook at (0, 7) of part empty", problems[0])
        self.assertEqual(g.check_level("3", ["a", "lane", "a"]), [], "a lane in view carries the ball on")
        self.assertEqual(g.check_level("4", ["a", "missing"]), ["level 4: no part missing"])

    def test_the_shipped_parts_and_tables_pass(self):
        g.PARTS.update(self.saved)
        self.assertEqual(g.check_all([("level", g.LEVEL_TABLE), ("challenge", g.CHALLENGE_TABLE)]), 0)


class ChallengeClimb(unittest.TestCase):
    """A challenge that one release from its first hook can finish is refused."""

    def setUp(self):
        self.saved = dict(g.PARTS)
        g.PARTS.clear()
        ladder = g.ladder([(0.0, 1.0), (-0.3, 2.3), (0.3, 3.6), (-0.3, 4.9), (0.3, 6.2), (0.0, 7.5)], size=2)
        g.PARTS["climb"] = part(*ladder, height=7.8)
        left, right = g.block(-1.05, 9.0, 0.55, 0.3, angle=-10), g.block(1.05, 9.0, 0.55, 0.3, angle=10)
        g.PARTS["both"] = part(*ladder, left, right, height=12.0)
        g.PARTS["left"] = part(*ladder, left, height=12.0)
        g.PARTS["sliding"] = part(*ladder, left, g.block(1.05, 9.0, 0.55, 0.3, angle=10, velocity=1.0, edge=(1.05, 2.0)),
                                  height=12.0)
        g.PARTS["lane"] = part(*ladder, g.boost_lane(0.0, 4.6, 5.0, 0.6), height=7.8)

    def tearDown(self):
        g.PARTS.clear()
        g.PARTS.update(self.saved)

    def test_every_release_from_the_first_hook_must_fall_short_or_meet_a_block(self):
        cases = [
            ("a straight climb, a perfect release reaches the top", ["climb", "climb"], True),
            ("a block over each flight of the perfect release", ["both", "climb", "climb"], False),
            ("a block over one flight only", ["left", "climb", "climb"], True),
            ("a block that slides out of the flight", ["sliding", "climb", "climb"], True),
            ("too high for any release", ["climb"] * 5, False),
            ("as high, but a lane fires the falling-short flight on", ["climb"] * 3 + ["lane", "climb"], True),
        ]
        for what, part_ids, refused in cases:
            with self.subTest(what):
                problems = g.check_climb("1", part_ids)
                self.assertEqual(bool(problems), refused, problems)
                if refused:
                    self.assertIn("challenge 1: a", problems[0])
                    self.assertIn("from the first hook at (0, 1) flies to the finish", problems[0])

    def test_a_small_first_hook_swings_slower_than_a_big_one(self):
        self.assertLess(g.best_swing_speed(1), g.best_swing_speed(2))
        self.assertLess(g.best_swing_speed(2), g.best_swing_speed(3))
        # About 10 on a medium hook (docs/feel.md), with the margin on top.
        self.assertAlmostEqual(g.best_swing_speed(2), 10.9, delta=0.2)


if __name__ == "__main__":
    g.build_parts()
    unittest.main()
