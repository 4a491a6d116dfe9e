/*
 * Runs the program's own start-up steps in main before the tests, then checks what those steps
 * built: the application object and its version fields, the two file types and their registration,
 * one shared menu bar holding File and then Edit, and every menu item's name, text, shortcut, role
 * and auto-enable flag. Startup::finalize runs only after every test has finished.
 */
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/Startup.h"

#include <QAction>
#include <QMenu>
#include <QTest>

// Runs the real start-up steps up to the event loop, then checks what they built.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applicationObject()
    {
        // The object that Startup returns must be the very instance qApp points at.
        App *app = Startup::application();
        QVERIFY(app);
        QCOMPARE(qApp, app);
        QCOMPARE(app->applicationName(), QStringLiteral("Quorvel"));
        QCOMPARE(app->ShortVersion, QStringLiteral("5.1.1"));
        QCOMPARE((QList<int>{app->MajorVersion, app->MinorVersion, app->BugVersion, app->NonReleaseVersion,
                             app->StageCode}),
                 (QList<int>{5, 1, 1, 0, 3}));
        QVERIFY(!app->LongVersion.isEmpty());
        QVERIFY(app->PackageInfo.isEmpty());
        // The application holds the same menu bar that shared::Menu returns.
        QCOMPARE(app->MenuBar, shared::Menu());
    }

    void fileTypes()
    {
        // The order counts: the accessors ApplicationBinary and QrvlBinary must name entries 0 and
        // 1.
        const QList<FileType> all = FileTypes::AllFileTypes();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].Name, QStringLiteral("application/binary"));
        QCOMPARE(all[1].Name, QStringLiteral("qrvl/binary"));
        QCOMPARE(FileTypes::ApplicationBinary()->Name, all[0].Name);
        QCOMPARE(FileTypes::QrvlBinary()->Name, all[1].Name);
        for (const FileType &type : all) {
            QCOMPARE(type.MacType, QStringLiteral("Pref"));
            QCOMPARE(type.MacCreator, QStringLiteral("QRVL"));
            QVERIFY(type.Extensions.isEmpty());
            QVERIFY(type.MIMEType.isEmpty());
            QVERIFY(type.ConformsTo.isEmpty());
            QVERIFY(type.Imported);
        }
        // Registration keeps the names in the same order as AllFileTypes.
        QCOMPARE(registeredFileTypes(), (QStringList{all[0].Name, all[1].Name}));
    }

    void oneSharedMenu()
    {
        Menu *menu = shared::Menu();
        QCOMPARE(shared::Menu(), menu);
        // The shared menu bar owns exactly two QMenu children, one each for File and Edit.
        QCOMPARE(menu->findChildren<QMenu *>().size(), 2);
    }

    void menusInOrder()
    {
        const QList<QAction *> menus = shared::Menu()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("File"));
        // The object names differ from the shown texts: File is UntitledMenu2 and Edit is
        // UntitledMenu0.
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("UntitledMenu2"));
        QCOMPARE(menus[1]->text(), QStringLiteral("Edit"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("UntitledMenu0"));
    }

    void items_data()
    {
        // Menu 0 is File and menu 1 is Edit; position is the index within that menu; role is
        // stored as an int so that QTEST can compare it.
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("autoEnable");
        const QKeySequence none;
        // Quit, Reminder and About carry Quit, Preferences and About roles, which Qt may move into
        // the application menu on macOS.
        QTest::newRow("Quit") << 0 << 0 << "FileQuit" << "Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q)
                              << int(QAction::QuitRole) << true;
        QTest::newRow("Reminder...") << 0 << 1 << "Reminder" << "Reminder..." << none
                                     << int(QAction::PreferencesRole) << false;
        QTest::newRow("About") << 0 << 2 << "AboutItem" << "About" << none << int(QAction::AboutRole) << true;
        QTest::newRow("Undo") << 1 << 0 << "EditUndo" << "Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z)
                              << int(QAction::NoRole) << false;
        // Built from the text "-", which makes it a separator and is not shown.
        QTest::newRow("separator") << 1 << 1 << "UntitledMenu1" << "" << none << int(QAction::NoRole) << false;
        QTest::newRow("Cut") << 1 << 2 << "EditCut" << "Cut" << QKeySequence(Qt::CTRL | Qt::Key_X)
                             << int(QAction::NoRole) << false;
        QTest::newRow("Copy") << 1 << 3 << "EditCopy" << "Copy" << QKeySequence(Qt::CTRL | Qt::Key_C)
                              << int(QAction::NoRole) << false;
        QTest::newRow("Paste") << 1 << 4 << "EditPaste" << "Paste" << QKeySequence(Qt::CTRL | Qt::Key_V)
                               << int(QAction::NoRole) << false;
        QTest::newRow("Clear") << 1 << 5 << "EditClear" << "Clear" << none << int(QAction::NoRole) << false;
    }

    void items()
    {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        const QList<QAction *> items = shared::Menu()->actions().at(menu)->menu()->actions();
        // File holds 3 items and Edit holds 6, the separator included.
        QCOMPARE(items.size(), menu == 0 ? 3 : 6);
        const QAction *item = items.at(position);
        QCOMPARE(item->objectName(), name);
        // A lookup by name over the whole menu bar must land on this same item.
        QCOMPARE(shared::Menu()->findChild<QAction *>(name), item);
        QTEST(item->text(), "text");
        QTEST(item->shortcut(), "shortcut");
        QTEST(int(item->menuRole()), "role");
        QTEST(Menu::autoEnable(item), "autoEnable");
        QVERIFY(item->isVisible());
        // The separator row is the only one that reports itself as a separator, although its text
        // is also empty.
        QCOMPARE(item->isSeparator(), name == QStringLiteral("UntitledMenu1"));
    }
};

int main(int argc, char **argv)
{
    // The command line is stored before the early start-up steps run, and the test's failure count
    // becomes the exit code.
    Startup::setCommandLine(argc, argv);
    Startup::_EarlyStartup();
    StartupTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    Startup::finalize();
    return failures;
}

#include "tst_startup.moc"
