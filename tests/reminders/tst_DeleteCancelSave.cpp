/*
 * Tests the editor's Delete, Cancel and Save buttons and close requests from outside, over three
 * stored reminders that init writes. OptionsWinProbe checks that the parallel arrays stay in step
 * and that Flagged marks unsaved changes. Cancel, or any outside close, asks "Do you wish to save
 * first ?" only when Flagged is set. A "Yes" keeps the editor open with focus on Save, and a "No"
 * closes it without writing. A save that fails, or an editor that could not read the file, leaves
 * the stored file as it was.
 */
#include "EditorFixture.h"

#include "app/Tovrin.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <optional>

using namespace fixture;

namespace {
// One dated, one weekly and one dated record; weekday "4" shows as Wednesday.
const QByteArray Breakfast = record("7:00 AM", "3/16/26", "True", "Breakfast");
const QByteArray Swim = record("6:30 PM", "4", "False", "Swim");
const QByteArray Dentist = record("11:15 AM", "4/2/26", "True", "Dentist");

// Adds a weekly reminder through the inputs and "Add".
void addWeekly(OptionsWin *editor, const QString &message)
{
    // Hour row 8, minute row 1 (minute 0), AM and weekday row 3 make an 8:00 AM reminder every
    // Wednesday.
    editor->HourOption()->setCurrentIndex(8);
    editor->MinuteOption()->setCurrentIndex(1);
    editor->AMPMOption()->setCurrentIndex(1);
    editor->OccurButton()->setChecked(true);
    editor->OccurOption()->setCurrentIndex(3);
    editor->MessTxt()->setPlainText(message);
    QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
}
}

class DeleteCancelSaveTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

    // The raw bytes of the reminders file, as Save would have left them.
    QByteArray storedFile() const { return session->prefs.read(QStringLiteral("QRVN")); }

