/*
 * Provides the base window for the chain demonstrations and two helpers for any DemoWindow.
 * MachineWindow owns the Chain, the last drawn heights and two button groups. Its constructor
 * wires the run-mode options to runModeChosen and the right-end options to the chain, and it can
 * also wire the crest and trough buttons to the pulse source. Subclass scripts call advanceFrame
 * once per frame. It moves the points, lets the caller place the left end and redraws each point
 * over its erased old circle. It then accelerates and, in single step, draws velocity bars.
 * onRunButton chooses between a plain run click and one frame per click.
 */
#include "machine_window.h"

#include "units.h"
#include "wrapped_text.h"

#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace welle {

using namespace shell;

namespace {

// Line shapes of a window's design: drawn over the surface, never wiped by it, and
// transparent to the mouse.
class LineShapes : public QWidget {
public:
    // The widget is 15 units wider and taller than the lines' box, so lines on its right and
    // bottom edges still fall inside it.
    LineShapes(QWidget* parent, QRect boxTwips, std::vector<QLine> linesTwips)
        : QWidget(parent), box_(boxTwips), lines_(std::move(linesTwips))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(Units::rect(box_.x(), box_.y(), box_.width() + 15, box_.height() + 15));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, std::max(1, Units::px(15))));   // one design pixel, enlarged with the zoom
        // Lines are given in window units and shifted by the box's corner before conversion to
        // pixels.
        for (const QLine& l : lines_)
            p.drawLine(QPoint(Units::px(l.x1() - box_.x()), Units::px(l.y1() - box_.y())),
                       QPoint(Units::px(l.x2() - box_.x()), Units::px(l.y2() - box_.y())));
    }

private:
    QRect box_;
    std::vector<QLine> lines_;
};

}  // namespace

// Makes cmdStart the default button, and shortcuts on the window let both Return and Enter click
// it.
void makeRunButtonDefault(DemoWindow& window)
{
    QPushButton* run = window.button("cmdStart");
    run->setDefault(true);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        QObject::connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, run, &QPushButton::click);
}

// The QPointer lets the close handler skip the caption when the button has been destroyed before
// the text window closes.
void showTextThenCaption(DemoWindow& window, const QString& caption)
{
    ExplanationWindow* text = window.showExplanation();
    QPointer<QPushButton> run = window.button("cmdStart");
    QObject::connect(text, &ExplanationWindow::closed, &window, [run, caption] {
        if (run)
            run->setText(caption);
    });
}

MachineWindow::MachineWindow(Program& program, const DemoSetup& setup, Chain chain, MachineControls names,
                             std::chrono::microseconds minimumFramePeriod)
    : DemoWindow(program, setup),
      chain_(std::move(chain)),
      names_(std::move(names)),
      drawnY_(chain_.displacements()),
      runModes_(new QButtonGroup(this)),
      ends_(new QButtonGroup(this))
{
    runner().setMinimumFrameDelay(minimumFramePeriod);
    makeRunButtonDefault(*this);
    QPushButton* run = button("cmdStart");
    // Runner captions are cut off from the button and reach it only through showRunCaption, which
    // is connected in their place.
    disconnect(&runner(), &Runner::captionChanged, run, nullptr);
    // cmdNeu puts the machine back to rest here; it is not the menu button.
    disconnect(button("cmdNeu"), &QPushButton::clicked, this, nullptr);
    connect(&runner(), &Runner::captionChanged, this, &MachineWindow::showRunCaption);
    wireOptions(names_);
    if (names_.pulseButtons)
        wirePulseButtons();
    wrapOptionCaptions();
}

void MachineWindow::wireOptions(const MachineControls& names)
{
    // Each frame holds its own group: the options of one window are otherwise one group.
    runModes_->addButton(controls().option(names.continuous));
    runModes_->addButton(controls().option(names.singleStep));
    connect(controls().option(names.continuous), &QAbstractButton::clicked, this, [this] { runModeChosen(false); });
    connect(controls().option(names.singleStep), &QAbstractButton::clicked, this, [this] { runModeChosen(true); });
    // Each right-end option sets the chain's end when it becomes checked. toggled also fires for
    // the option being unchecked, hence the test of on.
    const std::pair<QString, RightEnd> ends[] = {
        {names.endMissing, RightEnd::Missing}, {names.endFixed, RightEnd::Fixed}, {names.endLoose, RightEnd::Loose}};
    for (const auto& [name, end] : ends) {
        QAbstractButton* option = controls().option(name);
        ends_->addButton(option);
        // The end is copied by an init-capture because a structured binding cannot be captured
        // directly before C++20.
        connect(option, &QAbstractButton::toggled, this, [this, end = end](bool on) {
            if (on)
                chain_.setRightEnd(end);
        });
    }
}

void MachineWindow::wrapOptionCaptions()
{
    // Option captions wrap where their runs of blanks leave no room, as labels do.
    for (QAbstractButton* option : runModes_->buttons() + ends_->buttons()) {
        // The room for text is the option's width less the radio indicator, its label spacing and
        // 2 more pixels.
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                              + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
        const QStringList lines =
            wrapped_text::lines(option->text(), option->fontMetrics(), option->width() - indicator - 2,
                                wrapped_text::fittedToSansSerif(option->font()));
        option->setText(lines.join(u'\n'));
    }
}

