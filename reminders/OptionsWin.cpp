/*
 * Implements the reminder editor: its controls are placed at fixed positions, their menus are
 * filled by open handlers, and the Add, Delete, Save and Cancel buttons work on four parallel
 * arrays that mirror the list row for row. Event_Open reads the stored reminders into the arrays
 * and the list. CheckOff validates the menus and message and appends one reminder, RemoveArrays
 * drops one, and Savenotes writes the arrays back as records. Flagged marks unsaved changes for
 * the discard question, and a failed read, kept in m_unreadFile, blocks saving.
 */
#include "reminders/OptionsWin.h"

#include "platform/Controls.h"
#include "platform/EnglishNames.h"
#include "platform/FileError.h"
#include "platform/MessageBox.h"
#include "platform/OneLineItemDelegate.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderTexts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTime>

#include <algorithm>
#include <array>

namespace {
// CheckOff compares the message's UTF-8 size against it, so 100 letters of two bytes each (200
// bytes) pass while 128 such letters (256 bytes) do not.
constexpr qsizetype MaxFieldBytes = 255;

// Names, positions and gives Arial 12 to a control in one call and hands it back with its own
// type, so callers go on configuring it without a cast.
template<typename Control>
Control *place(Control *control, const QString &name, const QRect &geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setFont(Controls::arial(12));
    return control;
}

// Every popup starts with a placeholder at index 0, which CheckOff reads as nothing chosen; the
// open handlers append the real choices after it, so in the hour and day menus the value n sits at
// index n.
QComboBox *makePopup(QWidget *parent, const QString &name, const QRect &geometry, const QString &placeholder)
{
    auto *menu = place(new QComboBox(parent), name, geometry);
    menu->addItem(placeholder);
    menu->setCurrentIndex(0);
    return menu;
}

// While enabled; a disabled field keeps the style's greyed look.
void paintBlackOnWhite(QWidget *field)
{
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

// Narrows the menu's font, no more than needed, so that each of `rows` shows whole beside the arrow.
template<std::size_t N>
void narrowToFit(QComboBox *menu, const std::array<QString, N> &rows)
{
    // The option describes the menu as the style would draw it, so the edit field's width accounts
    // for the current style's arrow and frame.
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.subControls = QStyle::SC_All;
    // The style draws the chosen row one pixel inside its edit field on each side.
    const int room =
        menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu).width() - 2;
    QFont font = menu->font();
    const auto widest = [&font, &rows] {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString &row : rows)
            width = std::max(width, metrics.horizontalAdvance(row));
        return width;
    };
    const int needed = widest();
    if (needed <= room)
        return;
    // Starts at the stretch that would shrink the widest row just to the room and steps down one
    // percent at a time until it fits: with room 70 and a widest row of 80 it tries 87, 86 and so
    // on. The loop stops above 50; if no stretch fits, the font keeps the last one tried, 51, and
    // is still applied below.
    for (int stretch = 100 * room / needed; stretch > 50; --stretch) {
        font.setStretch(stretch);
        if (widest() <= room)
            break;
    }
    menu->setFont(font);
}

// The text as typed: toPlainText() would turn a non-breaking space into a plain one and a line
// separator into a line break. In the raw text the paragraphs are parted by paragraph separators,
// which stand for Return; a typed paragraph separator begins a paragraph as well.
QString typedText(const QPlainTextEdit &area)
{
    QString text = area.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Index of `text` in `names` plus 1, as text; empty when it is none of them.
template<std::size_t N>
QString numberOf(const std::array<QString, N> &names, const QString &text)
{
    // The name at index 2 gives "3"; getMonth and getDay rely on this, and an unknown name yields
    // an empty text that reads back as 0.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return QString::number(i + 1);
    }
    return {};
}
}

OptionsWin::OptionsWin() = default;

void OptionsWin::Layout()
{
    setWindowTitle(QStringLiteral("Reminder"));
    setFrame(Qt::Dialog, NoButtons);
    // Other windows of the application take no input while the editor is open.
    setWindowModality(Qt::ApplicationModal);
    setContentSize(703, 456);
    setBackColor(QColor(102, 102, 102));
    // The colour set above is only drawn while the background is on; Event_Paint decides that at
    // each paint.
    setHasBackColor(false);
}

