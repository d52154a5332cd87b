#!/usr/bin/python3
"""Checks how the screen reader's walk judges a screen: only once its tree has settled, and an app that
could not make a thread, ended while walked or found no bus is told as such, with its standard error; a
player's picture named for itself or telling its inner state, and a menu of list items, are told; what is
covered or out of the window is not to be read, a stepper reports what it shows and a choice shown as made
is reported checked."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
import screen_reader_walk as walk  # noqa: E402

# An app that stays up until it is ended, and one that ends as GLib does when it cannot make a thread.
STAYS = "import time; time.sleep(60)"
NO_THREAD = ("import os, signal, sys, time; time.sleep(%s); sys.stderr.write(\"GLib-ERROR **: creating thread "
             "'gdbus': Error creating thread: Resource temporarily unavailable\\n\"); sys.stderr.flush(); "
             "os.kill(os.getpid(), signal.SIGTRAP)")
SWITCHES = ["--screen=Settings"]


def buttons(count):
    return [(None, pyatspi.ROLE_PUSH_BUTTON, "button %d" % i, "", None, (0, 10 * i, 50, 10), None)
            for i in range(count)]


def labels(count):
    return [(None, pyatspi.ROLE_LABEL, "label %d" % i, "", None, (0, 10 * i, 50, 10), None) for i in range(count)]


WINDOW = (0, 0, 390, 844)


class States:
    def __init__(self, *states):
        self.states = set(states)

    def contains(self, state):
        return state in self.states


class Stepper:
    """A spin button whose text child shows `shown` and whose value is `value`."""
    childCount = 1

    def __init__(self, shown, value):
        self.shown, self.value = shown, value

    def getChildAtIndex(self, _):
        return type("Label", (), {"name": self.shown})()

    def queryValue(self):
        return type("Value", (), {"currentValue": self.value})()

    def getRoleName(self):
        return "spin button"


def control(name, box, role=pyatspi.ROLE_PUSH_BUTTON, states=None, obj=None):
    return (obj, role, name, "", states or States(), box, WINDOW)


class WhatIsRead(unittest.TestCase):
    def test_what_nobody_sees_is_not_to_be_read(self):
        dialog = control("Sheet", WINDOW, role=pyatspi.ROLE_DIALOG)
        cases = [
            ("in the window", [control("Play", (10, 10, 40, 40))], [], []),
            ("scrolled out of the window", [control("Row 9", (10, 900, 300, 40))], [],
             ["control 'Row 9' is reported showing outside the window, at (10, 900, 300, 40)"]),
            ("slid aside", [control("Back", (-120, 10, 60, 40))], [],
             ["control 'Back' is reported showing outside the window, at (-120, 10, 60, 40)"]),
            ("under a sheet", [control("Play", (10, 10, 40, 40)), dialog], [],
             ["control 'Play' is reported showing under the dialog 'Sheet'"]),
            ("in the sheet", [dialog, control("Close", (10, 400, 60, 40))], [], []),
            ("scrolled out of the sheet's panel", [dialog, control("Panel", (0, 400, 390, 444),
                                                                   role=pyatspi.ROLE_DIALOG),
                                                   control("Row 1", (10, 300, 300, 40))], [],
             ["control 'Row 1' is reported showing outside the dialog 'Panel', at (10, 300, 300, 40)"]),
            ("under a pushed page", [control("Surprise me", (10, 10, 90, 40))], ["--open-first-title"],
             ["control 'Surprise me' is reported showing under the page pushed over it"]),
        ]
        saved = dict(walk.COVERED)
        walk.COVERED["--open-first-title"] = ["Surprise me"]
        try:
            for what, objects, switches, faults in cases:
                with self.subTest(what):
                    self.assertEqual(walk.cover_faults(objects, switches), faults)
        finally:
            walk.COVERED.clear()
            walk.COVERED.update(saved)

    def test_steppers_choices_and_overlays_report_what_they_show(self):
        chosen = control("Compact", (10, 10, 60, 60), states=States(pyatspi.STATE_CHECKED))
        unchosen = control("Compact", (10, 10, 60, 60))
        overlay = control("Level 5", WINDOW, role=pyatspi.ROLE_DIALOG)
        cases = [
            ("a stepper as shown", [control("Minimum score", (0, 0, 130, 36), pyatspi.ROLE_SPIN_BUTTON,
                                            obj=Stepper("7.5", 7.5))], [], []),
            ("a stepper telling its steps", [control("Minimum score", (0, 0, 130, 36), pyatspi.ROLE_SPIN_BUTTON,
                                                     obj=Stepper("7,5", 15.0))], [],
             ["stepper 'Minimum score' shows 7.5 but reports 15.0"]),
            ("a choice reported checked", [chosen], ["--screen=Designer"], []),
            ("a choice not reported checked", [unchosen], ["--screen=Designer"],
             ["'Compact' is shown chosen but not reported checked"]),
            ("a choice not reported", [], ["--screen=Designer"], ["'Compact', shown chosen, is not reported at all"]),
            ("an overlay as a dialog", [overlay], ["--level-up"], []),
            ("an overlay that is no dialog", [control("Nice", (10, 10, 60, 40))], ["--level-up"],
             ["no dialog is called 'Level 5'"]),
        ]
        saved = dict(walk.CHECKED), dict(walk.DIALOGS)
        walk.CHECKED["--screen=Designer"] = ["Compact"]
        walk.DIALOGS["--level-up"] = ["Level 5"]
        try:
            for what, objects, switches, faults in cases:
                with self.subTest(what):
                    self.assertEqual(walk.state_faults(objects, switches), faults)
        finally:
            for table, kept in zip((walk.CHECKED, walk.DIALOGS), saved):
                table.clear()
                table.update(kept)


class WalkJudgement(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def app(self, code):
        return walk.launch([sys.executable, "-c", code], None, os.path.join(self.folder.name, "stderr.log"))

    def finish(self, app, find_app, trees):
        """Finishes `app` with walks that read `trees` one after the other, the last one from then on."""
        read = []

        def walk_tree(_, into, __):
            into.extend(trees[min(len(read), len(trees) - 1)])
            read.append(True)
        return walk.finish_screen(app, SWITCHES, 0.05, find_app=find_app, walk_tree=walk_tree, appear_seconds=5,
                                  settle_within=2)

    def test_an_app_without_a_thread_is_told_as_such_with_its_standard_error(self):
        app = self.app(NO_THREAD % 0)
        faults = self.finish(app, lambda pid: None, [[]])
        self.assertEqual(faults, ["could not make a thread: the app ended with signal 5 before it was on the "
                                  "accessibility bus"])
        report = walk.failure_report("phone --screen=Settings", faults, app)
        self.assertTrue(any("creating thread 'gdbus'" in line for line in report), report)

    def test_an_app_that_ends_while_walked_is_not_judged_by_what_it_left(self):
        # Gone from the bus, it leaves an empty tree, which would read as a screen without a heading.
        faults = self.finish(self.app(NO_THREAD % 0.3), lambda pid: object(), [[]])
        self.assertEqual(faults, ["could not make a thread: the app ended with signal 5 while its tree was walked"])

    def test_only_a_settled_tree_is_judged(self):
        # A tree that grows at every walk (a screen still loading) has no heading yet: no verdict on that.
        faults = self.finish(self.app(STAYS), lambda pid: object(), [buttons(n) for n in range(4, 1000)])
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith("the tree did not settle in 2 s"), faults)

    def test_a_settled_tree_is_judged(self):
        self.assertEqual(self.finish(self.app(STAYS), lambda pid: object(), [labels(3), labels(5)]),
                         ["no heading names the screen"])

    def test_text_that_moves_by_itself_does_not_keep_a_tree_from_settling(self):
        # A playing episode: its time and captions change at every walk, its controls stay.
        button = (None, pyatspi.ROLE_PUSH_BUTTON, "Play", "", None, (0, 0, 40, 40), None)
        heading = (None, pyatspi.ROLE_HEADING, "Player", "", None, (0, 50, 90, 20), None)
        trees = [[button, heading] + labels(2) + [(None, pyatspi.ROLE_LABEL, "00:%02d" % n, "", None,
                                                   (0, 90, 30, 10), None)] for n in range(100)]
        self.assertEqual(self.finish(self.app(STAYS), lambda pid: object(), trees), [])

    def test_a_bus_that_does_not_answer_is_told_as_such(self):
        def unreachable(pid):
            raise walk.BusUnreachable("The name org.a11y.Bus was not provided")
        self.assertEqual(self.finish(self.app(STAYS), unreachable, [[]]),
                         ["could not reach the accessibility bus: The name org.a11y.Bus was not provided"])


class Named:
    """An object of a fake tree, which says its role's name as a reported object does."""
    def __init__(self, role_name):
        self.role_name = role_name

    def getRoleName(self):
        return self.role_name


