"""Steps through the editor that more than one end-to-end suite takes."""

import os

from quorvel_session import wait_until

MAIN = (274, 312)
EDITOR = (703, 456)


def open_editor_on_the_15th(session, main):
    # The calendar shows this month from (15, 80) in cells 37 pixels apart, Sunday first.
    today = session.today()
    first_column = (today.replace(day=1).weekday() + 1) % 7
    row, column = divmod(first_column + 15 - 1, 7)
    top = main.content_top(MAIN[1])
    main.click(15 + 19 + 37 * column, top + 80 + 19 + 37 * row)
    return session.wait_window("Reminder")


def add_lunch_at_3_05_pm(editor):
    top = editor.content_top(EDITOR[1])
    editor.scroll_down(77, top + 50, 3)   # Hour: 3
    editor.scroll_down(180, top + 50, 6)  # Minute: 05
    editor.scroll_down(285, top + 50, 2)  # AM/PM: PM
    editor.click(180, top + 290)          # the message
    editor.type_text("Lunch")
    editor.click(56, top + 360)           # Add


def answer_question(session, main, key):
    """Answers the question box of "Do you wish to save first ?" (titled like the application)."""
    question = session.wait_window("Quorvel", other_than=main)
    question.type_keys(key)
    wait_until(lambda: not question.shown(), what=f'the question to close on "{key}"')


def check_a_close_request_takes_the_way_of_cancel(test, session, main, close):
    """`close(window)` asks the editor to close from outside: with a new reminder the editor asks
    first ("Yes" keeps it open, "No" closes it unsaved); without one it closes at once."""
    editor = open_editor_on_the_15th(session, main)
    add_lunch_at_3_05_pm(editor)

    close(editor)
    answer_question(session, main, "y")
    test.assertTrue(editor.shown())
    close(editor)
    answer_question(session, main, "n")
    wait_until(lambda: not editor.shown(), what='the editor to close on "No"')
    test.assertFalse(os.path.exists(session.file("QRVN")))

    editor = open_editor_on_the_15th(session, main)
    close(editor)
    wait_until(lambda: not editor.shown(), what="the editor without changes to close at once")
    test.assertEqual(session.windows("Quorvel"), [main])
    session.check_running()
