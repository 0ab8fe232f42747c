// The open/leave cycles must see windows that a program keeps after they are closed, and
// nothing where they are deleted.
#include "report.h"
#include "rules.h"
#include "soak.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace soak;

namespace {

// A home window whose one button opens a window; closing that window deletes it or not.
class OneScreenRun final : public Run {
public:
    // Each click on the home button makes a new parentless window. Whether that window is deleted
    // when it closes depends on deleteOnClose.
    explicit OneScreenRun(bool deleteOnClose)
    {
        home_.setObjectName(QStringLiteral("home"));
        home_.resize(300, 200);
        auto* open = new QPushButton(QStringLiteral("öffnen"), &home_);
        open->setObjectName(QStringLiteral("cmdOpen"));
        open->setGeometry(20, 20, 120, 40);
        QObject::connect(open, &QPushButton::clicked, &home_, [deleteOnClose] {
            auto* screen = new QWidget;
            screen->setObjectName(QStringLiteral("screen"));
            screen->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
            screen->resize(200, 100);
            screen->show();
        });
        home_.show();
    }
    // The run never ends through its own end.
    bool ended() const override { return false; }
    QWidget* home() override { return &home_; }

private:
    // The home window is a member, so it lives exactly as long as the run.
    QWidget home_;
};

}  // namespace

class CyclesTest : public QObject {
    Q_OBJECT
private slots:
    void windowsKeptAfterClosingAreFound_data();
    void windowsKeptAfterClosingAreFound();
};

void CyclesTest::windowsKeptAfterClosingAreFound_data()
{
    QTest::addColumn<bool>("deleteOnClose");
    QTest::addColumn<bool>("found");
    QTest::newRow("deleted on close") << true << false;
    QTest::newRow("kept after close") << false << true;
}

void CyclesTest::windowsKeptAfterClosingAreFound()
{
    QFETCH(bool, deleteOnClose);
    QFETCH(bool, found);
    const Entry entry{QStringLiteral("test"), [](QApplication&) {},
                      [deleteOnClose](std::uint64_t) -> std::unique_ptr<Run> {
                          return std::make_unique<OneScreenRun>(deleteOnClose);
                      }};
    // With no random events, the soak goes straight to the cycles: 8 open/leave cycles of the one
    // button, the first 2 of them warm-up.
    Options options;
    options.events = 0;
    options.cycles = 8;
    options.warmUpCycles = 2;
    QTemporaryDir scratch;
    Soak soak(entry, options, scratch.path());
    const int exitCode = soak.exec(*qApp);
    // A kept screen is expected to show in the widget-count rule and in a non-zero exit code; a
    // deleted one in neither.
    QCOMPARE(Report::instance().count(QString::fromLatin1(rule::widgetsGrow)) > 0, found);
    QCOMPARE(exitCode != 0, found);
}

QTEST_MAIN(CyclesTest)
#include "cycles_test.moc"
