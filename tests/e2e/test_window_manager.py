"""The windows under a real window manager (metacity, which honours the frame-button hints):
the actions each window offers, the position kept over runs, and close requests from outside."""

import struct
import unittest

from quorvel_session import Session, wait_until
from quorvel_steps import check_a_close_request_takes_the_way_of_cancel, open_editor_on_the_15th

RUNS = 3


def position_file(left, top):
    return struct.pack("<hh", left, top)


class WindowManagerTest(unittest.TestCase):
    def setUp(self):
        self.session = Session(window_manager=True)
        self.addCleanup(self.session.close)

    def open_main_window(self):
        self.session.start()
        return self.session.wait_window("Quorvel")

    def close(self, main):
        main.close_from_taskbar()
        self.assertEqual(self.session.wait_exit(), 0)

    def test_each_window_offers_the_actions_of_its_frame_buttons(self):
        main = self.open_main_window()
        actions = wait_until(main.allowed_actions, what="the main window's allowed actions")
        self.assertLessEqual({"CLOSE", "MINIMIZE", "MOVE"}, actions)
        self.assertFalse({"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "FULLSCREEN", "RESIZE"} & actions)

        editor = open_editor_on_the_15th(self.session, main)
        actions = wait_until(editor.allowed_actions, what="the editor's allowed actions")
        self.assertIn("MOVE", actions)
        self.assertFalse({"CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "FULLSCREEN", "RESIZE"} & actions)

    def test_a_close_request_from_a_taskbar_on_the_editor_takes_the_way_of_cancel(self):
        main = self.open_main_window()
        check_a_close_request_takes_the_way_of_cancel(self, self.session, main,
                                                      lambda editor: editor.close_from_taskbar())
        self.close(main)

    def test_the_position_is_kept_over_runs(self):
        # The first run opens at the default place and stores it; each later one opens there again.
        first = None
        for run in range(RUNS):
            main = self.open_main_window()
            first = first or main.position()
            self.assertEqual(main.position(), first, f"run {run + 1}")
            self.close(main)
            self.assertEqual(self.session.read("QRVL"), position_file(10, 50), f"run {run + 1}")

if __name__ == "__main__":
    unittest.main()
