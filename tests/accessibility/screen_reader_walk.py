#!/usr/bin/python3
"""Walks the accessibility tree of every screen of the app the way a screen reader does, through AT-SPI.

Each screen is opened alone (by its launch switch) in the release build, against a stand-in service of its
own, on an X server of its own, with the toolkit's accessibility bridge on. Once the tree has settled, every
object that is reported as showing is checked:

- a control (button, switch, field, slider, tab, link, menu item), a dialog and an alert has a name;
- a showing control has a size;
- no two showing controls have the same role, name and place (a stale copy left behind by a list);
- the controls that a screen draws disabled (listed below per screen) are reported as not sensitive;
- the player's picture is named for what plays and says what it does in words, and nothing on the player
  tells its inner state;
- the menus listed below, opened with clicks as a viewer would, offer menu items, not list items;
- nothing is reported showing where it cannot be seen: wholly outside the window (a row scrolled out of a
  sheet, a page slid aside), under a dialog (the page under a sheet or an overlay), or under the page
  pushed over it (listed below per screen);
- a stepper reports the value it shows, the choices a screen shows as made are reported checked, and the
  overlays listed below are reported as dialogs with their names.

A screen is judged only once two walks in a row read the same controls, dialogs and headings; one that
never settles, an app that ends before or while it is walked, an app that could not make a thread and a bus
that does not answer are each reported as such, with what the app wrote on its standard error.

It starts itself again inside a D-Bus session of its own (dbus-run-session), with runtime and data folders
of its own, so the accessibility bus and the keyring it starts on demand are its own. Prints one line per
screen and per fault, and ends with "N passed, N failed".
"""

import argparse
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

# Screens opened alone, each with the device it is drawn for.
SCREENS = [
    ("phone", []), ("pad", []), ("phone", ["--wide-phone-qa"]), ("phone", ["--profile-tab"]),
    ("pad", ["--profile-tab"]), ("phone", ["--card-gallery"]), ("phone", ["--screen=Appearance"]),
    ("phone", ["--screen=AniList"]), ("phone", ["--screen=Watchlist"]), ("phone", ["--screen=History"]),
    ("phone", ["--screen=Search"]), ("phone", ["--screen=HungarianSubs"]), ("phone", ["--screen=Seasonal"]),
    ("phone", ["--screen=Movies"]), ("phone", ["--screen=HistorySearch"]), ("phone", ["--screen=StatsCards"]),
    ("phone", ["--screen=HomeLayout"]), ("phone", ["--screen=Downloads", "--queue-first-title"]),
    ("phone", ["--screen=DownloadOptions"]), ("phone", ["--play-first-title"]), ("phone", ["--open-first-title"]),
    ("pad", ["--open-first-title"]), ("phone", ["--screen=CaptionStudio"]), ("phone", ["--screen=PlaybackExtras"]),
    ("phone", ["--screen=PlayerOptions"]), ("phone", ["--screen=DetailExtras"]),
    ("phone", ["--screen=Decorations"]), ("phone", ["--screen=CreditShop"]), ("phone", ["--screen=Statistics"]),
    ("phone", ["--screen=Releases"]), ("phone", ["--screen=Alerts"]), ("phone", ["--screen=NotificationSettings"]),
    ("phone", ["--screen=SubtitleRadar"]), ("phone", ["--screen=Schedule"]), ("phone", ["--screen=EditProfile"]),
    ("phone", ["--screen=ProfileStudio"]), ("phone", ["--gallery=Banners"]), ("phone", ["--screen=Settings"]),
    ("phone", ["--screen=SignIn"]), ("phone", ["--screen=Designer"]), ("phone", ["--kit-gallery"]),
    ("phone", ["--screen=Chat", "--chat-with=Bence"]), ("phone", ["--screen=Friends"]),
    ("phone", ["--screen=PublicProfile", "--profile-of=2"]), ("phone", ["--screen=Messages"]),
    ("phone", ["--screen=Lab"]), ("phone", ["--screen=LabQueue"]), ("phone", ["--screen=LabTaste"]),
    ("phone", ["--screen=LabSession"]), ("phone", ["--screen=LabHealth"]), ("phone", ["--screen=LabReading"]),
    ("phone", ["--screen=LabCollections"]), ("phone", ["--screen=LabStorage"]),
    ("phone", ["--screen=LabShortcuts"]), ("phone", ["--screen=LabTimeMachine"]),
    ("phone", ["--screen=WhatsNew"]), ("pad", ["--screen=WidgetSetup"]),
    ("phone", ["--screen=StatsCards", "--level-up"]), ("phone", ["--kit-gallery", "--kit-gallery-show=sheet"]),
]

