"""Files that cannot be read or written, as a user meets them: the message comes, and the application goes on."""

import datetime
import os
import unittest

from quorvel_session import Session, wait_until
from test_reminders import ALERT_TITLE, date_text, record, time_text

MAIN_WIDTH = 274


class FileFailuresTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)

    def quorvel_windows(self, main):
        """The shown windows that bear the application's name: the main window, or message boxes."""
        self.session.check_running()
        return [w for w in self.session.windows("Quorvel") if (w.geometry()[2] == MAIN_WIDTH) == main]

    def message(self):
        return wait_until(lambda: self.quorvel_windows(main=False), what="a message")[0]

    def dismiss(self, box):
        box.type_keys("Return")
        wait_until(lambda: not box.shown(), what="the message to close")

    def main_window(self):
        return wait_until(lambda: self.quorvel_windows(main=True), what="the main window")[0]

    def test_a_folder_named_QRVL_gives_a_message_then_the_reminders_work_and_closing_ends_with_1(self):
        os.mkdir(self.session.file("QRVL"))
        # One reminder for this minute and one for the next: whichever minute the start falls in, one is due.
        now = datetime.datetime.now()
        soon = now + datetime.timedelta(minutes=1)
        self.session.write("QRVN", record(time_text(now), date_text(now), "True", "Stand up")
                           + record(time_text(soon), date_text(soon), "True", "Stand up"))
        self.session.start()

        box = self.message()
        self.assertEqual(self.quorvel_windows(main=True), [])
        self.assertEqual(self.session.windows(ALERT_TITLE), [])
        self.dismiss(box)
        main = self.main_window()
        self.assertEqual(main.position(), (10, 50))
        self.session.wait_window(ALERT_TITLE)

        # The position cannot be stored over a folder: the message, then exit code 1.
        main.close_as_window_manager()
        self.dismiss(self.message())
        self.assertEqual(self.session.wait_exit(), 1)
        self.assertTrue(os.path.isdir(self.session.file("QRVL")))

    def test_a_fifo_named_QRVN_gives_a_message_and_the_main_window_opens(self):
        os.mkfifo(self.session.file("QRVN"))
        self.session.start()
        box = self.message()
        self.assertEqual(self.quorvel_windows(main=True), [])
        self.dismiss(box)
        main = self.main_window()
        main.close_as_window_manager()
        self.assertEqual(self.session.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
