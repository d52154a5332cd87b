#!/usr/bin/env python3
"""The layer check against small projects of its own: a clean one passes, and each kind of use against
the table (a QML import or a link between two screens, an include or a link upwards, a target in no
layer, a table line that would let a use through) fails with its file and line."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

TABLE = """\
base: orvane_platform
components: orvane_kit orvane_widgets
screens apart: orvane_home orvane_detail
"""

CLEAN = {
    "platform/CMakeLists.txt": "add_library(orvane_platform STATIC clock.cpp clock.h)\n",
    "platform/clock.h": "#pragma once\n",
    "platform/clock.cpp": '#include "clock.h"\n',
    "app/kit/CMakeLists.txt": """\
qt_add_library(orvane_kit STATIC symbols.cpp symbols.h)
qt_add_qml_module(orvane_kit
    URI Orvane.Kit
    DEPENDENCIES QtQuick
    QML_FILES qml/Pill.qml
)
target_link_libraries(orvane_kit PUBLIC orvane_platform Qt6::Quick)
""",
    "app/kit/symbols.h": '#pragma once\n#include "platform/clock.h"\n',
    "app/kit/symbols.cpp": '#include "symbols.h"\n',
    "app/kit/qml/Pill.qml": "import QtQuick\nItem {}\n",
    # Components may build on each other.
    "app/widgets/CMakeLists.txt": """\
qt_add_library(orvane_widgets STATIC)
qt_add_qml_module(orvane_widgets URI Orvane.Widgets QML_FILES qml/Card.qml)
target_link_libraries(orvane_widgets PUBLIC orvane_kit orvane_kitplugin)
""",
    "app/widgets/qml/Card.qml": "import QtQuick\nimport Orvane.Kit\nPill {}\n",
    "app/home/CMakeLists.txt": """\
qt_add_library(orvane_home STATIC home.cpp home.h)
qt_add_qml_module(orvane_home
    URI Orvane.Home
    DEPENDENCIES QtQuick Orvane.Kit Orvane.Widgets  # a comment naming Orvane.Detail counts for nothing
    QML_FILES qml/NativeHome.qml
)
target_link_libraries(orvane_home PUBLIC orvane_widgets)
""",
    "app/home/home.h": '#pragma once\n#include "app/kit/symbols.h"\n',
    "app/home/home.cpp": '#include "home.h"\n',
    "app/home/qml/NativeHome.qml": "import QtQuick\nimport Orvane.Kit\nimport Orvane.Widgets\nCard {}\n",
    "app/detail/CMakeLists.txt": """\
qt_add_library(orvane_detail STATIC detail.cpp detail.h)
qt_add_qml_module(orvane_detail URI Orvane.Detail QML_FILES qml/NativeDetail.qml)
target_link_libraries(orvane_detail PUBLIC orvane_kit)
""",
    "app/detail/detail.h": "#pragma once\n",
    "app/detail/detail.cpp": '#include "detail.h"\n',
    "app/detail/qml/NativeDetail.qml": "import QtQuick\nItem {}\n",
}

# name, files changed from the clean project, what the report must say (empty: passes)
CASES = [
    ("clean", {}, None),
    (
        "a screen imports another",
        {"app/home/qml/NativeHome.qml": "import QtQuick\nimport Orvane.Detail\nItem {}\n"},
        "app/home/qml/NativeHome.qml:2: orvane_home imports Orvane.Detail (orvane_detail): sideways",
    ),
    (
        "a screen links another's plugin",
        {"app/detail/CMakeLists.txt": CLEAN["app/detail/CMakeLists.txt"].replace("orvane_kit)", "orvane_homeplugin)")},
        "app/detail/CMakeLists.txt:3: orvane_detail links orvane_homeplugin (orvane_home): sideways",
    ),
    (
        "a component includes a screen's header",
        {"app/kit/symbols.cpp": '#include "symbols.h"\n\n#include "app/detail/detail.h"\n'},
        "app/kit/symbols.cpp:3: orvane_kit includes orvane_detail: upwards, from components to screens",
    ),
    (
        "the base links a component",
        {"platform/CMakeLists.txt": CLEAN["platform/CMakeLists.txt"] + "target_link_libraries(orvane_platform orvane_kit)\n"},
        "platform/CMakeLists.txt:2: orvane_platform links orvane_kit: upwards, from base to components",
    ),
    (
        "a module depends on a screen module",
        {"app/widgets/CMakeLists.txt": CLEAN["app/widgets/CMakeLists.txt"].replace("URI Orvane.Widgets", "URI Orvane.Widgets DEPENDENCIES Orvane.Home")},
        "orvane_widgets depends on Orvane.Home (orvane_home): upwards",
    ),
    (
        "a target in no layer",
        {"app/extra/CMakeLists.txt": "add_library(orvane_extra STATIC)\n"},
        "app/extra/CMakeLists.txt: orvane_extra is in no layer",
    ),
    (
        "a use let through by a line of the table",
        {
            "app/layers.txt": TABLE + "pending orvane_home -> orvane_detail\n",
            "app/home/qml/NativeHome.qml": "import QtQuick\nimport Orvane.Detail\nItem {}\n",
        },
        "app/layers.txt:4: expected 'layer [apart]: targets'",
    ),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"app/layers.txt": TABLE, **CLEAN, **files}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as handle:
                handle.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=30)
        return done.returncode, done.stdout + done.stderr


def main():
    failures = 0
    for name, files, expected in CASES:
        code, output = run(files)
        passed = code == 0 if expected is None else code == 1 and expected in output
        if not passed:
            failures += 1
            print(f"FAILED: {name}: exit {code}, expected {'a pass' if expected is None else expected!r}\n{output}")
        else:
            print(f"ok: {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
