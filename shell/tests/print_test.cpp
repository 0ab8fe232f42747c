// Printing freezes the picture as the page shows it; a print that never became a page leaves
// the window as it was, so the next drawing is not mixed with a picture that should be gone.
#include <QtTest>

#include "demo_window.h"
#include "headless.h"
#include "standard_controls.h"

#include <QFileDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>

using namespace shell;

namespace {

class PrintingWindow : public DemoWindow {
public:
    // The window is built from design(): a white window whose only control is the standard print
    // button.
    explicit PrintingWindow(Program& program) : DemoWindow(program, design()) {}

    static DemoSetup design()
    {
        DemoSetup setup;
        setup.window = {QStringLiteral("frmDruck"), QStringLiteral("Druck"), QSize(4500, 3000), Qt::white};
        setup.window.controls = {standard::printButton(120, 2400, 1200, 375)};
        return setup;
    }

protected:
    // The script ends at once, so the surface holds only what the test draws.
    Script script() override { co_return; }
};

QFileDialog* openFileDialog()
{
    // Null once the dialog has closed, or when the active modal widget is not a file dialog.
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void onlyAProducedPageFreezesThePicture_data();
    void onlyAProducedPageFreezesThePicture();
};

void PrintTest::onlyAProducedPageFreezesThePicture_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("frozen");
    QTest::newRow("Escape in the save dialog") << QStringLiteral("escape") << false;
    QTest::newRow("a file that cannot be written") << QStringLiteral("unwritable") << false;
    QTest::newRow("saved as PDF") << QStringLiteral("save") << true;
}

void PrintTest::onlyAProducedPageFreezesThePicture()
{
    // With a default printer the page goes straight to it without a dialog, so there would be
    // nothing to answer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer is set up: the page goes there without a dialog");
    QFETCH(QString, answer);
    QFETCH(bool, frozen);
    HeadlessProgram run(ProgramSetup{QStringLiteral("Druck"), 1, 0.2, {}});
    PrintingWindow window(run.program);
    window.show();
    Surface& s = window.surface();
    s.foreColor = Qt::red;
    s.line(QPointF(10, 10), QPointF(200, 10));
    // The red pixel is read before printing so it can be compared with what remains after the
    // clear.
    const QColor drawn = s.pixelAt(QPointF(100, 10));
    QCOMPARE(drawn, QColor(Qt::red));

    QTest::mouseClick(window.button(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QFileDialog* dialog = openFileDialog();
    QVERIFY(dialog);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("seite.pdf"));
    if (answer == QLatin1String("escape")) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        // A path in a folder that does not exist cannot be written, so no PDF appears at the path
        // checked below.
        const QString path = answer == QLatin1String("save") ? pdf : folder.filePath(QStringLiteral("fehlt/seite.pdf"));
        // The dialog is answered by emitting fileSelected and accepting it directly, instead of
        // typing into its widgets.
        emit dialog->fileSelected(path);
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    }
    // Waits through the event loop until the dialog has gone.
    QTRY_VERIFY(!openFileDialog());
    QCOMPARE(QFileInfo::exists(pdf), frozen);

    // The demonstration's next stage wipes the surface and draws anew.
    s.clear();
    // After clear, a frozen picture still shows the red line, while an unfrozen one shows the
    // white back colour.
    QCOMPARE(s.pixelAt(QPointF(100, 10)), frozen ? drawn : QColor(Qt::white));
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
