/*
 * Opens each demonstration's explanation window at 100 % and 200 % zoom and checks its texts by
 * recomputing how each label wraps. A text-fit hook, installed before the window is shown,
 * collects any control whose text block overflows its box or was narrowed too far. Grabbing the
 * window paints it. The cleanup slot resets zoom and hook, so each row starts at 100 % with no
 * hook.
 */
#include <QtTest>

#include "halb_run.h"

#include "controls.h"
#include "frmFres.h"
#include "frmHalb.h"
#include "units.h"

#include <memory>

using halb_test::Run;

// The explanation windows at 100 % and at 200 %: every text whole inside its box at its own
// 12 pt, the texts in their order, none under another or under the OK button.
class ExplanationTextsTest : public QObject {
    Q_OBJECT
private slots:
    void textsStandWholeAndApart_data();
    void textsStandWholeAndApart();
    void cleanup()
    {
        shell::Units::setZoom(1);
        shell::setTextFitCheck({});
    }
};

namespace {

// The lines of a transparent label's text (it wraps at its box less a twenty-fifth, and
// never past the window's edge less 60 twips).
QStringList wrappedLines(const shell::WrapLabel* label)
{
    // Finds the largest box for which box + box / 25 is no wider than the label: a 260-pixel label
    // gives 250, since 250 + 10 = 260.
    int box = label->width();
    while (box > 0 && box + box / 25 > label->width())
        --box;
    // The box is then capped by the window's width less 60 twips, measured from the label's left
    // edge.
    box = std::min(box, label->parentWidget()->width() - shell::Units::px(60) - label->x());
    return shell::wrapped_text::lines(label->text(), QFontMetrics(label->font()), box,
                                      shell::wrapped_text::fittedToSansSerif(label->font()));
}

// The rectangle those lines cover in the window.
QRect covered(const shell::WrapLabel* label)
{
    const QStringList lines = wrappedLines(label);
    // The same box as in wrappedLines, needed again to cap each line's width.
    int box = label->width();
    while (box > 0 && box + box / 25 > label->width())
        --box;
    box = std::min(box, label->parentWidget()->width() - shell::Units::px(60) - label->x());
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, std::min(box, metrics.horizontalAdvance(line)));
    // Line height is the pixel size times 1.117, rounded: 16 pixels give int(17.872 + 0.5) = 18.
    const int lineHeight = int(label->font().pixelSize() * 1.117 + 0.5);
    return QRect(label->pos(), QSize(widest, lineHeight * int(lines.size())));
}

}  // namespace

void ExplanationTextsTest::textsStandWholeAndApart_data()
{
    QTest::addColumn<bool>("edge");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("texts");
    // The text whose runs of blanks start new lines, and the words that must begin them.
    QTest::addColumn<int>("placed");
    QTest::addColumn<QStringList>("starts");
    // Each demonstration runs once per zoom; 12a has six texts, 12b has four, and text(3) is the
    // one checked for line starts.
    for (double zoom : {1.0, 2.0}) {
        const QByteArray at = zoom == 1 ? " 100 %" : " 200 %";
        QTest::newRow("12a" + at) << true << zoom << 6 << 3 << QStringList{"Die", "letzten"};
        QTest::newRow("12b" + at) << false << zoom << 4 << 3 << QStringList{"Finden", "Wo", "Besteht"};
    }
}

void ExplanationTextsTest::textsStandWholeAndApart()
{
    QFETCH(bool, edge);
    QFETCH(double, zoom);
    QFETCH(int, texts);
    QFETCH(int, placed);
    QFETCH(QStringList, starts);
    // Zoom is set before the Run and the window exist, so both are built at that scale.
    shell::Units::setZoom(zoom);
    Run run;
    std::unique_ptr<shell::DemoWindow> owner;
    if (edge)
        owner = std::make_unique<halb::frmHalb>(run.headless.program);
    else
        owner = std::make_unique<halb::frmFres>(run.headless.program);
    QStringList crowded;
    // A text counts as crowded when its block is more than one pixel taller than its box or
    // narrowed below 0.85.
    shell::setTextFitCheck([&crowded](const QWidget* control, const QString& text, const shell::wrapped_text::Fit& fit) {
        if (fit.blockHeight > fit.boxHeight + 1 || fit.narrowing < 0.85)
            crowded << control->objectName() + QStringLiteral(": ") + text;
    });
    shell::ExplanationWindow* window = owner->showExplanation();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Erläuterungen"));
    window->grab();
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(u'\n')));
    const QPushButton* ok = window->button(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QVERIFY(window->rect().contains(ok->geometry()));
    std::vector<QRect> stacked;
    for (int i = 0; i < texts; ++i) {
        const shell::WrapLabel* label = window->controls().label(QStringLiteral("text(%1)").arg(i));
        QVERIFY(label);
        QCOMPARE(label->font().pixelSize(), shell::Units::fontPixels(12));
        // Only text(0) is bold.
        QCOMPARE(label->font().bold(), i == 0);
        const QRect lines = covered(label);
        QVERIFY2(window->rect().contains(lines), qPrintable(QStringLiteral("text(%1) leaves the window").arg(i)));
        QVERIFY2(!lines.intersects(ok->geometry()), qPrintable(QStringLiteral("text(%1) runs under OK").arg(i)));
        // Each text must clear every earlier one and begin below it, which keeps them in order.
        for (std::size_t j = 0; j < stacked.size(); ++j) {
            QVERIFY2(!lines.intersects(stacked[j]), qPrintable(QStringLiteral("text(%1) runs into text(%2)").arg(i).arg(j)));
            QVERIFY(lines.top() > stacked[j].top());
        }
        stacked.push_back(lines);
    }
    // No label exists past the expected count.
    QVERIFY(!window->controls().label(QStringLiteral("text(%1)").arg(texts)));
    const QStringList lines = wrappedLines(window->controls().label(QStringLiteral("text(%1)").arg(placed)));
    QVERIFY(lines.size() >= starts.size());
    // The first wrapped lines, trimmed, must begin with the given words in order.
    for (int k = 0; k < starts.size(); ++k)
        QVERIFY2(lines[k].trimmed().startsWith(starts[k]), qPrintable(lines.join(u'|')));
    window->close();
}

QTEST_MAIN(ExplanationTextsTest)
#include "explanation_texts_test.moc"
