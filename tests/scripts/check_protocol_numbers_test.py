"""scripts/check-protocol-numbers on small trees made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-protocol-numbers")


def run(files):
    """Writes the files into a fresh tree, runs the checker on it and returns
    its exit code and printed lines."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root], cwd=root, capture_output=True, text=True,
                              timeout=60)
        return done.returncode, done.stdout.splitlines()


def local(path, line, name, text):
    return f"{path}:{line}: {name} is a protocol number under a local name: {text}"


class CheckProtocolNumbers(unittest.TestCase):
    def test_bare_numbers(self):
        # (file, its text, the lines expected)
        cases = [
            ("proxy/A.cpp", "void A::F() { Notify(7); }\n", ["proxy/A.cpp:1: void A::F() { Notify(7); }"]),
            ("engine/B.cpp", "CCmdItem item(TCmdRecepient::Options, static_cast<TCmdCommand>(15));\n",
             ["engine/B.cpp:1: CCmdItem item(TCmdRecepient::Options, static_cast<TCmdCommand>(15));"]),
            ("gui/C.cpp", "void F(unsigned code) {\n    switch (code) {\n    case 3:\n        break;\n    }\n}\n",
             ["gui/C.cpp:3: case 3:"]),
            # Comments and texts are no code.
            ("gui/D.cpp", '// Notify(7)\nconst char* t = "Notify(7)";\nvoid F() { Notify(ncState); }\n', []),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, lines = run({path: text})
                self.assertEqual(lines, expected)
                self.assertEqual(code, 1 if expected else 0)

    def test_local_constants(self):
        # (files, the lines expected)
        cases = [
            # Named as a code, used or not.
            ({"gui/A.h": "class A {\n    static constexpr unsigned c_code_beat = 92;\n};\n"},
             [local("gui/A.h", 2, "c_code_beat", "static constexpr unsigned c_code_beat = 92;")]),
            ({"proxy/A.cpp": "constexpr unsigned c_prx_step_code = 42;\n"},
             [local("proxy/A.cpp", 1, "c_prx_step_code", "constexpr unsigned c_prx_step_code = 42;")]),
            ({"gui/A.cpp": "constexpr unsigned c_view_codes_label[] = {39, 130, 1100};\n"},
             [local("gui/A.cpp", 1, "c_view_codes_label", "constexpr unsigned c_view_codes_label[] = {39, 130, 1100};")]),
            # Named otherwise, but told, compared with a change code, or a
            # case label of a switch on one; a header's constant used by
            # another file.
            ({"proxy/A.cpp": "const unsigned c_ready = 303;\nvoid A::F() { Notify(c_ready); }\n"},
             [local("proxy/A.cpp", 1, "c_ready", "const unsigned c_ready = 303;")]),
            ({"gui/A.h": "struct A {\n    static constexpr unsigned c_query = 282;\n};\n",
              "gui/B.cpp": "void B::On(unsigned code) {\n    if (code == A::c_query) {\n    }\n}\n"},
             [local("gui/A.h", 2, "c_query", "static constexpr unsigned c_query = 282;")]),
            ({"gui/A.cpp": "constexpr unsigned c_down_first = 701;\nbool F(unsigned code) { return code >= c_down_first; }\n"},
             [local("gui/A.cpp", 1, "c_down_first", "constexpr unsigned c_down_first = 701;")]),
            ({"gui/A.cpp": "constexpr unsigned c_row = 93;\nvoid F(unsigned code) {\n    switch (code) {\n"
                           "    case c_row:\n        break;\n    }\n}\n"},
             [local("gui/A.cpp", 1, "c_row", "constexpr unsigned c_row = 93;")]),
            ({"shell/A.cpp": "#define MY_COMMAND 571\nvoid F(CCmdItem& item) { item.SetCommand(MY_COMMAND); }\n"},
             [local("shell/A.cpp", 1, "MY_COMMAND", "#define MY_COMMAND 571")]),
            ({"proxy/A.cpp": "enum TLocal : unsigned { lcFirst = 5, lcSecond = 6 };\nvoid F() { Notify(lcSecond); }\n"},
             [local("proxy/A.cpp", 1, "lcSecond", "enum TLocal : unsigned { lcFirst = 5, lcSecond = 6 };")]),
            ({"engine/A.cpp": "constexpr int32_t c_kind = 63;\nauto k = static_cast<TCmdRecepient>(c_kind);\n"},
             [local("engine/A.cpp", 1, "c_kind", "constexpr int32_t c_kind = 63;")]),
            # A user event of the toolkit is an int `code`.
            ({"gui/A.cpp": "constexpr int c_event_cut = 4;\nvoid A::OnUserEvent(int code, bool& handled) {\n"
                           "    switch (code) {\n    case c_event_cut:\n        break;\n    }\n"
                           "    if (code == c_event_cut) {\n    }\n}\n"}, []),
            # Numbers of other kinds, a base name under a local one, and
            # base/ itself.
            ({"gui/A.cpp": "constexpr unsigned c_window = 25;\nconstexpr unsigned c_width = 430;\n"
                           "void F() { SetWindow(c_window); }\n"}, []),
            ({"proxy/A.h": "constexpr unsigned c_code_colour = NotifyAttribute(atColour1);\n"
                           "constexpr unsigned c_code_rate = dump_vocabulary::ncSampleRate;\n"}, []),
            ({"base/NotifyCode.h": "enum TNotifyCode : unsigned { ncState = 7 };\nconstexpr unsigned c_code_x = 1;\n",
              "gui/A.cpp": "void F() { Notify(ncState); }\n"}, []),
        ]
        for files, expected in cases:
            with self.subTest(files=sorted(files)):
                code, lines = run(files)
                self.assertEqual(lines, expected)
                self.assertEqual(code, 1 if expected else 0)


if __name__ == "__main__":
    unittest.main()