# Controls drawn disabled on a fresh profile: the layout editor's arrows at the ends of its list.
DRAWN_DISABLED = {
    "--screen=HomeLayout": ["Move up Continue watching"],
}

# Fields that a screen reports by their titles, never by the hint inside them, each with its role.
FIELD_NAMES = {
    "--screen=SignIn": [(pyatspi.ROLE_TEXT, "Email"), (pyatspi.ROLE_PASSWORD_TEXT, "Password")],
}

# The player's picture, found by what it says it does, is named for what plays ("<title>, Episode 1" for the
# first title's first episode); nothing on the player tells its inner state (a phase's raw name and seconds).
PICTURE_VALUE = re.compile(r"^(Loading|Buffering|Playing|Paused|Ended|Could not play), \d+:\d\d")
PICTURE_NAME = re.compile(r"^\S.*, Episode 1$")
INNER_STATE = re.compile(r"native video|\b(loading|buffering|playing|paused|ended|failed) \d+\b")

# Menus that the walk opens as a viewer would, clicking the controls named here one after the other; the
# entries of the menu that the last click opens are menu items, never list items.
MENUS = {
    "--screen=PlayerOptions": ["Subtitles", "Track"],
    "--screen=Settings": ["App language"],
}

# What a screen covers with a page pushed over it: controls of the page below, which must not be read.
COVERED = {
    "--open-first-title": ["WATCH NOW", "DETAILS", "Previous title", "Next title", "Open subtitle radar"],
}

# The choices a fresh profile shows as made, which must be reported checked.
CHECKED = {
    "--screen=Designer": ["Classic", "None"],
    "--screen=CaptionStudio": ["White"],
}

# Overlays a screen shows over its content, each reported as a dialog of that name.
DIALOGS = {
    "--level-up": ["Level 1"],
}

# What a screen's profile holds before it opens, so that what it shows differs from what it counts in.
STORED = {
    "--screen=LabTaste": {"lab15.taste.minScore": {"real": 7.5}},
}

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
}
NAMED = CONTROLS | {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}
SIZES = {"phone": (390, 844), "pad": (1280, 800)}


def start_display(size):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % size,
                               "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 1)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


# How long a screen's app has to reach the bus, and its tree to settle after that.
APPEAR_SECONDS = 60
SETTLE_SECONDS = 40
# The lines of an app's standard error printed with its screen's faults.
STDERR_LINES = 40
# The controls and headings of a failed screen's tree printed with its faults.
TOLD_LINES = 80


def launch(command, env, stderr_path):
    """Starts `command` with its standard error kept in `stderr_path`."""
    with open(stderr_path, "wb") as stderr:
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=stderr)
    process.stderr_path = stderr_path
    return process


def stderr_of(process, lines=STDERR_LINES):
    try:
        with open(process.stderr_path, errors="replace") as text:
            return text.read().splitlines()[-lines:]
    except OSError:
        return []


def thread_failed(lines):
    """Whether standard error tells of a thread that could not be made (GLib ends such a process with
    SIGTRAP, the C++ library throws)."""
    return any("creating thread" in line or "could not make a thread" in line
               or ("Resource temporarily unavailable" in line and "thread" in line.lower()) for line in lines)


def ending_of(process, when):
    """Says how a process that ended did so, `when` it did."""
    status = process.returncode
    lines = stderr_of(process)
    if status == -signal.SIGTRAP or thread_failed(lines):
        how = "signal %d" % -status if status < 0 else "status %d" % status
        return "could not make a thread: the app ended with %s %s" % (how, when)
    if status < 0:
        return "the app ended with signal %d (%s) %s" % (-status, signal.Signals(-status).name, when)
    return "the app ended with status %d %s" % (status, when)


def start_standin(program, folder):
    os.makedirs(folder, exist_ok=True)
    standin = launch([program, "--dir", folder], None, os.path.join(os.path.dirname(folder), "standin-stderr.log"))
    env_file = os.path.join(folder, "env")
    for _ in range(300):
        if os.path.exists(env_file) or standin.poll() is not None:
            break
        time.sleep(0.1)
    if not os.path.exists(env_file):
        if standin.poll() is None:
            standin.kill()
            standin.wait()
        what = "the stand-in ended with status %s" % standin.returncode
        raise SystemExit("\n    ".join(["%s before it listened" % what] + stderr_of(standin)))
    values = {}
    with open(env_file) as lines:
        for line in lines:
            name, _, value = line.strip().removeprefix("export ").partition("=")
            values[name] = value.strip("'")
    return standin, values


