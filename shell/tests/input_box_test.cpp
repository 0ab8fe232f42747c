/*
 * Drives a small script through a Runner on a manual scheduler to check the input box it opens:
 * prompt, title, default text and position; asking again until the predicate accepts; Cancel
 * giving an empty answer; and an answer after the runner has left being dropped. Each test first
 * calls setRunFlag(1) and then runClick, and only then acts on InputBox::current().
 */
#include <QtTest>

#include "input_box.h"
#include "number_text.h"
#include "runner.h"
#include "units.h"

#include <QLabel>

using namespace shell;

namespace {

// A script that asks for a number between 14 and 27 and records the answers it got.
class Asking : public QObject {
public:
    ManualScheduler scheduler;
    // Members are built in declaration order, so the scheduler exists before the runner gets it;
    // the script is built only when the runner calls the lambda.
    Runner runner{Protocol::Arming, scheduler, [this] { return script(); }};
    QStringList answers;

    Script script()
    {
        const InputBoxSpec question{"Zwangsfrequenz in Hz \rzwischen 14 Hz und 27 Hz,\rempfohlen:  20 Hz ",
                                "Zwangsfrequenz f ", "20", QPoint(6200, 5800)};
        // The range is 14 to 27 inclusive. readNumber reads a leading number, so "20.5 Hz" gives
        // 20.5 and passes, while "0,5" reads as 0 and fails.
        const auto inRange = [](const QString& text) {
            const double f = readNumber(text);
            return f >= 14 && f <= 27;
        };
        // An accepted answer, or the empty text from Cancel, is appended; a rejected answer leaves
        // answers unchanged.
        answers << co_await askTextUntil(runner, question, inRange);
        co_await runner.resumePoint(1);
    }
};

}  // namespace

class InputBoxTest : public QObject {
    Q_OBJECT
private slots:
    void promptLinesTitleDefaultAndPosition();
    void asksAgainUntilTheAnswerIsValid();
    void cancelAnswersEmptyText();
    void leavingWhileTheBoxIsOpenDropsTheAnswer();
};

void InputBoxTest::promptLinesTitleDefaultAndPosition()
{
    Asking a;
    a.runner.setRunFlag(1);
    a.runner.runClick();
    InputBox* box = InputBox::current();
    QVERIFY(box && box->isVisible());
    QVERIFY(box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("Zwangsfrequenz f "));
    QCOMPARE(box->text(), QStringLiteral("20"));
    const QLabel* prompt = box->findChild<QLabel*>();
    // The \r separators of the prompt show up as \n in the label.
    QCOMPARE(prompt->text(), QStringLiteral("Zwangsfrequenz in Hz \nzwischen 14 Hz und 27 Hz,\nempfohlen:  20 Hz "));
    QCOMPARE(box->pos(), QPoint(Units::px(6200), Units::px(5800)));
    box->cancel();
}

void InputBoxTest::asksAgainUntilTheAnswerIsValid()
{
    Asking a;
    a.runner.setRunFlag(1);
    a.runner.runClick();
    // Each of these fails: letters read as 0, 1e400 reads as infinity, 30 is above the range, and
    // "0,5" reads as 0 because the comma ends the number.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("30"), QStringLiteral("0,5")}) {
        InputBox* box = InputBox::current();
        QVERIFY(box);
        box->answer(bad);
        QVERIFY(a.answers.isEmpty());
    }
    InputBox::current()->answer("20.5 Hz");
    QCOMPARE(a.answers, QStringList{"20.5 Hz"});
    QVERIFY(!InputBox::current());
}

void InputBoxTest::cancelAnswersEmptyText()
{
    Asking a;
    a.runner.setRunFlag(1);
    a.runner.runClick();
    InputBox::current()->cancel();
    QCOMPARE(a.answers, QStringList{QString()});
}

void InputBoxTest::leavingWhileTheBoxIsOpenDropsTheAnswer()
{
    Asking a;
    a.runner.setRunFlag(1);
    a.runner.runClick();
    // The runner leaves while the box is still open, so the answer given afterwards must not reach
    // the script.
    a.runner.leave();
    InputBox::current()->answer("20");
    QVERIFY(a.answers.isEmpty());
}

QTEST_MAIN(InputBoxTest)
#include "input_box_test.moc"
