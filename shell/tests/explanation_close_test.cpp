// The run may go on only once the explanation window no longer blocks the program.
#include <QtTest>

#include "explanation_window.h"

#include <QPointer>

using namespace shell;

class ExplanationCloseTest : public QObject {
    Q_OBJECT
private slots:
    void closedOnceTheWindowIsGone_data();
    void closedOnceTheWindowIsGone();
};

void ExplanationCloseTest::closedOnceTheWindowIsGone_data()
{
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("OK button") << false;
    QTest::newRow("window manager") << true;
}

void ExplanationCloseTest::closedOnceTheWindowIsGone()
{
    QFETCH(bool, byWindowManager);
    const ExplanationSpec design{QStringLiteral("frmtxt"), QSize(6000, 3000),
                               {explanationText(0, 120, 120, 5000, 400, QStringLiteral("Erläuterung")),
                                explanationOk(2400, 2200, 1200, 400)}};
    // A QPointer becomes null if the window deletes itself when closed; deleting null at the end
    // then does nothing.
    QPointer<ExplanationWindow> text = new ExplanationWindow(design);
    text->show();
    QCOMPARE(QApplication::activeModalWidget(), text.data());

    int closed = 0;
    // These start at the opposite of what the test expects, so the checks fail if closed is never
    // emitted and the lambda never overwrites them.
    QWidget* modalAtClose = text;
    bool visibleAtClose = true;
    // The state is recorded at the moment closed is emitted: by then the window must already be
    // hidden and no longer modal.
    connect(text, &ExplanationWindow::closed, this, [&] {
        ++closed;
        modalAtClose = QApplication::activeModalWidget();
        visibleAtClose = text->isVisible();
    });
    if (byWindowManager) {
        // A spontaneous close event sent to the native window imitates a close request from the
        // window manager.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::sendEvent(text->windowHandle(), &close);
    } else {
        QTest::mouseClick(text->button(QStringLiteral("OKButton")), Qt::LeftButton);
    }
    // Each way of closing emits closed exactly once.
    QCOMPARE(closed, 1);
    QVERIFY(!visibleAtClose);
    QCOMPARE(modalAtClose, nullptr);
    delete text.data();
}

QTEST_MAIN(ExplanationCloseTest)
#include "explanation_close_test.moc"