class BusUnreachable(Exception):
    pass


def app_of(pid):
    """The accessible application of process `pid`, or None while it is not on the bus."""
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        count = desktop.childCount
    except Exception as error:  # the registry does not answer
        raise BusUnreachable(str(error)) from error
    for i in range(count):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that is going away
            continue
    return None


def showing(obj, states):
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(obj, into, window, depth=0):
    """Every showing object under `obj`, with its role, name, states and extents."""
    if obj is None or depth > 200:
        return
    try:
        states = obj.getState()
        role = obj.getRole()
    except Exception:
        return
    if role not in (pyatspi.ROLE_APPLICATION,) and not showing(obj, states):
        return
    try:
        extents = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = (extents.x, extents.y, extents.width, extents.height)
    except NotImplementedError:
        box = None
    if role == pyatspi.ROLE_FRAME and box:
        window = box
    into.append((obj, role, obj.name or "", obj.description or "", states, box, window))
    for i in range(obj.childCount):
        walk(obj.getChildAtIndex(i), into, window, depth + 1)


def faults_of(objects, switches):
    faults = []
    places = {}
    disabled = {name for switch in switches for name in DRAWN_DISABLED.get(switch, [])}
    for obj, role, name, _, states, _, _ in objects:
        if name in disabled:
            disabled.discard(name)
            if states.contains(pyatspi.STATE_SENSITIVE) or states.contains(pyatspi.STATE_ENABLED):
                faults.append("%s %r is drawn disabled but reported enabled" % (obj.getRoleName(), name))
    for name in sorted(disabled):
        faults.append("%r, drawn disabled, is not reported at all" % name)
    fields = {(role, name) for _, role, name, _, _, _, _ in objects}
    for switch in switches:
        for role, name in FIELD_NAMES.get(switch, []):
            if (role, name) not in fields:
                faults.append("no field is called %r" % name)
    # A screen shown alone says what it is: its title is read as a heading.
    if any(switch.startswith("--screen=") for switch in switches):
        if not any(role == pyatspi.ROLE_HEADING and name.strip() for _, role, name, _, _, _, _ in objects):
            faults.append("no heading names the screen")
    for obj, role, name, description, states, box, window in objects:
        if role in NAMED and not name.strip():
            faults.append("unnamed %s at %s" % (obj.getRoleName(), box))
        if role not in CONTROLS or box is None:
            continue
        x, y, width, height = box
        if width <= 0 or height <= 0:
            faults.append("%s %r is reported showing with no size" % (obj.getRoleName(), name))
        key = (role, name, box)
        if key in places and width > 0 and height > 0:
            faults.append("%s %r is reported twice at %s" % (obj.getRoleName(), name, box))
        places[key] = True
    return faults + cover_faults(objects, switches) + state_faults(objects, switches)


def inside(box, area):
    x, y, width, height = box
    ax, ay, awidth, aheight = area
    return x >= ax and y >= ay and x + width <= ax + awidth and y + height <= ay + aheight


def apart(box, area):
    x, y, width, height = box
    ax, ay, awidth, aheight = area
    return x + width <= ax or y + height <= ay or x >= ax + awidth or y >= ay + aheight


def cover_faults(objects, switches):
    """Controls reported showing where nobody sees them: wholly outside their window or the dialog that
    holds them (a row scrolled out of a sheet), under a dialog walked after them (a layer lies over the
    window's content, which comes first), or under a pushed page."""
    faults = []
    dialogs = [(index, name, box) for index, (_, role, name, _, _, box, _) in enumerate(objects)
               if role == pyatspi.ROLE_DIALOG and box]
    covered = {name for switch in switches for name in COVERED.get(switch, [])}
    for index, (obj, role, name, _, _, box, window) in enumerate(objects):
        if role not in CONTROLS or not box or box[2] <= 0 or box[3] <= 0:
            continue
        what = "%s %r" % (obj.getRoleName() if obj else "control", name)
        if window and apart(box, window):
            faults.append("%s is reported showing outside the window, at %s" % (what, box))
            continue
        under = [dialog for at, dialog, area in dialogs if at > index and inside(box, area)]
        # A dialog's own controls follow it; one that lies apart from the last dialog before it has been
        # scrolled out of that dialog's panel.
        holder = [(dialog, area) for at, dialog, area in dialogs if at < index][-1:]
        if under:
            faults.append("%s is reported showing under the dialog %r" % (what, under[0]))
        elif holder and apart(box, holder[0][1]):
            faults.append("%s is reported showing outside the dialog %r, at %s" % (what, holder[0][0], box))
        elif name in covered:
            faults.append("%s is reported showing under the page pushed over it" % what)
    return faults


