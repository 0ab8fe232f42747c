/*
 * Checks the layout of the four explanation windows at 100 % and 200 % zoom. Each row builds one
 * demonstration window, opens its explanation and walks its text(i) labels in order. It checks
 * font size, fit, containment and overlap, then the free place under the OK button, and for 10b
 * the rule between two texts. cleanup resets the zoom so that the next row starts at 100 %.
 */
#include <QtTest>

#include "linse_run.h"
#include "text_checks.h"

#include "frmBeug.h"
#include "frmBeug2.h"
#include "frmBildpunkt.h"
#include "frmBrech2.h"
#include "units.h"

#include <memory>

using linse_test::Run;

// The explanation windows at 100 % and at 200 %: every text at its own 12 pt, whole inside its
// box, over no other text and under no button.
class ExplanationTextsTest : public QObject {
    Q_OBJECT
private slots:
    void textsStandWholeAndApart_data();
    void textsStandWholeAndApart();
    void cleanup() { shell::Units::setZoom(1); }
};

namespace {

enum Demo { A, B, C, D };

// Any value other than A, B or C, D included, yields frmBeug2.
std::unique_ptr<shell::DemoWindow> demonstration(Demo demo, Run& run)
{
    shell::Program& program = run.headless.program;
    switch (demo) {
    case A:
        return std::make_unique<linse::frmBrech2>(program);
    case B:
        return std::make_unique<linse::frmBildpunkt>(program);
    case C:
        return std::make_unique<linse::frmBeug>(program);
    case D:
        break;
    }
    return std::make_unique<linse::frmBeug2>(program);
}

}  // namespace

void ExplanationTextsTest::textsStandWholeAndApart_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("ruleAfter");   // the text item a rule follows, -1 for none
    for (double zoom : {1.0, 2.0}) {
        const QByteArray at = zoom == 1 ? " 100 %" : " 200 %";
        QTest::newRow("10a" + at) << int(A) << zoom << -1;
        QTest::newRow("10b" + at) << int(B) << zoom << 3;
        QTest::newRow("10c" + at) << int(C) << zoom << -1;
        QTest::newRow("10d" + at) << int(D) << zoom << -1;
    }
}

void ExplanationTextsTest::textsStandWholeAndApart()
{
    QFETCH(int, demo);
    QFETCH(double, zoom);
    QFETCH(int, ruleAfter);
    shell::Units::setZoom(zoom);
    Run run;
    const std::unique_ptr<shell::DemoWindow> owner = demonstration(Demo(demo), run);
    shell::ExplanationWindow* window = owner->showExplanation();
    QVERIFY(window);
    const QPushButton* ok = window->button(QStringLiteral("OKButton"));
    QVERIFY(ok);
    std::vector<QRect> texts;
    // The loop ends at the first label number that does not exist. An empty label keeps an empty
    // rectangle, so texts[i] stays text(i) for the rule checks, and an empty rectangle intersects
    // nothing.
    for (int i = 0; window->controls().label(QStringLiteral("text(%1)").arg(i)); ++i) {
        const shell::WrapLabel* label = window->controls().label(QStringLiteral("text(%1)").arg(i));
        if (label->text().trimmed().isEmpty()) {
            texts.emplace_back();
            continue;
        }
        QCOMPARE(label->font().pixelSize(), shell::Units::fontPixels(12));
        const linse_test::LabelLines lines = linse_test::labelLines(label, label->text());
        QVERIFY2(lines.fitsHeight, qPrintable(QStringLiteral("text(%1) needs more height").arg(i)));
        QVERIFY2(window->rect().contains(lines.covered), qPrintable(QStringLiteral("text(%1) leaves the window").arg(i)));
        // Each text is compared with all the earlier ones, so every pair is checked once.
        for (std::size_t j = 0; j < texts.size(); ++j)
            QVERIFY2(!lines.covered.intersects(texts[j]),
                     qPrintable(QStringLiteral("text(%1) runs into text(%2)").arg(i).arg(j)));
        texts.push_back(lines.covered);
    }
    // Empty labels count towards the five as well.
    QVERIFY(texts.size() >= 5);
    // Under the OK button's place stands no text: the window drawn without the button shows
    // only its background there.
    const QRect place = ok->geometry();
    // The button's geometry is read before it is hidden, so the grab shows whatever lies beneath
    // that place.
    window->button(QStringLiteral("OKButton"))->hide();
    QVERIFY(!linse_test::inkIn(window->grab().toImage(), place, window->palette().color(QPalette::Window)));
    if (ruleAfter >= 0) {
        const QWidget* rule = window->controls().widget(QStringLiteral("Line1"));
        QVERIFY(rule);
        QVERIFY(rule->isVisible());
        // The rule must stand at the zoomed 3660, lie strictly between text(ruleAfter) and the
        // next text, and be at least as wide as the first of the two.
        QCOMPARE(rule->y(), shell::Units::px(3660));
        QVERIFY(texts[ruleAfter].bottom() < rule->geometry().top());
        QVERIFY(texts[ruleAfter + 1].top() > rule->geometry().bottom());
        QVERIFY(rule->width() >= texts[ruleAfter].width());
    }
    window->close();
}

QTEST_MAIN(ExplanationTextsTest)
#include "explanation_texts_test.moc"
