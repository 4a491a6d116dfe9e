"""The road of a reminder as a user walks it: a click on a day, the editor, the file, the alert."""

import datetime
import os
import struct
import unittest

from quorvel_session import Session, wait_until

MAIN = (274, 312)
EDITOR = (703, 456)
ALERT = (387, 131)
ALERT_TITLE = "You wanted me to remind you"


def field(text):
    data = text.encode()
    return struct.pack("B", len(data)) + data


def record(time, date, use_date, message):
    return field(time) + field(date) + field(use_date) + field(message)


def time_text(moment):
    return f"{(moment.hour + 11) % 12 + 1}:{moment.minute:02d} {'AM' if moment.hour < 12 else 'PM'}"


def date_text(moment):
    return f"{moment.month}/{moment.day}/{moment.year % 100:02d}"


class RemindersTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)

    def open_editor_on_the_15th(self, main):
        # The calendar shows this month from (15, 80) in cells 37 pixels apart, Sunday first.
        today = datetime.date.today()
        first_column = (today.replace(day=1).weekday() + 1) % 7
        row, column = divmod(first_column + 15 - 1, 7)
        top = main.content_top(MAIN[1])
        main.click(15 + 19 + 37 * column, top + 80 + 19 + 37 * row)
        return self.session.wait_window("Reminder")

    def add_lunch_at_3_05_pm(self, editor):
        top = editor.content_top(EDITOR[1])
        editor.scroll_down(77, top + 50, 3)   # Hour: 3
        editor.scroll_down(180, top + 50, 6)  # Minute: 05
        editor.scroll_down(285, top + 50, 2)  # AM/PM: PM
        editor.click(180, top + 290)          # the message
        editor.type_text("Lunch")
        editor.click(56, top + 360)           # Add

    def test_a_click_on_a_day_opens_the_editor_there_and_save_writes_the_reminder(self):
        today = datetime.date.today()
        self.session.start()
        main = self.session.wait_window("Quorvel")
        editor = self.open_editor_on_the_15th(main)
        self.add_lunch_at_3_05_pm(editor)
        editor.click(648, editor.content_top(EDITOR[1]) + 426)  # Save

        wait_until(lambda: not editor.shown(), what="the editor to close on Save")
        expected = record("3:05 PM", f"{today.month}/15/{today.year % 100:02d}", "True", "Lunch")
        self.assertEqual(self.session.read("QRVN"), expected)
        self.assertTrue(main.shown())

    def answer_question(self, main, key):
        """Answers the question box that "Do you wish to save first ?" opens (titled like the application)."""
        question = self.session.wait_window("Quorvel", other_than=main)
        question.type_keys(key)
        wait_until(lambda: not question.shown(), what=f'the question to close on "{key}"')

    def test_a_close_request_from_outside_asks_before_losing_a_new_reminder(self):
        self.session.start()
        main = self.session.wait_window("Quorvel")
        editor = self.open_editor_on_the_15th(main)
        self.add_lunch_at_3_05_pm(editor)

        editor.close_as_window_manager()
        self.answer_question(main, "y")
        self.assertTrue(editor.shown())
        editor.close_as_window_manager()
        self.answer_question(main, "n")
        wait_until(lambda: not editor.shown(), what='the editor to close on "No"')
        self.assertFalse(os.path.exists(self.session.file("QRVN")))

        editor = self.open_editor_on_the_15th(main)
        editor.close_as_window_manager()
        wait_until(lambda: not editor.shown(), what="the editor without changes to close at once")
        self.assertEqual(self.session.windows("Quorvel"), [main])
        self.session.check_running()

    def test_a_reminder_due_now_opens_the_alert_and_ok_closes_it(self):
        # One reminder for this minute and one for the next: whichever minute the start falls in,
        # an alert comes at once.
        now = datetime.datetime.now()
        soon = now + datetime.timedelta(minutes=1)
        self.session.write("QRVN", record(time_text(now), date_text(now), "True", "Stand up")
                           + record(time_text(soon), date_text(soon), "True", "Stand up"))
        self.session.start()
        main = self.session.wait_window("Quorvel")

        alert = self.session.wait_window(ALERT_TITLE)
        self.assertEqual(alert.geometry()[2], ALERT[0])
        top = alert.content_top(ALERT[1])
        alert.click(305 + 34, top + 97 + 10)  # Ok
        wait_until(lambda: not alert.shown(), what='the alert to close on "Ok"')
        self.assertTrue(main.shown())
        self.session.check_running()


if __name__ == "__main__":
    unittest.main()
