"""The road of a reminder as a user walks it: a click on a day, the editor, the file, the alert."""

import datetime
import os
import struct
import time
import unittest

from quorvel_session import Session, wait_until
from quorvel_steps import (EDITOR, add_lunch_at_3_05_pm, check_a_close_request_takes_the_way_of_cancel,
                           open_editor_on_the_15th)

ALERT = (387, 131)
ALERT_TITLE = "You wanted me to remind you"
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


def field(text):
    data = text.encode()
    return struct.pack("B", len(data)) + data


def record(time, date, use_date, message):
    return field(time) + field(date) + field(use_date) + field(message)


def time_text(moment):
    return f"{(moment.hour + 11) % 12 + 1}:{moment.minute:02d} {'AM' if moment.hour < 12 else 'PM'}"


def date_text(moment):
    return f"{moment.month}/{moment.day}/{moment.year % 100:02d}"


def utc_now():
    return datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)


def weekday_text(moment):
    return str(moment.isoweekday() % 7 + 1)  # 1 Sunday ... 7 Saturday


class FakeClock:
    """The wall clock of the executable, in UTC, set as a user or a time service sets it:
    libfaketime reads its offset from a file again each second. Qt's timers and the boot clock
    keep the real time that passes."""

    def __init__(self, session):
        self.path = os.path.join(session.home, "clock-offset")
        self.set(utc_now())

    def set(self, moment):
        with open(self.path, "w") as f:
            f.write(f"{round((moment - utc_now()).total_seconds()):+d}\n")

    def env(self):
        asan = os.environ.get("ASAN_OPTIONS", "")  # the sanitizer runtime would refuse a preload before it
        return dict(LD_PRELOAD=FAKETIME, FAKETIME_TIMESTAMP_FILE=self.path, FAKETIME_CACHE_DURATION="1",
                    FAKETIME_DONT_FAKE_MONOTONIC="1", ASAN_OPTIONS=f"{asan}:verify_asan_link_order=0", TZ="UTC")


class RemindersTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)

    def test_a_click_on_a_day_opens_the_editor_there_and_save_writes_the_reminder(self):
        self.session.start()
        main = self.session.wait_window("Quorvel")
        today = self.session.today()
        editor = open_editor_on_the_15th(self.session, main)
        add_lunch_at_3_05_pm(editor)
        editor.click(648, editor.content_top(EDITOR[1]) + 426)  # Save

        wait_until(lambda: not editor.shown(), what="the editor to close on Save")
        expected = record("3:05 PM", f"{today.month}/15/{today.year % 100:02d}", "True", "Lunch")
        self.assertEqual(self.session.read("QRVN"), expected)
        self.assertTrue(main.shown())

    def test_a_close_request_from_outside_asks_before_losing_a_new_reminder(self):
        self.session.start()
        main = self.session.wait_window("Quorvel")
        check_a_close_request_takes_the_way_of_cancel(self, self.session, main,
                                                      lambda editor: editor.close_as_window_manager())

    def test_a_clock_step_forward_over_a_reminder_shows_its_alert(self):
        clock = FakeClock(self.session)
        due = utc_now() + datetime.timedelta(minutes=3)
        self.session.write("QRVN", record(time_text(due), date_text(due), "True", "Stretch"))
        self.session.start(**clock.env())
        self.session.wait_window("Quorvel")
        time.sleep(1.5)  # the watch has looked at the time before the step
        self.assertEqual(self.session.windows(ALERT_TITLE), [])

        clock.set(utc_now() + datetime.timedelta(minutes=10))  # the reminder's minute is never shown
        self.session.wait_window(ALERT_TITLE)
        self.session.check_running()

    def start_with_a_weekly_reminder_fired(self):
        """Starts Quorvel with a weekly reminder at the minute after next, the clock set a few
        seconds before it, and waits for its alert. Gives the clock and the reminder's minute."""
        clock = FakeClock(self.session)
        due = (utc_now() + datetime.timedelta(minutes=2)).replace(second=0, microsecond=0)
        self.session.write("QRVN", record(time_text(due), weekday_text(due), "False", "Weekly"))
        clock.set(due - datetime.timedelta(seconds=4))
        self.session.start(**clock.env())
        self.session.wait_window(ALERT_TITLE)
        return clock, due

    def test_a_weekly_reminder_fires_once_on_its_day_when_the_clock_is_set_back_a_week_and_right_again(self):
        clock, due = self.start_with_a_weekly_reminder_fired()
        clock.set(due - datetime.timedelta(days=8))
        time.sleep(2.5)  # the watch has looked at the earlier week
        clock.set(due + datetime.timedelta(seconds=20))
        time.sleep(3.5)
        self.assertEqual(len(self.session.windows(ALERT_TITLE)), 1)
        self.session.check_running()

    def test_a_weekly_reminder_fires_once_more_when_the_clock_is_set_back_a_week_before_its_minute(self):
        clock, due = self.start_with_a_weekly_reminder_fired()
        clock.set(due - datetime.timedelta(days=7, seconds=3))
        time.sleep(3 + 60 + 2)  # the whole of the week before's minute, and a moment more
        self.assertEqual(len(self.session.windows(ALERT_TITLE)), 2)
        self.session.check_running()

    def test_a_clock_set_right_from_the_year_2000_replays_no_reminder(self):
        clock = FakeClock(self.session)
        due = (utc_now() + datetime.timedelta(minutes=2)).replace(second=0, microsecond=0)
        day_before = due - datetime.timedelta(days=1)
        self.session.write("QRVN", record("9:00 AM", "6/1/05", "True", "2005")
                           + record("9:00 AM", "3/15/26", "True", "March 2026")
                           + record("9:00 AM", date_text(day_before), "True", "The day before")
                           + record("9:00 AM", weekday_text(day_before), "False", "Weekly")
                           + record(time_text(due), date_text(due), "True", "After the step"))
        clock.set(datetime.datetime(2000, 1, 1))
        self.session.start(**clock.env())
        self.session.wait_window("Quorvel")
        time.sleep(1.5)  # the watch has looked at the time before the step

        clock.set(due - datetime.timedelta(seconds=4))
        self.session.wait_window(ALERT_TITLE)  # the reminder of the minute after the step
        time.sleep(2)
        self.assertEqual(len(self.session.windows(ALERT_TITLE)), 1)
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