void OptionsWin::CreateControls()
{
    _CreateControls0();
}

void OptionsWin::_CreateControls0()
{
    QWidget *parent = surface();
    const QFont font = Controls::arial(12);

    m_ReminderList = place(new QListWidget(parent), QStringLiteral("ReminderList"), QRect(361, 12, 329, 334));
    m_ReminderList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one size, each on one line: 100,000 reminders are listed at once.
    m_ReminderList->setUniformItemSizes(true);
    m_ReminderList->setItemDelegate(new OneLineItemDelegate(m_ReminderList));
    m_ReminderList->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_ReminderList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ReminderList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The clicked row only enables Delete; DeleteButton_Action reads the row to delete from the
    // selection again when Delete is clicked.
    connect(m_ReminderList, &QListWidget::clicked, this,
            [this](const QModelIndex &index) { runHandler([&] { ReminderList_CellClick(index.row()); }); });

    m_DayOption = makePopup(parent, QStringLiteral("DayOption"), QRect(145, 112, 80, 20), QStringLiteral("Day"));
    // The day, month and year inputs start disabled; Event_Open checks Date, whose action enables
    // them.
    m_DayOption->setEnabled(false);
    // Open handlers run from build() after all controls exist, in registration order, so the menus
    // are filled before Event_Open.
    addOpenHandler([this] { DayOption_Open(*m_DayOption); });

    m_MonthOption =
        makePopup(parent, QStringLiteral("MonthOption"), QRect(45, 112, 80, 20), QStringLiteral("Month"));
    m_MonthOption->setEnabled(false);
    // At its 80 pixels the longest names would lose their last letters to the arrow.
    narrowToFit(m_MonthOption, EnglishNames::Months);
    addOpenHandler([this] { MonthOption_Open(*m_MonthOption); });

    m_StaticText2 = Controls::label(parent, QStringLiteral("StaticText2"), QRect(20, 14, 42, 20),
                                    QStringLiteral("Time"), font);

    // The layout's text ends in a carriage return, which a combo box would show as a stray glyph.
    m_MinuteOption =
        makePopup(parent, QStringLiteral("MinuteOption"), QRect(144, 40, 72, 20), QStringLiteral("Minute"));
    addOpenHandler([this] { MinuteOption_Open(*m_MinuteOption); });

    m_AMPMOption = makePopup(parent, QStringLiteral("AMPMOption"), QRect(245, 40, 80, 20), QStringLiteral("AM/PM"));
    addOpenHandler([this] { AMPMOption_Open(*m_AMPMOption); });

    // The action handlers run whenever a button becomes selected, from code as well as by a click.
    m_DateButton = place(new QRadioButton(QStringLiteral("Date"), parent), QStringLiteral("DateButton"),
                         QRect(21, 86, 80, 20));
    // toggled also fires when a button is deselected; only the selected edge runs the action.
    connect(m_DateButton, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            runHandler([this] { DateButton_Action(); });
    });

    m_OccurButton = place(new QRadioButton(QStringLiteral("Occur every:"), parent), QStringLiteral("OccurButton"),
                          QRect(22, 155, 125, 20));
    connect(m_OccurButton, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            runHandler([this] { OccurButton_Action(); });
    });

    // A validator rather than an input mask: a mask pads the text with blanks.
    m_YearTxt = place(new QLineEdit(parent), QStringLiteral("YearTxt"), QRect(246, 111, 47, 21));
    m_YearTxt->setEnabled(false);
    m_YearTxt->setAlignment(Qt::AlignCenter);
    // Length and validator together accept an empty field or up to four digits; CheckOff then
    // refuses a year of three characters or fewer.
    m_YearTxt->setMaxLength(4);
    m_YearTxt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_YearTxt));
    paintBlackOnWhite(m_YearTxt);

    m_MessTxt = place(new QPlainTextEdit(parent), QStringLiteral("MessTxt"), QRect(22, 241, 328, 102));
    m_MessTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_MessTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus on to the next control instead of typing a tab into the message.
    m_MessTxt->setTabChangesFocus(true);
    paintBlackOnWhite(m_MessTxt);

    m_StaticText1 = Controls::label(parent, QStringLiteral("StaticText1"), QRect(20, 219, 100, 20),
                                    QStringLiteral("Message:"), font);

    m_SaveButton = Controls::button(parent, QStringLiteral("SaveButton"), QRect(614, 416, 69, 20),
                                    QStringLiteral("Save"), font);
    connect(m_SaveButton, &QPushButton::clicked, this, guarded([this] { SaveButton_Action(); }));

    m_DeleteButton = Controls::button(parent, QStringLiteral("DeleteButton"), QRect(361, 353, 69, 20),
                                      QStringLiteral("Delete"), font);
    // Enabled by a click on a row and disabled again after each deletion.
    m_DeleteButton->setEnabled(false);
    connect(m_DeleteButton, &QPushButton::clicked, this, guarded([this] { DeleteButton_Action(); }));

    m_CancelButton = Controls::button(parent, QStringLiteral("CancelButton"), QRect(519, 416, 69, 20),
                                      QStringLiteral("Cancel"), font);
    connect(m_CancelButton, &QPushButton::clicked, this, guarded([this] { CancelButton_Action(); }));

    m_AddButton = Controls::button(parent, QStringLiteral("AddButton"), QRect(22, 350, 69, 20),
                                   QStringLiteral("Add"), font);
    connect(m_AddButton, &QPushButton::clicked, this, guarded([this] { AddButton_Action(); }));

    m_OccurOption =
        makePopup(parent, QStringLiteral("OccurOption"), QRect(46, 187, 101, 20), QStringLiteral("Occurrence"));
    m_OccurOption->setEnabled(false);
    // The occurrence menu replaces the Arial 12 that place gave it with the system font at 12
    // pixels.
    QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    systemFont.setPixelSize(12);
    m_OccurOption->setFont(systemFont);
    addOpenHandler([this] { OccurOption_Open(*m_OccurOption); });

    m_HourOption = makePopup(parent, QStringLiteral("HourOption"), QRect(44, 40, 67, 20), QStringLiteral("Hour"));
    addOpenHandler([this] { HourOption_Open(*m_HourOption); });

    // Each control is linked to the next, so Tab walks this array from the list to the hour menu;
    // the labels, which take no focus, are left out.
    QWidget *const tabOrder[] = {m_ReminderList, m_DayOption,  m_MonthOption,  m_MinuteOption, m_AMPMOption,
                                 m_DateButton,   m_OccurButton, m_YearTxt,     m_MessTxt,      m_SaveButton,
                                 m_DeleteButton, m_CancelButton, m_AddButton,  m_OccurOption,  m_HourOption};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void OptionsWin::ReminderList_CellClick(int row)
{
    if (row >= 0 && row <= m_ReminderList->count())
        m_DeleteButton->setEnabled(true);
}

