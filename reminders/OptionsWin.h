#pragma once

#include "platform/Date.h"
#include "platform/FileError.h"
#include "platform/Window.h"
#include "reminders/ReminderRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The reminder editor: lists the stored reminders, composes new dated or weekly ones from
// its menus, deletes them and writes the reminders file. It has no close box: it closes
// through "Save" or "Cancel", and a close asked from outside takes the way of "Cancel".
class OptionsWin : public Window
{
    Q_OBJECT
public:
    OptionsWin();

    QListWidget *ReminderList() const { return m_ReminderList; }
    QComboBox *DayOption() const { return m_DayOption; }
    QComboBox *MonthOption() const { return m_MonthOption; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QComboBox *MinuteOption() const { return m_MinuteOption; }
    QComboBox *AMPMOption() const { return m_AMPMOption; }
    QRadioButton *DateButton() const { return m_DateButton; }
    QRadioButton *OccurButton() const { return m_OccurButton; }
    QLineEdit *YearTxt() const { return m_YearTxt; }
    QPlainTextEdit *MessTxt() const { return m_MessTxt; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QPushButton *SaveButton() const { return m_SaveButton; }
    QPushButton *DeleteButton() const { return m_DeleteButton; }
    QPushButton *CancelButton() const { return m_CancelButton; }
    QPushButton *AddButton() const { return m_AddButton; }
    QComboBox *OccurOption() const { return m_OccurOption; }
    QComboBox *HourOption() const { return m_HourOption; }

Q_SIGNALS:
    // The reminders file has been written, before the editor closes: a copy of the reminders
    // kept elsewhere is to be read again.
    void saved();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Paint() override;
    bool Event_CloseRequest() override;

    void CheckOff();
    void Savenotes();
    static QString getMonth(const QString &name);
    static QString getDay(const QString &name);
    void getNotes();
    void ResetArrays();
    void RemoveArrays(qint64 index);
    static QString getDayofWeek(const QString &number);

    Date xDate;
    // Reminder k is element k of the four arrays and row k - 1 of the list; element 0 holds
    // none. The texts are kept as the file's bytes, so that what was read is written back as is.
    std::vector<QByteArray> Tm{QByteArray()};
    std::vector<QByteArray> OnThe{QByteArray()};
    std::vector<QByteArray> myMsg{QByteArray()};
    bool Flagged = false;
    std::vector<bool> DValue{false};

private:
    friend struct OptionsWinProbe; // the tests read the editor's state through it

    void _CreateControls0();

    void ReminderList_CellClick(int row);
    void DayOption_Open(QComboBox &menu);
    void MonthOption_Open(QComboBox &menu);
    void MinuteOption_Open(QComboBox &menu);
    void AMPMOption_Open(QComboBox &menu);
    void DateButton_Action();
    void OccurButton_Action();
    void SaveButton_Action();
    void DeleteButton_Action();
    void CancelButton_Action();
    void AddButton_Action();
    void OccurOption_Open(QComboBox &menu);
    void HourOption_Open(QComboBox &menu);

    // False when there are unsaved changes and the user wishes to save them first.
    bool mayDiscardChanges();
    int selectedRow() const;
    // The stored reminders; none when the file cannot be read, which is told and remembered.
    std::vector<ReminderRecord> readStoredReminders();

    QListWidget *m_ReminderList = nullptr;
    QComboBox *m_DayOption = nullptr;
    QComboBox *m_MonthOption = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QComboBox *m_MinuteOption = nullptr;
    QComboBox *m_AMPMOption = nullptr;
    QRadioButton *m_DateButton = nullptr;
    QRadioButton *m_OccurButton = nullptr;
    QLineEdit *m_YearTxt = nullptr;
    QPlainTextEdit *m_MessTxt = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QPushButton *m_SaveButton = nullptr;
    QPushButton *m_DeleteButton = nullptr;
    QPushButton *m_CancelButton = nullptr;
    QPushButton *m_AddButton = nullptr;
    QComboBox *m_OccurOption = nullptr;
    QComboBox *m_HourOption = nullptr;

    // Set when the stored reminders could not be read as the editor opened: it must not save over them.
    std::optional<FileError> m_unreadFile;
};

namespace shared {
// The reminder editor: the open one, or a new one built and opened but not yet shown.
::OptionsWin *OptionsWin();
}
