// Every demonstration of every registered program, started as its main starts it: the real
// application object with its quit rule, real timers, and everything run from inside the
// event loop. A headless program object never meets the quit rule or modality; this does.

#include "app.h"
#include "demo_window.h"
#include "explanation_window.h"
#include "headless.h"
#include "input_box.h"
#include "program_entries.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace shell;

namespace {

// Counts every request to end the event loop, from the program or from Qt's own rules, and
// keeps it from ending the test's loop.
struct QuitWatch : QObject {
    int requests = 0;
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++requests;
            return true;
        }
        return false;
    }
};

// Runs `body` from inside QApplication::exec, where the quit rule applies.
void insideEventLoop(const std::function<void()>& body)
{
    QTimer::singleShot(0, qApp, [&body] {
        body();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
}

void settle(int ms) { QTest::qWait(ms); }

// A click as the window system delivers it, so that modality applies (QTest's widget clicks
// go straight to the widget).
void clickAsUser(QWidget* widget, QPoint at = QPoint(5, 5))
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

std::optional<sessions::ProgramEntry> entryNamed(const QString& name)
{
    for (const auto& entry : sessions::programEntries())
        if (entry.name == name)
            return entry;
    return std::nullopt;
}

bool isEndButton(const QPushButton* button) { return button->text().contains(QStringLiteral("Ende")); }

QList<QPushButton*> demonstrationButtons(QWidget* subMenu)
{
    QList<QPushButton*> buttons;
    for (QPushButton* b : subMenu->findChildren<QPushButton*>())
        if (!isEndButton(b))
            buttons << b;
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->objectName() < b->objectName(); });
    return buttons;
}

QPushButton* visibleButton(QWidget* window, std::initializer_list<const char*> names)
{
    if (!window)
        return nullptr;
    // The windows spell their names as they were designed ("cmdText", "cmdtext").
    for (const char* name : names)
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && b->isVisible() && b->isEnabled())
                return b;
    return nullptr;
}

// The menu button, whatever its name: every one says where it leads ("Untermenü", "Menü").
QPushButton* menuButtonOf(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().contains(QStringLiteral("menü"), Qt::CaseInsensitive))
            return b;
    return nullptr;
}

// A window that keeps its state between visits is hidden, not discarded, when left.
bool keptHidden(QWidget* window)
{
    auto* demo = qobject_cast<DemoWindow*>(window);
    return demo && demo->keptWhenLeft() && !demo->isVisible();
}

// The box open now, if it is shown.
InputBox* openBox()
{
    InputBox* box = InputBox::current();
    return box && box->isVisible() ? box : nullptr;
}

// The demonstration window the click opened: the program's newest visible window.
QWidget* demonstrationWindow(Program& program)
{
    const QList<QWidget*> windows = program.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

}  // namespace

class ProgramSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyDemonstration_data();
    void everyDemonstration();
    void cancelOrLeavingWithABoxOpen_data() { everyDemonstration_data(); }
    void cancelOrLeavingWithABoxOpen();
    void endClosesOnlyTheProgramsWindows();
    void windowsDieWithTheirProgram();
    void aClickOnTheCoverBringsTheWindowBack();
    void qtsOwnDialogsSpeakGerman();

private:
    // Answers every box that opens with its default, checking on the way that it blocks the
    // program: a click on its window, even on the run button, does nothing.
    void answerBoxes(Program& program, QWidget* window, const QuitWatch& quits);
};

void ProgramSessionTest::initTestCase()
{
    initApplication(*qApp);
    QVERIFY2(!sessions::programEntries().empty(), "no program registered");
}

void ProgramSessionTest::everyDemonstration_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("button");
    for (const auto& entry : sessions::programEntries()) {
        HeadlessProgram headless(entry.setup());
        QWidget* menu = headless.program.showSubMenu();
        const QList<QPushButton*> buttons = demonstrationButtons(menu);
        for (int i = 0; i < buttons.size(); ++i)
            QTest::addRow("%s %s", qPrintable(entry.name), qPrintable(buttons[i]->objectName()))
                << entry.name << i;
    }
}

