#!/usr/bin/env python3
"""Checks of tools/frame_times.py: the summary's figures and its messages for bad records."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frame_times  # noqa: E402


class FrameTimesTest(unittest.TestCase):
    def write(self, text):
        handle, path = tempfile.mkstemp(suffix=".csv")
        with os.fdopen(handle, "w") as f:
            f.write(text)
        self.addCleanup(os.remove, path)
        return path

    def test_summary_figures(self):
        # 100 frames of 1..100 ms, the slowest at frame 99.
        rows = [(i, float(i + 1)) for i in range(100)]
        s = frame_times.summary(rows, 16.7)
        self.assertEqual((s["frames"], s["median_ms"], s["p99_ms"], s["max_ms"], s["max_frame"]), (100, 50.0, 99.0, 100.0, 99))
        self.assertEqual(s["over_budget"], 84)  # 17 .. 100 ms
        self.assertEqual(frame_times.summary([], 16.7)["frames"], 0)

    def test_reads_a_record_and_skips_frames(self):
        path = self.write("frame,work_ms\n0,20.5\n1,0.5\n2,1.5\n")
        rows = frame_times.read_times(path)
        self.assertEqual(rows, [(0, 20.5), (1, 0.5), (2, 1.5)])
        out = subprocess.run([sys.executable, frame_times.__file__, path, "--skip", "1"], capture_output=True, text=True)
        self.assertEqual(out.returncode, 0)
        self.assertIn("2 frames", out.stdout)
        self.assertIn("0 over 16.7 ms", out.stdout)

    def test_bad_records_name_the_file_and_line(self):
        for text, fragment in [("time,ms\n1,2\n", "not a frame-time record"), ("frame,work_ms\n1,abc\n", ":2:")]:
            path = self.write(text)
            out = subprocess.run([sys.executable, frame_times.__file__, path], capture_output=True, text=True)
            self.assertEqual(out.returncode, 1)
            self.assertIn(path, out.stderr)
            self.assertIn(fragment, out.stderr)


if __name__ == "__main__":
    unittest.main()