// Every month gets 1 to 31 here; a day past a month's end is left to CheckOff's date check.
void OptionsWin::DayOption_Open(QComboBox &menu)
{
    for (int day = 1; day <= 31; ++day)
        menu.addItem(QString::number(day));
}

void OptionsWin::MonthOption_Open(QComboBox &menu)
{
    for (const QString &name : EnglishNames::Months)
        menu.addItem(name);
}

void OptionsWin::MinuteOption_Open(QComboBox &menu)
{
    // Minutes show two digits, "05" for 5; CheckOff reads the number back with toInt, so the
    // padding does not reach the time.
    for (int minute = 0; minute <= 59; ++minute)
        menu.addItem(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
}

void OptionsWin::AMPMOption_Open(QComboBox &menu)
{
    menu.addItem(QStringLiteral("AM"));
    menu.addItem(QStringLiteral("PM"));
}

// Date and Occur exclude each other: each action enables its own inputs, disables the other's and
// unchecks the other button, whose toggled(false) runs no action.
void OptionsWin::DateButton_Action()
{
    m_DayOption->setEnabled(true);
    m_MonthOption->setEnabled(true);
    m_YearTxt->setEnabled(true);
    m_OccurOption->setEnabled(false);
    m_OccurButton->setChecked(false);
}

void OptionsWin::OccurButton_Action()
{
    m_OccurOption->setEnabled(true);
    m_DayOption->setEnabled(false);
    m_MonthOption->setEnabled(false);
    m_YearTxt->setEnabled(false);
    m_DateButton->setChecked(false);
}

void OptionsWin::SaveButton_Action()
{
    if (m_unreadFile) {
        // Writing would replace stored reminders that this editor never held.
        MessageBox::show(m_unreadFile->sentence(QStringLiteral("The reminders file"))
                         + QStringLiteral("\nThis window opened without them, so nothing was saved: "
                                          "the stored reminders were kept."));
        return;
    }
    try {
        Savenotes();
    } catch (const FileError &error) {
        MessageBox::show(error.sentence(QStringLiteral("The reminders file"))
                         + QStringLiteral("\nThe reminders stored before were kept; your changes are still here."));
        return;
    }
    // Cleared only after a successful write, so a failed write keeps the discard question for
    // Cancel and outside closes.
    Flagged = false;
    Q_EMIT saved();
    // Closes without passing through Event_CloseRequest.
    closeFromWithin();
}

void OptionsWin::DeleteButton_Action()
{
    // With nothing selected, or a row outside the list, nothing is deleted.
    const int row = selectedRow();
    if (row < 0 || row >= m_ReminderList->count())
        return;
    // takeItem removes the row and gives up the item, so it is deleted here.
    delete m_ReminderList->takeItem(row);
    Flagged = true;
    // Row r is element r + 1 of the arrays, since element 0 holds no reminder: deleting row 0
    // erases element 1.
    RemoveArrays(row + 1);
    m_DeleteButton->setEnabled(false);
}

void OptionsWin::CancelButton_Action()
{
    if (mayDiscardChanges())
        closeFromWithin();
}

bool OptionsWin::Event_CloseRequest()
{
    // The editor has no close box, but a window manager, a taskbar or the session ending may
    // still ask it to close: that takes the way of "Cancel".
    return mayDiscardChanges();
}

bool OptionsWin::mayDiscardChanges()
{
    // Only unsaved changes raise the question. Yes keeps the window open with focus on Save and
    // leaves saving to the user; any other answer lets the window close and the changes go.
    if (Flagged && MessageBox::ask(QStringLiteral("Do you wish to save first ?")) == MessageBox::Answer::Yes) {
        m_SaveButton->setFocus();
        return false;
    }
    return true;
}

void OptionsWin::AddButton_Action()
{
    CheckOff();
}

// Index i % size takes the names from index 1 up to the last and then index 0, so the name at
// index 0 comes last; getDay numbers each name by its own index, so the name at menu position 1 is
// stored as "2".
void OptionsWin::OccurOption_Open(QComboBox &menu)
{
    // Monday first, Sunday last.
    for (std::size_t i = 1; i <= EnglishNames::Weekdays.size(); ++i)
        menu.addItem(EnglishNames::Weekdays[i % EnglishNames::Weekdays.size()]);
}

void OptionsWin::HourOption_Open(QComboBox &menu)
{
    // Hours 1 to 12 land at indexes 1 to 12, which CheckOff uses directly as the hour.
    for (int hour = 1; hour <= 12; ++hour)
        menu.addItem(QString::number(hour));
}

void OptionsWin::Event_Open()
{
    // Runs after the open handlers, so the menus are already filled when Date is checked below.
    m_MessTxt->setFocus();
    xDate = Date();
    m_YearTxt->setText(QString::number(xDate.Year()));
    // Checking Date fires DateButton_Action, which enables the date inputs.
    m_DateButton->setChecked(true);
    getNotes();
    // Cleared last, so the window opens with no unsaved changes whatever the steps before it did.
    Flagged = false;
}

void OptionsWin::Event_Paint()
{
    // Runs at each paint: the background is filled only while Application::isDarkAppearance() is
    // false, so a change of appearance is followed at the next paint.
    setHasBackColor(!Application::isDarkAppearance());
}

void OptionsWin::Savenotes()
{
    // Element 0 is skipped; each record takes the time with its trailing space trimmed, the date
    // or weekday number, "True" or "False" for a dated reminder, and the message bytes as read or
    // typed.
    std::vector<ReminderRecord> records;
    for (std::size_t k = 1; k < OnThe.size(); ++k) {
        const QByteArray useDate = DValue[k] ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
        records.push_back({Tm[k].trimmed(), OnThe[k], useDate, myMsg[k]});
    }
    // A FileError thrown here reaches SaveButton_Action, which keeps the window and the changes.
    ReminderFile::write(records);
}

void OptionsWin::CheckOff()
{
    // At the first failing check: its message, then the elements this attempt appended go.
    const auto refuse = [this](const QString &message) {
        MessageBox::show(message);
        ResetArrays();
    };

    // Index 0 is each menu's placeholder, so below 1 means nothing chosen.
    if (m_HourOption->currentIndex() < 1)
        return refuse(QStringLiteral("Please select an Hour before continuing."));
    if (m_MinuteOption->currentIndex() < 1)
        return refuse(QStringLiteral("Please select a Minute before continuing."));
    if (m_AMPMOption->currentIndex() < 1)
        return refuse(QStringLiteral("Please select AM or PM before continuing."));
    const bool pm = m_AMPMOption->currentText() == QLatin1String("PM");
    // The hour index equals the hour shown: 12 AM gives 12 % 12 = 0, midnight; 12 PM gives 0 + 12
    // = 12; and 3 PM gives 3 + 12 = 15.
    const QTime time(m_HourOption->currentIndex() % 12 + (pm ? 12 : 0), m_MinuteOption->currentText().toInt());
    QString row = ReminderTexts::time(time) + QLatin1Char(' ');
    // Tm grows before the remaining checks; a later refusal relies on ResetArrays in refuse to
    // trim it back.
    Tm.push_back(row.toUtf8());

    if (m_DateButton->isChecked()) {
        if (m_MonthOption->currentIndex() == 0)
            return refuse(QStringLiteral("Please select a Month before continuing."));
        if (m_DayOption->currentIndex() == 0)
            return refuse(QStringLiteral("Please select a Day before continuing."));
        const QString year = m_YearTxt->text();
        if (year.trimmed().size() <= 3)
            return refuse(QStringLiteral("Please enter a valid year."));
        // The check date keeps its fields as set and carries them over only when read, so just
        // a day beyond the month's end in that year reads back changed.
        const qint64 month = getMonth(m_MonthOption->currentText()).toLongLong();
        const qint64 day = m_DayOption->currentText().toLongLong();
        Date check;
        check.setMonth(month);
        check.setDay(day);
        check.setYear(year.toLongLong());
        if (check.Day() != day && check.Month() != month)
            return refuse(QStringLiteral("Invalid date. Please check your settings and try again."));
        // The date text goes into OnThe and into the row; its form is ReminderTexts' choice.
        const QString date = ReminderTexts::date(int(month), int(day), year.toInt());
        OnThe.push_back(date.toUtf8());
        row += date;
    }
    if (m_OccurButton->isChecked()) {
        if (m_OccurOption->currentIndex() == 0)
            return refuse(QStringLiteral("Please select an Occurrence before continuing."));
        // The weekday is stored as its number, one byte long, which is how getNotes tells it from
        // a date when reading back.
        OnThe.push_back(getDay(m_OccurOption->currentText()).toUtf8());
        row += m_OccurOption->currentText() + QLatin1Char(' ');
    }

    const QString message = typedText(*m_MessTxt);
    // A message of blanks and line breaks only counts as empty.
    if (message.trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter a message."));
    // The file's length byte cannot say more; refused here rather than cut when saving.
    if (message.toUtf8().size() > MaxFieldBytes)
        return refuse(QStringLiteral("Please enter a shorter message (at most 255 bytes)."));
    row += QLatin1Char(' ') + message;
    myMsg.push_back(message.toUtf8());

    m_ReminderList->addItem(row);
    // DValue is appended only once every check has passed, so a refusal never leaves an extra
    // element in it.
    DValue.push_back(m_DateButton->isChecked());
    Flagged = true;

    // Each menu goes back to its placeholder, ready for the next reminder.
    for (QComboBox *menu : {m_HourOption, m_MinuteOption, m_AMPMOption, m_MonthOption, m_DayOption, m_OccurOption})
        menu->setCurrentIndex(0);
    m_MessTxt->clear();
    // After an Occur reminder this checks Date again and fires DateButton_Action, which disables
    // the occurrence menu.
    m_DateButton->setChecked(true);
    m_OccurButton->setChecked(false);
}

QString OptionsWin::getMonth(const QString &name)
{
    return numberOf(EnglishNames::Months, name);
}

QString OptionsWin::getDay(const QString &name)
{
    return numberOf(EnglishNames::Weekdays, name);
}

void OptionsWin::getNotes()
{
    QStringList rows;
    for (const ReminderRecord &record : readStoredReminders()) {
        Tm.push_back(record.Time);
        OnThe.push_back(record.Date);
        // Any stored value other than exactly "True" reads as undated.
        DValue.push_back(record.UseDate == "True");
        myMsg.push_back(record.Message);

        const QByteArray &on = OnThe.back();
        // A one-byte date field is a weekday number and is shown as its name, "3" as the name at
        // index 2; any longer field is shown as stored.
        const QString dayPart = on.size() == 1 ? getDayofWeek(QString::fromLatin1(on)) : QString::fromUtf8(on);
        rows.append(QString::fromUtf8(Tm.back()) + QLatin1Char(' ') + dayPart + QLatin1Char(' ')
                    + QString::fromUtf8(myMsg.back()));
    }
    m_ReminderList->addItems(rows); // in one go: the list lays itself out once
}

std::vector<ReminderRecord> OptionsWin::readStoredReminders()
{
    try {
        return ReminderFile::read();
    } catch (const FileError &error) {
        // Remembered so that SaveButton_Action refuses to write; the editor still opens, with an
        // empty list.
        m_unreadFile = error;
        MessageBox::show(error.sentence(QStringLiteral("The reminders file"))
                         + QStringLiteral("\nThis window shows none of the stored reminders and will not save over "
                                          "them: they are kept as they are."));
        return {};
    }
}

void OptionsWin::ResetArrays()
{
    // The list gains a row only after every check, so its count plus the empty element 0 is the
    // right size: with 3 rows and Tm grown to 5, Tm goes back to 4. DValue is not touched here.
    const std::size_t size = std::size_t(m_ReminderList->count()) + 1;
    Tm.resize(size);
    OnThe.resize(size);
    myMsg.resize(size);
}

// All four arrays lose the same element, so they stay aligned with the list.
void OptionsWin::RemoveArrays(qint64 index)
{
    myMsg.erase(myMsg.begin() + index);
    OnThe.erase(OnThe.begin() + index);
    Tm.erase(Tm.begin() + index);
    DValue.erase(DValue.begin() + index);
}

int OptionsWin::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_ReminderList->selectedItems();
    // Single selection allows at most one item; -1 stands for none.
    return selected.isEmpty() ? -1 : m_ReminderList->row(selected.first());
}

QString OptionsWin::getDayofWeek(const QString &number)
{
    // The reverse of getDay: "1" up to the count of names give the names at index 0 onward;
    // anything else gives an empty text.
    for (std::size_t i = 0; i < EnglishNames::Weekdays.size(); ++i) {
        if (number == QString::number(i + 1))
            return EnglishNames::Weekdays[i];
    }
    return {};
}

::OptionsWin *shared::OptionsWin()
{
    // Hands out the editor that is open, or builds a new one, whose Event_Open reads the reminders
    // file again.
    return sharedInstance<::OptionsWin>();
}