void ProgramSessionTest::answerBoxes(Program& program, QWidget* window, const QuitWatch& quits)
{
    for (int asked = 0; asked < 12 && openBox(); ++asked) {
        InputBox* box = openBox();
        QCOMPARE(QApplication::activeModalWidget(), box);
        if (QPushButton* run = visibleButton(window, {"cmdStart"})) {
            const QString caption = run->text();
            clickAsUser(run);
            clickAsUser(window);
            settle(20);
            QCOMPARE(run->text(), caption);
        }
        QCOMPARE(openBox(), box);
        const bool ownedByItsWindow = program.windows().contains(box->parentWidget());
        QTest::keyClick(box, Qt::Key_Return);
        settle(120);
        QCOMPARE(quits.requests, 0);
        QVERIFY2(ownedByItsWindow, "an input box belongs to the window that asks");
    }
}

void ProgramSessionTest::everyDemonstration()
{
    QFETCH(QString, program);
    QFETCH(int, button);
    QuitWatch quits;
    TopicProgramRun run(entryNamed(program)->setup(), [] { QApplication::quit(); });
    insideEventLoop([&] {
        QWidget* menu = run.program().showSubMenu();
        QTest::mouseClick(demonstrationButtons(menu).at(button), Qt::LeftButton);
        settle(150);
        QPointer<QWidget> window = demonstrationWindow(run.program());
        QVERIFY2(window, "the button opened no window");

        answerBoxes(run.program(), window, quits);
        QVERIFY(window && window->isVisible());

        if (QPushButton* text = visibleButton(window, {"cmdText", "cmdtxt"})) {
            QTest::mouseClick(text, Qt::LeftButton);
            settle(50);
            auto* explanation = qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget());
            QVERIFY2(explanation, "the explanation window is shown modally");
            const bool ownedByItsWindow = explanation->parentWidget() == window.data();
            QTest::mouseClick(explanation->button(QStringLiteral("OKButton")), Qt::LeftButton);
            settle(100);
            QCOMPARE(quits.requests, 0);
            QVERIFY2(ownedByItsWindow, "the explanation window belongs to its demonstration");
            QVERIFY(window && window->isVisible());
            QVERIFY(!qobject_cast<ExplanationWindow*>(QApplication::activeModalWidget()));
            answerBoxes(run.program(), window, quits);   // the text button may start the script
        }

        if (QPushButton* start = visibleButton(window, {"cmdStart"})) {
            QTest::mouseClick(start, Qt::LeftButton);
            settle(150);
            answerBoxes(run.program(), window, quits);
        }

        // A window may leave by itself at this click (8d after its explanation).
        if (window && window->isVisible()) {
            QPushButton* menuButton = menuButtonOf(window);
            // An overview page that is no demonstration leads back with its Weiter button.
            if (!menuButton && !qobject_cast<DemoWindow*>(window.data()))
                menuButton = visibleButton(window, {"cmdW"});
            QVERIFY2(menuButton, "the window has a way back to the sub-menu");
            QTest::mouseClick(menuButton, Qt::LeftButton);
            settle(50);
        }
        QCOMPARE(quits.requests, 0);
        QVERIFY(run.program().subMenu() && run.program().subMenu()->isVisible());
        QVERIFY2(!window || keptHidden(window), "a left window is gone, or hidden where it keeps its state");
        QVERIFY(!openBox());
    });
}