def shown_number(obj):
    """The number a control shows in its text, or None."""
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        try:
            return float((child.name or "").replace(",", ".").strip())
        except (ValueError, AttributeError):
            continue
    return None


def state_faults(objects, switches):
    """Steppers whose value is not the one they show, choices shown as made but not reported checked, and
    overlays not reported as dialogs."""
    faults = []
    for obj, role, name, _, _, _, _ in objects:
        if role != pyatspi.ROLE_SPIN_BUTTON or obj is None:
            continue
        shown = shown_number(obj)
        try:
            value = obj.queryValue().currentValue
        except NotImplementedError:
            value = None
        if shown is not None and value != shown:
            faults.append("stepper %r shows %s but reports %s" % (name, shown, value))
    reported = {}
    for _, role, name, _, states, _, _ in objects:
        if role in CONTROLS:
            reported.setdefault(name, states)
    for switch in switches:
        for name in CHECKED.get(switch, []):
            if name not in reported:
                faults.append("%r, shown chosen, is not reported at all" % name)
            elif not reported[name].contains(pyatspi.STATE_CHECKED):
                faults.append("%r is shown chosen but not reported checked" % name)
        for name in DIALOGS.get(switch, []):
            if not any(role == pyatspi.ROLE_DIALOG and dialog == name for _, role, dialog, _, _, _, _ in objects):
                faults.append("no dialog is called %r" % name)
    return faults


def player_faults(objects, switches):
    """What the player tells of its picture."""
    if "--play-first-title" not in switches:
        return []
    faults = []
    for obj, role, name, description, _, _, _ in objects:
        for text in (name, description):
            if INNER_STATE.search(text):
                faults.append("%s %r tells the player's inner state: %r" % (obj.getRoleName(), name, text))
    pictures = [(name, description) for _, role, name, description, _, _, _ in objects
                if role == pyatspi.ROLE_PUSH_BUTTON and PICTURE_VALUE.match(description)]
    if not pictures:
        faults.append("no button is the picture saying what it does (\"Playing, 00:12 of 01:00\")")
    for name, description in pictures:
        if not PICTURE_NAME.match(name):
            faults.append("the picture (%r) is called %r, not for what plays" % (description, name))
    return faults


