"""A private X server with the real Quorvel executable in it, and the hands and eyes to use it.

Each Session starts its own Xvfb (the server picks a free display itself, so sessions may run in
parallel), optionally with metacity managing its windows, and its own preferences folder, and
kills whatever it started when it ends.
"""

import ctypes
import datetime
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

EXECUTABLE = os.environ.get("QUORVEL_EXECUTABLE", "build/quorvel")
SCREEN = (1024, 768)
WAIT = 10.0  # seconds: the longest any window or file may take to appear


def _die_with_parent():
    # Children must not outlive a test that is killed by its timeout.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def wait_until(predicate, timeout=WAIT, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.02)


class Window:
    """A top-level X window of the application: its client area, without a window manager's frame."""

    def __init__(self, session, xwindow):
        self.session = session
        self.x = xwindow

    def __eq__(self, other):
        return isinstance(other, Window) and self.x.id == other.x.id

    def geometry(self):
        g = self.x.get_geometry()
        return g.x, g.y, g.width, g.height

    def position(self):
        """Where the client area stands on the screen (inside the frame, when there is one)."""
        at = self.session.root.translate_coords(self.x, 0, 0)
        return at.x, at.y

    def pixels(self, left, top, width, height):
        """The window's own pixels in a rectangle of its coordinates."""
        return self.x.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def content_top(self, content_height):
        # An in-window menubar sits above the content; the content fills the window's bottom.
        return self.geometry()[3] - content_height

    def click(self, left, top):
        """Clicks the point (left, top) of the window, then takes the pointer off every control."""
        x, y = self.position()
        self.session.xdotool("mousemove", "--sync", str(x + left), str(y + top), "click", "1")
        self.session.park_pointer()

    def type_keys(self, *keys):
        """Gives the window the keyboard focus, as a window manager would, and presses the keys."""
        self.session.xdotool("windowfocus", "--sync", str(self.x.id))
        self.session.xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self.session.xdotool("windowfocus", "--sync", str(self.x.id))
        self.session.xdotool("type", "--delay", "5", text)

    def scroll_down(self, left, top, steps):
        """Turns the mouse wheel over a point of the window, one step per row of a pop-up menu."""
        x, y = self.position()
        self.session.xdotool("mousemove", "--sync", str(x + left), str(y + top),
                             "click", "--repeat", str(steps), "--delay", "20", "5")
        self.session.park_pointer()

    def shown(self):
        try:
            return self.x.get_attributes().map_state == X.IsViewable
        except Exception:  # destroyed
            return False

    def move(self, left, top):
        self.session.xdotool("windowmove", "--sync", str(self.x.id), str(left), str(top))
        wait_until(lambda: self.position() == (left, top), what="the window to move")

    def close_as_window_manager(self):
        """Asks the window to close as a window manager's close box does: WM_DELETE_WINDOW."""
        d = self.session.display
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=self.x, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.x.send_event(message, event_mask=X.NoEventMask)
        d.flush()

    def close_from_taskbar(self):
        """Asks the window manager to close the window, as a taskbar or a pager does: _NET_CLOSE_WINDOW."""
        d = self.session.display
        message = xevent.ClientMessage(window=self.x, client_type=d.intern_atom("_NET_CLOSE_WINDOW"),
                                       data=(32, [self.session.server_time(), 2, 0, 0, 0]))
        self.session.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        d.flush()

    def allowed_actions(self):
        """The actions that the window manager offers on the window: "CLOSE", "MINIMIZE", ..."""
        d = self.session.display
        prop = self.x.get_full_property(d.intern_atom("_NET_WM_ALLOWED_ACTIONS"), Xatom.ATOM)
        names = (d.get_atom_name(atom) for atom in (prop.value if prop else []))
        return {name.removeprefix("_NET_WM_ACTION_") for name in names}