def entry(role, name, box, description=""):
    return (Named(str(role)), role, name, description, None, box, None)


class PlayerJudgement(unittest.TestCase):
    def test_the_picture_is_named_for_what_plays_and_tells_no_inner_state(self):
        switches = ["--play-first-title"]
        told = [entry(pyatspi.ROLE_PUSH_BUTTON, "Frieren, Episode 1", (0, 0, 390, 844), "Paused, 00:35 of 23:40")]
        self.assertEqual(walk.player_faults(told, switches), [])
        inner = [entry(pyatspi.ROLE_PUSH_BUTTON, "OrvanePlayer native video", (0, 0, 390, 844), "ended 35")]
        faults = walk.player_faults(inner, switches)
        self.assertEqual(len(faults), 3, faults)  # the name, the value, and no picture saying what it does
        unnamed = [entry(pyatspi.ROLE_PUSH_BUTTON, "Video", (0, 0, 390, 844), "Playing, 00:12")]
        self.assertEqual(walk.player_faults(unnamed, switches),
                         ["the picture ('Playing, 00:12') is called 'Video', not for what plays"])
        self.assertEqual(walk.player_faults(inner, ["--screen=Settings"]), [])

    def test_a_menu_of_list_items_is_told(self):
        row = entry(pyatspi.ROLE_COMBO_BOX, "App language", (0, 100, 200, 40))
        clicked = []

        class Hand:
            def click(self, box):
                clicked.append(box)

            def scroll_down(self, box):
                raise AssertionError("nothing to scroll to")

        def opened_with(role):
            def walk_tree(_, into, __):
                into.extend([row, entry(role, "English", (0, 150, 200, 40)), entry(role, "Magyar", (0, 190, 200, 40))])
            return walk_tree
        switches = ["--screen=Settings"]
        self.assertEqual(walk.menu_faults(None, [row], switches, 0.01, opened_with(pyatspi.ROLE_MENU_ITEM),
                                          Hand()), [])
        self.assertEqual(clicked, [(0, 100, 200, 40)])
        self.assertEqual(walk.menu_faults(None, [row], switches, 0.01, opened_with(pyatspi.ROLE_LIST_ITEM),
                                          Hand()),
                         ["the 'App language' menu's entry 'English' is a list item, not a menu item",
                          "the 'App language' menu's entry 'Magyar' is a list item, not a menu item",
                          "the 'App language' menu shows no menu items"])
        self.assertEqual(walk.menu_faults(None, [], switches, 0.01, opened_with(pyatspi.ROLE_MENU_ITEM),
                                          Hand()), ["no control 'App language' to open the menu with"])


if __name__ == "__main__":
    unittest.main()
