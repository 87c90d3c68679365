#!/usr/bin/env python3
"""Checks of tools/check_layers.py on small trees of its own, then on the real tree."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

CMAKE = """
# hookline_module(commented out) is not a module
hookline_module(low  low  DEPS PkgConfig::SDL2)
hookline_module(mid  mid mid/deep_extra DEPS low)  # two folders
hookline_module(deep mid/deep DEPS mid)
hookline_module(top  top  DEPS
  mid nlohmann_json::nlohmann_json)
hookline_module(names low/Names.h DEPS low mid)
"""


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        files = {"CMakeLists.txt": CMAKE, **files}
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return root

    def test_reads_names_folders_and_dependencies(self):
        modules = check_layers.read_modules(CMAKE)
        self.assertEqual([m.name for m in modules], ["low", "mid", "deep", "top", "names"])
        self.assertEqual(modules[1].folders, ["mid", "mid/deep_extra"])
        self.assertEqual(modules[3].deps, ["mid", "nlohmann_json::nlohmann_json"])

    def test_a_clean_tree_passes(self):
        root = self.tree({
            "low/A.h": "#include <SDL.h>\n#include <vector>\n",
            "mid/B.h": '#include "low/A.h"\n',
            "mid/deep/C.h": '#include "mid/B.h"\n#include "low/A.h"\n',  # low through mid
            "top/D.cpp": '#include "mid/B.h"\n#include <nlohmann/json.hpp>\n#include "top/D.h"\n',
            # a header of low's folder that names mid's types is a module of its own
            "low/Names.h": '#include "mid/B.h"\n#include "low/A.h"\n',
        })
        self.assertEqual(check_layers.check(root), [])

    def test_each_kind_of_fault_is_named_with_its_place(self):
        cases = [
            # a lower module reaching up
            ({"low/A.h": '#include "mid/B.h"\n', "mid/B.h": '#include "low/A.h"\n'},
             "low/A.h:1: low includes mid/B.h of mid, which it does not declare"),
            # a sibling not declared (the deeper folder is its own module)
            ({"mid/B.cpp": '#include "low/A.h"\n#include "mid/deep/C.h"\n'},
             "mid/B.cpp:2: mid includes mid/deep/C.h of deep"),
            # a library not declared
            ({"mid/B.cpp": '#include "low/A.h"\n  #  include <box2d/box2d.h>\n'},
             "mid/B.cpp:2: mid includes <box2d/box2d.h> of box2d::box2d"),
            ({"top/D.cpp": '#include "mid/B.h"\n#include <SDL_ttf.h>\n'},
             "top/D.cpp:2: top includes <SDL_ttf.h> of PkgConfig::SDL2_TTF"),
            # ... and a module that includes it must declare it
            ({"mid/B.cpp": '#include "low/A.h"\n#include "low/Names.h"\n'},
             "mid/B.cpp:2: mid includes low/Names.h of names"),
            # a declared module nobody includes
            ({"low/A.h": "", "top/D.cpp": "\n"},
             "CMakeLists.txt: top declares mid but includes none of its headers"),
        ]
        for files, expected in cases:
            with self.subTest(expected=expected):
                problems = check_layers.check(self.tree(files))
                self.assertTrue(any(p.startswith(expected) for p in problems), problems)

    def test_the_tree_itself_is_clean(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
        self.assertEqual(check_layers.check(root), [])


if __name__ == "__main__":
    unittest.main()