class Session:
    def __init__(self, window_manager=False):
        self.home = tempfile.mkdtemp(prefix="quorvel-e2e-")
        self.config = os.path.join(self.home, ".config")
        os.makedirs(self.config)
        self.xvfb = None
        self.wm = None
        self.app = None
        self.display = None
        self._clock = None
        self._started_on = self._today = None
        self._start_xvfb()
        if window_manager:
            self._start_metacity()

    # --- the X server ---------------------------------------------------------------------------

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                os.close(read_end)
                raise AssertionError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                os.close(read_end)
                raise AssertionError("Xvfb ended at start")
            number += chunk
        os.close(read_end)
        self.display_name = ":" + number.decode().strip()
        self.display = xdisplay.Display(self.display_name)
        self.root = self.display.screen().root

    def _start_metacity(self):
        env = self.env()
        env.update(GSETTINGS_BACKEND="memory")  # nothing of it in the preferences folder
        self.wm = subprocess.Popen(["metacity"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_die_with_parent)
        check = self.display.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait_until(lambda: self.root.get_full_property(check, X.AnyPropertyType), what="metacity to manage the screen")

    def server_time(self):
        """The X server's time now, as a window manager wants it with a request."""
        if self._clock is None:
            self._clock = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                                  event_mask=X.PropertyChangeMask)
        self._clock.change_property(self.display.intern_atom("QUORVEL_E2E_TIME"), Xatom.STRING, 8, b"")
        self.display.flush()
        while True:
            event = self.display.next_event()
            if event.type == X.PropertyNotify and event.window == self._clock:
                return event.time

    def env(self):
        env = dict(os.environ)
        env.update(DISPLAY=self.display_name, QT_QPA_PLATFORM="xcb", HOME=self.home,
                   XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.home, LANG="C", LC_ALL="C")
        return env

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), check=True, timeout=WAIT,
                       stdout=subprocess.DEVNULL)

    def park_pointer(self):
        # A hovered control looks different; keep the pointer where no window stands.
        self.xdotool("mousemove", "--sync", str(SCREEN[0] - 1), str(SCREEN[1] - 1))

    # --- the application ------------------------------------------------------------------------

    def start(self, **env):
        """Starts Quorvel, with `env` added to its environment."""
        assert self.app is None or self.app.poll() is not None, "the application already runs"
        self._started_on = datetime.date.today()
        self._today = None
        with open(os.path.join(self.home, "quorvel.log"), "ab") as log:
            self.app = subprocess.Popen([EXECUTABLE], env=self.env() | env, stdout=log, stderr=log,
                                        preexec_fn=_die_with_parent)
        return self.app

    def today(self):
        """The date that Quorvel took as today when it started. Ask first once its main window
        shows: if the date has changed since the start, Quorvel may have taken either date, and
        the test is skipped rather than failed on the wrong month."""
        if self._today is None:
            if datetime.date.today() != self._started_on:
                raise unittest.SkipTest("the date changed while Quorvel started")
            self._today = self._started_on
        return self._today

    def wait_exit(self, timeout=WAIT):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the application did not end") from None

    def _top_levels(self):
        if self.wm is None:
            return self.root.query_tree().children
        # Under a window manager each client stands in a frame of its own.
        clients = self.root.get_full_property(self.display.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return [self.display.create_resource_object("window", w) for w in (clients.value if clients else [])]

    def windows(self, title):
        """The shown top-level windows titled exactly `title`."""
        found = []
        for child in self._top_levels():
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                name = child.get_full_text_property(self.display.intern_atom("_NET_WM_NAME"))
                if name is None:
                    name = child.get_wm_name()
            except Exception:  # the window went away while we looked
                continue
            if name == title:
                found.append(Window(self, child))
        return found

    def wait_window(self, title, timeout=WAIT, other_than=None):
        """The first shown window titled `title` that is not `other_than`."""
        self.check_running()
        found = wait_until(lambda: [w for w in self.windows(title) if w != other_than], timeout,
                           f'a window titled "{title}"')
        return found[0]

    def check_running(self):
        if self.app is not None and self.app.poll() is not None:
            raise AssertionError(f"the application ended with code {self.app.returncode}")

    # --- the preferences folder -----------------------------------------------------------------

    def file(self, name):
        return os.path.join(self.config, name)

    def read(self, name):
        with open(self.file(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.file(name), "wb") as f:
            f.write(data)

    # --- the end --------------------------------------------------------------------------------

    def close(self):
        if self.app is not None and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        if self.wm is not None and self.wm.poll() is None:
            self.wm.kill()
            self.wm.wait()
        if self.display is not None:
            self.display.close()
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.kill()
            self.xvfb.wait()
        output = ""
        log = os.path.join(self.home, "quorvel.log")
        if os.path.exists(log):
            with open(log, "rb") as f:
                output = f.read().decode(errors="replace")
            sys.stderr.write(output)  # CTest shows it only when the test fails
        shutil.rmtree(self.home, ignore_errors=True)
        # In the sanitizer build a report fails the test even when the application went on.
        for report in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            if report in output:
                raise AssertionError(f"the application's output holds a sanitizer report ({report})")