// Cancel (Escape) in the first box, then leaving the window while a box is open: the program
// goes on, and no box stays behind without its window.
void ProgramSessionTest::cancelOrLeavingWithABoxOpen()
{
    QFETCH(QString, program);
    QFETCH(int, button);
    QuitWatch quits;
    TopicProgramRun run(entryNamed(program)->setup(), [] { QApplication::quit(); });
    insideEventLoop([&] {
        QWidget* menu = run.program().showSubMenu();
        QTest::mouseClick(demonstrationButtons(menu).at(button), Qt::LeftButton);
        settle(150);
        QPointer<QWidget> window = demonstrationWindow(run.program());
        QVERIFY(window);
        if (QPushButton* start = visibleButton(window, {"cmdStart"}); start && !openBox()) {
            QTest::mouseClick(start, Qt::LeftButton);
            settle(150);
        }
        if (!openBox())
            QSKIP("this demonstration asks nothing");

        QTest::keyClick(openBox(), Qt::Key_Escape);
        settle(120);
        QCOMPARE(quits.requests, 0);
        QVERIFY2(demonstrationWindow(run.program()) || run.program().subMenu()->isVisible(),
                 "after Cancel a window of the program is still shown");

        if (window && window->isVisible() && openBox()) {
            window->close();   // as the end button or the window manager would
            settle(50);
            QCOMPARE(quits.requests, 0);
            QVERIFY(!openBox());
            QVERIFY(run.program().subMenu() && run.program().subMenu()->isVisible());
        }
    });
}

void ProgramSessionTest::endClosesOnlyTheProgramsWindows()
{
    QuitWatch quits;
    QWidget bystander;   // a window of the process that the program did not open
    bystander.show();
    TopicProgramRun run(sessions::programEntries().front().setup(), [] { QApplication::quit(); });
    insideEventLoop([&] {
        QWidget* menu = run.program().showSubMenu();
        QTest::mouseClick(demonstrationButtons(menu).front(), Qt::LeftButton);
        settle(100);
        QPointer<QWidget> window = demonstrationWindow(run.program());
        QVERIFY(window);
        QPointer<QWidget> subMenu = run.program().showSubMenu();
        QPushButton* end = nullptr;
        for (QPushButton* b : subMenu->findChildren<QPushButton*>())
            if (isEndButton(b))
                end = b;
        QVERIFY(end);
        QTest::mouseClick(end, Qt::LeftButton);
        settle(50);
        QCOMPARE(quits.requests, 1);
        QVERIFY(!window || !window->isVisible());
        QVERIFY(!subMenu || !subMenu->isVisible());
        QVERIFY(!run.program().cover().isVisible());
        QVERIFY(bystander.isVisible());
    });
}

void ProgramSessionTest::windowsDieWithTheirProgram()
{
    QPointer<QWidget> window;
    QPointer<QWidget> explanation;
    {
        TopicProgramRun run(sessions::programEntries().front().setup(), [] {});
        insideEventLoop([&] {
            QWidget* menu = run.program().showSubMenu();
            QTest::mouseClick(demonstrationButtons(menu).front(), Qt::LeftButton);
            settle(100);
            window = demonstrationWindow(run.program());
            if (QPushButton* text = visibleButton(window, {"cmdText", "cmdtxt"})) {
                QTest::mouseClick(text, Qt::LeftButton);
                explanation = QApplication::activeModalWidget();
            }
        });
        QVERIFY(window);
    }
    QVERIFY2(!window, "a demonstration window outlived its program");
    QVERIFY(!explanation);
}

void ProgramSessionTest::aClickOnTheCoverBringsTheWindowBack()
{
    TopicProgramRun run(sessions::programEntries().front().setup(), [] {});
    insideEventLoop([&] {
        QWidget* menu = run.program().showSubMenu();
        QTest::mouseClick(demonstrationButtons(menu).front(), Qt::LeftButton);
        settle(100);
        QPointer<QWidget> window = demonstrationWindow(run.program());
        QVERIFY(window);
        window->showMinimized();
        settle(20);
        QTest::mouseClick(&run.program().cover(), Qt::LeftButton, {}, QPoint(3, 3));
        settle(20);
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isMinimized());
        window->close();
    });
}

void ProgramSessionTest::qtsOwnDialogsSpeakGerman()
{
    // The column titles of the save dialog that opens when there is no printer.
    QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("Größe"));
    QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Date Modified"), QStringLiteral("Änderungsdatum"));
}

QTEST_MAIN(ProgramSessionTest)
#include "program_session_test.moc"