private Q_SLOTS:
    void init()
    {
        session.emplace(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        // Every test starts from these three stored records.
        session->prefs.write(QStringLiteral("QRVN"), Breakfast + Swim + Dentist);
    }

    void cleanup()
    {
        session.reset();
    }

    void deletingTheFirstOfThreeThenSaving()
    {
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        // Clicking a row selects it and enables Delete.
        clickRow(editor, 0);
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);

        QCOMPARE(rows(editor), QStringList({"6:30 PM Wednesday Swim", "11:15 AM 4/2/26 Dentist"}));
        // Element 0 stays as the empty first element; the deleted row's element (index 1) is
        // removed from every array.
        QCOMPARE(probe.Tm(), std::vector<QByteArray>({"", "6:30 PM", "11:15 AM"}));
        QCOMPARE(probe.OnThe(), std::vector<QByteArray>({"", "4", "4/2/26"}));
        QCOMPARE(probe.DValue(), std::vector<bool>({false, false, true}));
        QCOMPARE(probe.myMsg(), std::vector<QByteArray>({"", "Swim", "Dentist"}));
        // Delete turns itself off after a deletion and Flagged records the change.
        QVERIFY(!editor->DeleteButton()->isEnabled());
        QVERIFY(probe.Flagged());

        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        // Save writes the remaining records in row order and closes the editor.
        QCOMPARE(storedFile(), Swim + Dentist);
        QVERIFY(editor->isClosed());
        QVERIFY(session->messages.all().isEmpty());
    }

    void deletingTheLastRow()
    {
        OptionsWin *editor = openEditor();
        clickRow(editor, 2);
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);
        QVERIFY(OptionsWinProbe{editor}.inStep());
        QCOMPARE(rows(editor), QStringList({"7:00 AM 3/16/26 Breakfast", "6:30 PM Wednesday Swim"}));

        // Disabled after the deletion even though a row may still look selected.
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);
        // Deleting the last row leaves the two rows above it untouched.
        QCOMPARE(editor->ReminderList()->count(), 2);
    }

    void deletingTheOnlyRowThenSavingLeavesAnEmptyFile()
    {
        session->prefs.write(QStringLiteral("QRVN"), Swim);
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        clickRow(editor, 0);
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);
        // Only element 0 is left, so the arrays are still one longer than the empty list.
        QCOMPARE(probe.Tm().size(), std::size_t(1));
        QVERIFY(probe.inStep());

        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        // Saving no reminders keeps a regular, empty file in place rather than removing it.
        QVERIFY(QFileInfo(session->prefs.file(QStringLiteral("QRVN"))).isFile());
        QCOMPARE(storedFile(), QByteArray());
    }

    void deleteWithoutASelectionDoesNothing()
    {
        OptionsWin *editor = openEditor();
        editor->DeleteButton()->setEnabled(true); // as after a click on a row whose selection was then cleared
        editor->ReminderList()->clearSelection();
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);
        QCOMPARE(editor->ReminderList()->count(), 3);
        // With no selection, Delete changes nothing, so the later Cancel has nothing to ask about.
        QVERIFY(!OptionsWinProbe{editor}.Flagged());

        QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
        QVERIFY(session->messages.asked.isEmpty());
        QVERIFY(editor->isClosed());
    }

    void cancelAfterADeletionAnsweredNo()
    {
        OptionsWin *editor = openEditor();
        clickRow(editor, 1);
        QTest::mouseClick(editor->DeleteButton(), Qt::LeftButton);
        // The answer is set before Cancel is pressed, because the question comes up during the
        // click.
        session->messages.answer = MessageBox::Answer::No;
        QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);

        QCOMPARE(session->messages.asked, QStringList{"Do you wish to save first ?"});
        QVERIFY(editor->isClosed());
        QCOMPARE(storedFile(), Breakfast + Swim + Dentist);
        closeAllWindows();
        // Once the editor is closed, shared::OptionsWin gives an editor that shows the three
        // stored rows again: the deletion was dropped.
        QCOMPARE(rows(shared::OptionsWin()).size(), 3);
    }

    void cancelAfterAnAddAnsweredYesKeepsTheEditor()
    {
        OptionsWin *editor = openEditor();
        addWeekly(editor, QStringLiteral("Stretch"));
        // "Yes" means "save first", yet Cancel writes nothing itself: the editor stays open with
        // focus on Save.
        session->messages.answer = MessageBox::Answer::Yes;

        QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
        QVERIFY(!editor->isClosed());
        QCOMPARE(editor->focusWidget(), editor->SaveButton());
        QVERIFY(OptionsWinProbe{editor}.Flagged());
        QCOMPARE(storedFile(), Breakfast + Swim + Dentist);

        // Flagged is still set, so the second Cancel asks again; "Yes" is still the answer, and
        // the same editor keeps its four rows.
        QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
        QCOMPARE(session->messages.asked, QStringList({"Do you wish to save first ?", "Do you wish to save first ?"}));
        QCOMPARE(shared::OptionsWin(), editor);
        QCOMPARE(editor->ReminderList()->count(), 4);
    }

    // A window manager's close button, a taskbar or the session ending: the editor's window
    // gets a close event that neither "Save" nor "Cancel" sent.
    void closeRequestFromOutsideTakesTheWayOfCancel_data()
    {
        QTest::addColumn<bool>("byWindowSystem");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<MessageBox::Answer>("answer");
        QTest::addColumn<bool>("closes");
        // byWindowSystem closes through the QWindow, as a window manager would; otherwise
        // QWidget::close stands for a session ending.
        QTest::newRow("window manager, no changes") << true << false << MessageBox::Answer::Yes << true;
        QTest::newRow("window manager, changes, yes") << true << true << MessageBox::Answer::Yes << false;
        QTest::newRow("window manager, changes, no") << true << true << MessageBox::Answer::No << true;
        QTest::newRow("session end, changes, yes") << false << true << MessageBox::Answer::Yes << false;
        QTest::newRow("session end, changes, no") << false << true << MessageBox::Answer::No << true;
    }

    void closeRequestFromOutsideTakesTheWayOfCancel()
    {
        QFETCH(bool, byWindowSystem);
        QFETCH(bool, changed);
        QFETCH(MessageBox::Answer, answer);
        QFETCH(bool, closes);
        OptionsWin *editor = openEditor();
        if (changed)
            addWeekly(editor, QStringLiteral("Stretch"));
        session->messages.answer = answer;

        if (byWindowSystem)
            editor->windowHandle()->close();
        else
            editor->close();

        QCOMPARE(session->messages.asked,
                 changed ? QStringList{"Do you wish to save first ?"} : QStringList());
        QCOMPARE(editor->isClosed(), closes);
        QCOMPARE(editor->isVisible(), !closes);
        // No row writes the file, not even those answered "Yes".
        QCOMPARE(storedFile(), Breakfast + Swim + Dentist);
        if (!closes) {
            QCOMPARE(editor->focusWidget(), editor->SaveButton());
            QVERIFY(OptionsWinProbe{editor}.Flagged());
            QCOMPARE(editor->ReminderList()->count(), 4);
        }
    }

    void saveWithoutChangesRewritesTheFile()
    {
        OptionsWin *editor = openEditor();
        // The file is changed after the editor has read it; Save writes the editor's three records
        // over it even with nothing changed.
        session->prefs.write(QStringLiteral("QRVN"), Swim);
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        QCOMPARE(storedFile(), Breakfast + Swim + Dentist);
        QVERIFY(editor->isClosed());
        QVERIFY(session->messages.all().isEmpty());
    }

    void failedSaveKeepsTheFileAndTheEditor_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("preferences folder read-only") << true;
        QTest::newRow("disk full") << false;
    }

    void failedSaveKeepsTheFileAndTheEditor()
    {
        QFETCH(bool, readOnlyFolder);
        // The read-only folder case has no effect when permissions do not bind this user, so that
        // row is skipped.
        if (readOnlyFolder && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        addWeekly(editor, QStringLiteral("Stretch"));
        const QStringList rowsBefore = rows(editor);
        {
            std::optional<FolderPermissions> readOnly;
            std::optional<FileSizeLimit> diskFull;
            if (readOnlyFolder)
                readOnly.emplace(session->prefs.folder(), QFile::ReadOwner | QFile::ExeOwner);
            else
                diskFull.emplace(20);
            QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        }

        QCOMPARE(session->messages.shown.size(), 1);
        const QString message = session->messages.shown.first();
        const QString head = QStringLiteral("The reminders file \"%1\" could not be written: ")
                                 .arg(session->prefs.file(QStringLiteral("QRVN")));
        const QString tail = QStringLiteral(".\nThe reminders stored before were kept; your changes are still here.");
        // Between the fixed head and tail the message must also carry a non-empty reason.
        QVERIFY2(message.startsWith(head) && message.endsWith(tail) && message.size() > head.size() + tail.size(),
                 qPrintable(message));

        QVERIFY(!editor->isClosed());
        QCOMPARE(shared::OptionsWin(), editor);
        QVERIFY(probe.Flagged());
        QCOMPARE(rows(editor), rowsBefore);
        // After the failure the editor keeps its rows and Flagged, and the file still holds the
        // three records.
        QCOMPARE(storedFile(), Breakfast + Swim + Dentist);
    }

    // An editor that could not read the stored reminders as it opened shows none of them: saving
    // would replace them with what it holds, so it never writes.
    void unreadRemindersAreNeverSavedOver_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("write-only file") << false;
        QTest::newRow("FIFO") << true;
    }

    void unreadRemindersAreNeverSavedOver()
    {
        QFETCH(bool, fifo);
        if (!fifo && !filePermissionsBind())
            QSKIP("file permissions do not bind this user");
        const QString path = session->prefs.file(QStringLiteral("QRVN"));
        if (fifo) {
            // A named pipe at the file's path cannot be read as a regular file.
            QVERIFY(QFile::remove(path));
            makeUnreadable(path, Unreadable::Fifo);
        } else {
            // The file stays in place but can only be written, so reading it fails with permission
            // denied.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        const QString unread = QStringLiteral("The reminders file \"%1\" could not be read: %2.")
                                   .arg(path, fifo ? QStringLiteral("it is a named pipe (FIFO), not a regular file")
                                                   : QStringLiteral("Permission denied"));
        // The text Save shows each time it refuses to write.
        const QString notSaved = unread + QStringLiteral("\nThis window opened without them, so nothing was saved: "
                                                         "the stored reminders were kept.");

        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        QCOMPARE(session->messages.shown,
                 QStringList{unread + QStringLiteral("\nThis window shows none of the stored reminders and will not "
                                                     "save over them: they are kept as they are.")});
        // An editor that failed to read the file shows no rows.
        QCOMPARE(editor->ReminderList()->count(), 0);

        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        QCOMPARE(session->messages.shown.size(), 2);
        QCOMPARE(session->messages.shown.last(), notSaved);
        // A refused save keeps the editor open, and with no changes Flagged stays unset.
        QVERIFY(!editor->isClosed());
        QVERIFY(!probe.Flagged());

        // Even with a new reminder added, Save still refuses and keeps it in the list.
        addWeekly(editor, QStringLiteral("Stretch"));
        const QStringList typed = rows(editor);
        QCOMPARE(typed.size(), 1);
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        QCOMPARE(session->messages.shown.size(), 3);
        QCOMPARE(session->messages.shown.last(), notSaved);
        QVERIFY(!editor->isClosed());
        QCOMPARE(shared::OptionsWin(), editor);
        QVERIFY(probe.Flagged());
        QCOMPARE(rows(editor), typed);

        // The added reminder set Flagged, so Cancel asks; "No" closes without writing.
        session->messages.answer = MessageBox::Answer::No;
        QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
        QCOMPARE(session->messages.asked, QStringList{"Do you wish to save first ?"});
        QVERIFY(editor->isClosed());

        if (fifo) {
            // The pipe is still there and was not replaced by a regular file.
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        } else {
            // Read permission is restored so the three original records can be read back.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(storedFile(), Breakfast + Swim + Dentist);
        }
    }
};

QTEST_MAIN(DeleteCancelSaveTest)
#include "tst_DeleteCancelSave.moc"