class Pointer:
    """The mouse of an X display, moved and pressed through the XTEST extension, as a viewer's hand would."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = display

    def press(self, box, button):
        x, y, width, height = box
        connection = self.x11.XOpenDisplay(self.display.encode())
        if not connection:
            raise RuntimeError("could not open the display %s" % self.display)
        try:
            self.xtest.XTestFakeMotionEvent(connection, -1, x + width // 2, y + height // 2, 0)
            self.xtest.XTestFakeButtonEvent(connection, button, 1, 30)
            self.xtest.XTestFakeButtonEvent(connection, button, 0, 30)
            self.x11.XFlush(connection)
        finally:
            self.x11.XCloseDisplay(connection)

    def click(self, box):
        self.press(box, 1)

    def scroll_down(self, box):
        # One notch at a time: notches sent together on a loaded machine can fling the page past the control.
        self.press(box, 5)


def settled_walk(accessible, settle_seconds, walk_tree, settle_within=SETTLE_SECONDS):
    """The tree once two walks a while apart read the same; None when it did not settle."""
    last = None
    deadline = time.monotonic() + settle_within
    while time.monotonic() < deadline:
        time.sleep(settle_seconds)
        objects = []
        walk_tree(accessible, objects, None)
        now = signature(objects)
        if now == last:
            return objects
        last = now
    return None


# How many wheel notches the walk gives a screen to bring a control of MENUS into sight.
SCROLL_TURNS = 36


def menu_faults(accessible, objects, switches, settle_seconds, walk_tree=walk, pointer=None):
    """Opens each menu of MENUS by clicking its way there, scrolling the screen down until each control
    shows, and checks the roles of the entries of the menu that the last click opens."""
    faults = []
    for switch in switches:
        path = MENUS.get(switch)
        if not path:
            continue
        for wanted in path:
            for _ in range(SCROLL_TURNS + 1):
                window = next((box for _, role, _, _, _, box, _ in objects if role == pyatspi.ROLE_FRAME), None)
                # The control of that name that lies wholly in the window; never a label of that name.
                found = [box for _, role, name, _, _, box, _ in objects if name == wanted and box
                         and box[2] > 0 and box[3] > 0 and role != pyatspi.ROLE_LABEL
                         and (window is None or box[1] + box[3] <= window[1] + window[3])]
                if found or window is None:
                    break
                pointer.scroll_down(window)
                objects = settled_walk(accessible, settle_seconds, walk_tree) or objects
            if not found:
                faults.append("no control %r to open the menu with" % wanted)
                if window is not None:
                    faults.append("in sight in the window at %s: %s" % (window, ", ".join(
                        "%r" % name for _, role, name, _, _, _, _ in objects if role in CONTROLS)))
                return faults
            before = {(role, name, box) for _, role, name, _, _, box, _ in objects}
            pointer.click(found[0])
            after = settled_walk(accessible, settle_seconds, walk_tree)
            if after is None:
                faults.append("the tree did not settle after a click on %r" % wanted)
                return faults
            objects = after
        opened = [(role, name) for _, role, name, _, _, box, _ in objects if (role, name, box) not in before]
        entries = [name for role, name in opened if role == pyatspi.ROLE_MENU_ITEM]
        for role, name in opened:
            if role == pyatspi.ROLE_LIST_ITEM:
                faults.append("the %r menu's entry %r is a list item, not a menu item" % (path[-1], name))
        if not entries:
            faults.append("the %r menu shows no menu items" % path[-1])
    return faults


def signature(objects):
    """What the checks judge of a tree: its controls, dialogs, alerts and headings, by role, name and place.
    Text that moves by itself (a playing episode's time and captions) leaves it alone."""
    return [(role, name, box) for _, role, name, _, _, box, _ in objects
            if role in NAMED or role == pyatspi.ROLE_HEADING]


def start_screen(app_program, env, idiom, switches, profile):
    os.makedirs(os.path.join(profile, "config"), exist_ok=True)
    stored = {key: value for switch in switches for key, value in STORED.get(switch, {}).items()}
    if stored:
        os.makedirs(os.path.join(profile, "config", "orvane"), exist_ok=True)
        with open(os.path.join(profile, "config", "orvane", "settings.json"), "w") as settings:
            json.dump({"values": stored, "version": 1}, settings)
    run_env = dict(env)
    run_env.update({
        "ORVANE_IDIOM": idiom,
        "XDG_CONFIG_HOME": os.path.join(profile, "config"),
        "XDG_DATA_HOME": os.path.join(profile, "data"),
        "XDG_CACHE_HOME": os.path.join(profile, "cache"),
        "XDG_STATE_HOME": os.path.join(profile, "state"),
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "QT_QPA_PLATFORM": "xcb",
        # Screens run side by side in one session: each claims an identifier of its own, or a later one
        # would hand its launch to the first and end.
        "ORVANE_ID_PREFIX": "app.orvane.walk%d" % os.getpid() + os.path.basename(profile).replace("-", ""),
    })
    return launch([app_program, "--screenshots"] + switches, run_env, os.path.join(profile, "stderr.log"))


def finish_screen(app, switches, settle_seconds, find_app=app_of, walk_tree=walk, appear_seconds=APPEAR_SECONDS,
                  settle_within=SETTLE_SECONDS, pointer=None):
    """Walks the tree of a started screen once it has settled, then ends the app; returns the faults. Given
    the display's `pointer`, it then opens the screen's menus of MENUS with it and checks their entries."""
    try:
        accessible = None
        deadline = time.monotonic() + appear_seconds
        try:
            while accessible is None and time.monotonic() < deadline and app.poll() is None:
                time.sleep(0.3)
                accessible = find_app(app.pid)
        except BusUnreachable as error:
            return ["could not reach the accessibility bus: %s" % error]
        if accessible is None:
            if app.poll() is not None:
                return [ending_of(app, "before it was on the accessibility bus")]
            if any("accessib" in line.lower() and "bus" in line.lower() for line in stderr_of(app)):
                return ["the app could not reach the accessibility bus"]
            return ["the app never appeared on the accessibility bus in %d s" % appear_seconds]
        # The tree has settled once two walks a while apart read the same; an unsettled tree is not judged.
        last, objects, settled = None, [], False
        deadline = time.monotonic() + settle_within
        while not settled and time.monotonic() < deadline and app.poll() is None:
            time.sleep(settle_seconds)
            objects = []
            walk_tree(accessible, objects, None)
            now = signature(objects)
            settled = now == last and len(objects) > 3
            last = now
        # An app that ended meanwhile left a tree that only looks settled.
        if app.poll() is not None:
            return [ending_of(app, "while its tree was walked")]
        if not settled:
            return ["the tree did not settle in %d s (%d objects at the last walk)" % (settle_within, len(objects))]
        # What the judged tree held, for a failure's report.
        app.walked = objects
        faults = faults_of(objects, switches) + player_faults(objects, switches)
        if pointer:
            faults += menu_faults(accessible, objects, switches, settle_seconds, walk_tree, pointer)
        return faults
    finally:
        app.send_signal(signal.SIGTERM)
        try:
            app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()


def failure_report(name, faults, app):
    """The lines that tell of a screen's faults, then the end of what its app wrote on standard error."""
    lines = ["FAIL %s" % name] + ["    " + fault for fault in faults]
    told = [(role, what, box) for _, role, what, _, _, box, _ in getattr(app, "walked", [])
            if role in NAMED or role == pyatspi.ROLE_HEADING]
    if told:
        lines.append("    the tree it judged, %d controls and headings:" % len(told))
        lines += ["    . %s %r at %s" % (pyatspi.Atspi.role_get_name(role), what, box)
                  for role, what, box in told[:TOLD_LINES]]
    written = stderr_of(app)
    if written:
        lines.append("    the app's standard error, last %d lines:" % len(written))
        lines += ["    | " + line for line in written]
    return lines


def main():
    if not os.environ.get("ORVANE_WALK_SESSION"):
        # Again inside a D-Bus session of its own, with folders of its own for what that session starts.
        private = tempfile.mkdtemp(prefix="orvane-a11y-session-")
        os.chmod(private, 0o700)
        env = dict(os.environ, ORVANE_WALK_SESSION="1", XDG_RUNTIME_DIR=private,
                   XDG_DATA_HOME=os.path.join(private, "data"), XDG_CACHE_HOME=os.path.join(private, "cache"),
                   XDG_CONFIG_HOME=os.path.join(private, "config"))
        try:
            return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                                   env=env)
        finally:
            shutil.rmtree(private, ignore_errors=True)
    # Stopped from outside (a test's time-out), it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--standin", required=True)
    parser.add_argument("--only", action="append", default=[], help="a launch switch to check alone")
    parser.add_argument("--settle", type=float, default=1.5)
    parser.add_argument("--together", type=int, default=4, help="screens started at once")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="orvane-a11y-")
    standin, standin_env = start_standin(options.standin, os.path.join(work, "standin"))
    displays = []
    passed = failed = 0
    try:
        chosen = [(index, idiom, switches) for index, (idiom, switches) in enumerate(SCREENS)
                  if not options.only or set(options.only) & set(switches or [""])]
        # A few screens start at once and are walked one after the other, so their launches overlap.
        for first in range(0, len(chosen), options.together):
            batch = []
            for index, idiom, switches in chosen[first:first + options.together]:
                # Each screen on a display of its own: on a shared one the windows lie over each other, and
                # the pointer's clicks and the keyboard's focus would go to whichever window came up last.
                server, display = start_display(SIZES[idiom])
                displays.append(server)
                env = dict(os.environ)
                env.update(standin_env)
                env["DISPLAY"] = display
                batch.append((idiom, switches, server, display, start_screen(options.app, env, idiom, switches,
                                                                    os.path.join(work, "profile-%d" % index))))
            for idiom, switches, server, display, app in batch:
                faults = finish_screen(app, switches, options.settle, pointer=Pointer(display))
                server.terminate()
                server.wait()
                name = "%s %s" % (idiom, " ".join(switches) or "(root)")
                if faults:
                    failed += 1
                    print("\n".join(failure_report(name, faults, app)))
                else:
                    passed += 1
                    print("ok   %s" % name)
                sys.stdout.flush()
    finally:
        standin.terminate()
        standin.wait()
        # A stand-in short of threads makes screens fail that are not at fault: what it said goes with them.
        written = stderr_of(standin) if failed else []
        if written:
            print("the stand-in's standard error, last %d lines:" % len(written))
            print("\n".join("    | " + line for line in written))
        for server in displays:
            if server.poll() is None:
                server.terminate()
                server.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
