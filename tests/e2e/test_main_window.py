"""The main window as a user meets it: where it opens, paging, and closing by its close box."""

import struct
import unittest

from quorvel_session import Session, wait_until

CONTENT = (274, 312)
# Between the two paging buttons, over the month and year labels.
LABELS = (45, 0, 184, 44)
BACK, FORWARD, RESET = (23, 27), (250, 27), (237, 296)


def position_file(left, top):
    return struct.pack("<hh", left, top)


class MainWindowTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)

    def open_main_window(self):
        self.session.start()
        window = self.session.wait_window("Quorvel")
        width, height = window.geometry()[2:]
        self.assertEqual(width, CONTENT[0])
        self.assertGreaterEqual(height, CONTENT[1])
        return window

    def close(self, window):
        window.close_as_window_manager()
        self.assertEqual(self.session.wait_exit(), 0)

    def labels(self, window):
        left, top, width, height = LABELS
        return window.pixels(left, window.content_top(CONTENT[1]) + top, width, height)

    def press(self, window, button):
        window.click(button[0], window.content_top(CONTENT[1]) + button[1])

    def wait_labels(self, window, test, what):
        return wait_until(lambda: (lambda p: p if test(p) else None)(self.labels(window)), what=what)

    def settled_labels(self, window, test=lambda pixels: True):
        """The labels once painted: two looks agree, show more than one colour and pass `test`."""
        previous = []

        def settled(pixels):
            stable = (previous[-1:] == [pixels] and test(pixels)
                      and len(set(pixels[i:i + 4] for i in range(0, len(pixels), 4))) > 1)
            previous.append(pixels)
            return stable

        return self.wait_labels(window, settled, "the labels to be painted")

    def test_first_start_opens_at_the_default_place_and_closing_stores_it(self):
        window = self.open_main_window()
        self.assertEqual(window.position(), (10, 50))
        self.close(window)
        self.assertEqual(self.session.read("QRVL"), position_file(10, 50))

    def test_the_next_start_opens_where_the_window_was_closed(self):
        window = self.open_main_window()
        window.move(320, 140)
        self.close(window)
        self.assertEqual(self.session.read("QRVL"), position_file(320, 140))

        window = self.open_main_window()
        self.assertEqual(window.position(), (320, 140))

    def test_a_stored_position_left_of_the_screen_keeps_its_sign(self):
        self.session.write("QRVL", position_file(-20, 200))
        window = self.open_main_window()
        self.assertEqual(window.position(), (-20, 200))
        self.close(window)
        self.assertEqual(self.session.read("QRVL"), position_file(-20, 200))

    def test_ctrl_q_quits_and_stores_the_position(self):
        window = self.open_main_window()
        window.move(200, 100)
        window.type_keys("ctrl+q")
        self.assertEqual(self.session.wait_exit(), 0)
        self.assertEqual(self.session.read("QRVL"), position_file(200, 100))

    def test_paging_changes_the_labels_and_reset_brings_back_the_start_month(self):
        window = self.open_main_window()
        start = self.settled_labels(window)

        self.press(window, BACK)
        before = self.wait_labels(window, lambda p: p != start, 'the labels to change on "<<"')
        self.press(window, FORWARD)
        self.wait_labels(window, lambda p: p == start, 'the start month back after "<<" and " >>"')
        self.press(window, FORWARD)
        self.wait_labels(window, lambda p: p not in (start, before), 'the next month on " >>"')

        self.press(window, BACK)
        self.press(window, BACK)
        self.wait_labels(window, lambda p: p == before, 'the previous month after two "<<"')
        self.press(window, RESET)
        self.wait_labels(window, lambda p: p == start, 'the start month back on "Reset"')
        self.close(window)

    def test_reset_under_a_six_row_month_brings_back_the_current_month(self):
        # January 2027 has six rows: the calendar reaches down over "Reset".
        window = self.open_main_window()
        start = self.settled_labels(window)
        today = self.session.today()
        steps = (2027 * 12) - (today.year * 12 + today.month - 1)
        for _ in range(abs(steps)):
            self.press(window, FORWARD if steps > 0 else BACK)
        if steps:
            self.settled_labels(window, lambda p: p != start)
        self.press(window, RESET)
        self.wait_labels(window, lambda p: p == start, 'the current month back on "Reset" in January 2027')
        self.close(window)


if __name__ == "__main__":
    unittest.main()
