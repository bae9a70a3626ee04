"""scripts/check-layers on small trees made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")


def run(files, allow=None):
    """Writes the files into a fresh tree, runs the checker on it and returns
    its exit code and printed lines."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        command = [sys.executable, SCRIPT, "--root", root]
        if allow is not None:
            allow_path = os.path.join(root, "layers.allow")
            with open(allow_path, "w", encoding="utf-8") as out:
                out.write(allow)
            command += ["--allow", allow_path]
        done = subprocess.run(command, cwd=root, capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout.splitlines()


# Headers every case can include.
HEADERS = {
    "base/Value.h": "",
    "app/Arg.h": "",
    "media/Gif.h": "",
    "engine/device/Core.h": "",
    "gui/screens/WindowCue.h": "",
    "engine/core/Engine.h": "",
    "proxy/Proxy.h": "",
    "gui/toolkit/Area2.h": "",
    "shell/App2.h": "",
}


class CheckLayers(unittest.TestCase):
    def test_edges(self):
        # (including file, its text, the report expected or None)
        cases = [
            ("base/Hash.cpp", '#include "base/Value.h"\n#include "app/Arg.h"\n',
             "base/Hash.cpp:2: includes app/Arg.h (layer app above layer base)"),
            ("media/Gif.cpp", '#include "engine/core/Engine.h"\n',
             "media/Gif.cpp:1: includes engine/core/Engine.h (layer engine above layer media)"),
            # A screen shows mirrors; a widget knows no screen.
            ("gui/screens/WindowCue.cpp", '#include "proxy/Proxy.h"\n#include "gui/toolkit/Area2.h"\n', None),
            ("gui/toolkit/Area2.cpp", '#include "gui/screens/WindowCue.h"\n',
             "gui/toolkit/Area2.cpp:1: includes gui/screens/WindowCue.h (layer gui/screens above layer gui/toolkit)"),
            ("proxy/Proxy.cpp", '#include "gui/toolkit/Area2.h"\n',
             "proxy/Proxy.cpp:1: includes gui/toolkit/Area2.h (layer gui/toolkit beside layer proxy)"),
            ("gui/toolkit/Area2.cpp", '  #  include "proxy/Proxy.h" // spaced\n',
             "gui/toolkit/Area2.cpp:1: includes proxy/Proxy.h (layer proxy beside layer gui/toolkit)"),
            # Relative to the including file first, as the compiler looks.
            ("engine/core/Options.cpp", '#include "Engine.h"\n#include "../../shell/App2.h"\n',
             "engine/core/Options.cpp:2: includes shell/App2.h (layer shell above layer engine)"),
            ("app/App.cpp", "#include <gui/toolkit/Area2.h>\n",
             "app/App.cpp:1: includes gui/toolkit/Area2.h (layer gui/toolkit above layer app)"),
            ("shell/Main.cpp", '#include "proxy/Proxy.h"\n#include "gui/toolkit/Area2.h"\n#include "base/Value.h"\n',
             None),
            ("engine/core/Run.cpp", '#include "engine/device/Core.h"\n#include <vector>\n#include "tinyxml.h"\n', None),
            ("base/Value.cpp", '#include "Value.h"\n// #include "shell/App2.h" is only a comment\n', None),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, lines = run({**HEADERS, path: text})
                self.assertEqual(lines, [expected] if expected else [])
                self.assertEqual(code, 1 if expected else 0)

    def test_allow_list(self):
        files = {
            **HEADERS,
            "base/Hash.cpp": '#include "app/Arg.h"\n',
            "app/Arg.cpp": '#include "engine/core/Engine.h"\n',
        }
        allow = (
            "# comment\n"
            "\n"
            "base/Hash.cpp  app/Arg.h  hashes typed values   # trailing comment\n"
            "app/Arg.cpp engine/core/Engine.h\n"
            "base/Gone.cpp app/Arg.h removed long ago\n"
            "app/Arg.h base/Value.h goes down anyway\n"
        )
        code, lines = run(files, allow)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "layers.allow:4: an entry needs the including file, the included file and a reason",
            "app/Arg.cpp:1: includes engine/core/Engine.h (layer engine above layer app)",
            "layers.allow:5: stale entry: base/Gone.cpp no longer includes app/Arg.h across layers",
            "layers.allow:6: stale entry: app/Arg.h no longer includes base/Value.h across layers",
        ])

        code, lines = run(files, "base/Hash.cpp app/Arg.h a\napp/Arg.cpp engine/core/Engine.h b\n")
        self.assertEqual((code, lines), (0, []))

        # Ten entries are the most; an eleventh is reported, used or not.
        spare = "".join(f"base/Spare{n}.cpp app/Arg.h c\n" for n in range(8))
        code, lines = run(files, "base/Hash.cpp app/Arg.h a\napp/Arg.cpp engine/core/Engine.h b\n" + spare)
        self.assertNotIn("entries, more than", "".join(lines))
        code, lines = run(files, "base/Hash.cpp app/Arg.h a\napp/Arg.cpp engine/core/Engine.h b\n" + spare
                          + "base/Spare8.cpp app/Arg.h c\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines[0], "layers.allow: 11 entries, more than 10")

    def test_areas(self):
        # The engine's areas: (files beyond the headers, the reports expected).
        area_headers = {
            "engine/common/Options.h": "",
            "engine/fixture/Fixture.h": "",
            "engine/cue/Cue.h": "",
            "engine/input/Midi.h": "",
            "engine/network/Osc.h": "",
        }
        cases = [
            ({"engine/cue/Cue.cpp": '#include "engine/fixture/Fixture.h"\n#include "engine/common/Options.h"\n'},
             []),
            ({"engine/fixture/Fixture.cpp": '#include "engine/cue/Cue.h"\n'},
             ["engine/fixture/Fixture.cpp:1: includes engine/cue/Cue.h (area cue above area fixture)"]),
            # The core may include every area; no area the core.
            ({"engine/common/Options.cpp": '#include "engine/core/Engine.h"\n'},
             ["engine/common/Options.cpp:1: includes engine/core/Engine.h (area core above area common)"]),
            ({"engine/widgets/Knob.cpp": '#include "engine/cue/Cue.h"\n'},
             ["engine/widgets: a folder that is no area of the order"]),
            # A cycle of two areas is a climb and a cycle.
            ({"engine/fixture/Fixture.cpp": '#include "engine/cue/Cue.h"\n',
              "engine/cue/Cue.h": '#include "engine/fixture/Fixture.h"\n'},
             ["engine/fixture/Fixture.cpp:1: includes engine/cue/Cue.h (area cue above area fixture)",
              "an include cycle spans the areas cue, fixture: engine/cue/Cue engine/fixture/Fixture"]),
        ]
        for files, expected in cases:
            with self.subTest(files=sorted(files)):
                code, lines = run({**HEADERS, **area_headers, **files})
                self.assertEqual(lines, expected)
                self.assertEqual(code, 1 if expected else 0)

    def test_area_allow_list(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**HEADERS, "engine/fixture/Fixture.cpp": '#include "engine/core/Engine.h"\n'}.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            allow = os.path.join(root, "areas.allow")
            with open(allow, "w", encoding="utf-8") as out:
                out.write("engine/fixture/Fixture.cpp engine/core/Engine.h why\nengine/cue/Gone.cpp engine/core/Engine.h old\n")
            done = subprocess.run([sys.executable, SCRIPT, "--root", root, "--areas-allow", allow],
                                  cwd=root, capture_output=True, text=True, timeout=60)
            self.assertEqual(done.stdout.splitlines(), [
                "areas.allow:2: stale entry: engine/cue/Gone.cpp no longer includes engine/core/Engine.h across areas"])

    def test_print_areas(self):
        done = subprocess.run([sys.executable, SCRIPT, "--print-areas"], capture_output=True, text=True, timeout=60)
        ranks = done.stdout.split()
        self.assertEqual((ranks[0], ranks[-1]), ("common", "core"))


if __name__ == "__main__":
    unittest.main()