void MachineWindow::wirePulseButtons()
{
    connect(button("cmdImpuls"), &QPushButton::clicked, this, [this] { requestPulse(PulseSource::Kind::Crest); });
    connect(button("cmdTal"), &QPushButton::clicked, this, [this] { requestPulse(PulseSource::Kind::Trough); });
}

// An accepted request disables both pulse buttons until the subclass enables them again.
// afterPulseButton runs in every case, also without a pulse source.
void MachineWindow::requestPulse(PulseSource::Kind kind)
{
    if (pulse_ && pulse_->request(kind))
        enablePulseButtons(false);
    afterPulseButton();
}

void MachineWindow::enablePulseButtons(bool on)
{
    button("cmdImpuls")->setEnabled(on);
    button("cmdTal")->setEnabled(on);
}

void MachineWindow::setPulseCaptionsBold()
{
    for (const char* name : {"cmdImpuls", "cmdTal"}) {
        QPushButton* b = button(QString::fromLatin1(name));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
}

// setChecked does not emit clicked, so runModeChosen is not triggered and singleStep_ is set here.
void MachineWindow::selectRunMode(bool single)
{
    controls().option(single ? names_.singleStep : names_.continuous)->setChecked(true);
    singleStep_ = single;
}

// The chain's end is also set directly, because checking an option that is already checked emits
// no toggled.
void MachineWindow::selectRightEnd(RightEnd end)
{
    const QString& name = end == RightEnd::Missing ? names_.endMissing
                          : end == RightEnd::Fixed ? names_.endFixed
                                                   : names_.endLoose;
    controls().option(name)->setChecked(true);
    chain_.setRightEnd(end);
}

// The base reaction lowers the run flag to 0 and names the run button after the chosen mode.
void MachineWindow::runModeChosen(bool single)
{
    singleStep_ = single;
    runner().setRunFlag(0);
    button("cmdStart")->setText(single ? QStringLiteral("Einzel Weiter") : QStringLiteral("Weiter"));
}

// A plain run click is made in continuous mode or when the flag is 1.
void MachineWindow::onRunButton()
{
    beforeRunClick();
    Runner& run = runner();
    if (run.runFlag() == 1 || !singleStep_) {
        run.runClick();
        return;
    }
    // One frame per click: the run flag stays at rest, so the frame's checkpoint pauses. A
    // click while that frame is still computed asks for nothing more.
    if (run.state() == Runner::State::Running)
        return;
    run.runClick();
    run.setRunFlag(0);
}

void MachineWindow::showText(const QString& caption) { showTextThenCaption(*this, caption); }

// Dragging is only possible with the flag at 1 and x from 0 to 30. The left button places the left
// end at 200 - y, so y 150 puts it 50 above rest. The result is true for any move inside the
// strip, pressed or not.
bool MachineWindow::dragLeftEnd(Qt::MouseButtons buttons, QPointF at)
{
    if (runner().runFlag() != 1 || at.x() < 0 || at.x() > 30)
        return false;
    if (buttons & Qt::LeftButton)
        chain_.placeLeftEnd(200 - at.y());
    return true;
}

// The time is read before movePoints so the callback places the left end for the frame's start.
// Velocities are copied before accelerate, so each bar is erased at its old length before being
// drawn at its new one. Bars start at point 1.
void MachineWindow::advanceFrame(const std::function<void(double t)>& leftEnd)
{
    Surface& s = surface();
    const QColor erase = s.backColor();
    const double t = chain_.time();
    chain_.movePoints();
    leftEnd(t);
    for (int i = 0; i <= chain_.lastPoint(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double x = look_.x(i);
        s.circle({x, 200 - drawnY_[k]}, look_.radius(i), erase);
        drawnY_[k] = chain_.y(i);
        s.circle({x, 200 - drawnY_[k]}, look_.radius(i), look_.colour(i));
    }
    const std::vector<double> before = chain_.velocities();
    chain_.accelerate();
    if (singleStep_) {
        const QColor red = rgb(255, 0, 0);
        for (int i = 1; i <= chain_.lastPoint(); ++i) {
            const double x = look_.x(i);
            const double base = look_.barBaseY;
            s.line({x, base}, {x, base - look_.barScale * before[static_cast<std::size_t>(i)]}, erase);
            s.line({x, base}, {x, base - look_.barScale * chain_.v(i)}, red);
        }
    }
    ++frames_;
}

// Call this after changing the chain outside advanceFrame, or the next erase pass misses the
// circles on screen.
void MachineWindow::forgetDrawnChain() { drawnY_ = chain_.displacements(); }

// Calls 1 to 19 return false; the 20th resets the counter and returns true.
bool MachineWindow::tidyDue()
{
    if (++tidyCounter_ < 20)
        return false;
    tidyCounter_ = 0;
    return true;
}

// Adds four fixed lines, given in window units, above the surface. raise keeps them on top of the
// widgets created earlier.
void MachineWindow::addArrowToLeftEnd()
{
    auto* arrow = new LineShapes(this, QRect(120, 480, 240, 1200),
                                 {QLine(240, 480, 360, 480), QLine(225, 480, 225, 1680), QLine(120, 1320, 225, 1635),
                                  QLine(360, 1320, 225, 1650)});
    arrow->show();
    arrow->raise();
}

}  // namespace welle
