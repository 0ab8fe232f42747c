#include "demo_window.h"

#include "printing.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>

namespace shell {

DemoWindow::DemoWindow(Program& program, const DemoSetup& setup)
    : FixedWindow(setup.window),
      program_(program),
      setup_(setup),
      surface_(new Surface(this, setup.window.clientTwips, setup.scale, setup.window.background)),
      runner_(setup.protocol, program.scheduler(), [this] { return script(); }, this)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->lower();
    surface_->drawWidth = setup.drawWidth;
    surface_->setFontSize(setup.fontPoints);
    surface_->setFontBold(setup.fontBold);
    runner_.setCalibration([&program] { return program.calibration(); });
    wireStandardControls();
    centre();
    program.adopt(this);
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::wireStandardControls()
{
    // A button pressed by its Alt+letter or the space bar clicks a moment later, when the
    // window may have been left already: such a click must not start a pass or open a window
    // on a window that is off the screen (the text and print buttons see to it themselves).
    Controls& c = controls();
    if (QPushButton* run = c.button(QStringLiteral("cmdStart"))) {
        connect(run, &QPushButton::clicked, this, [this] {
            if (!left_)
                onRunButton();
        });
        connect(&runner_, &Runner::captionChanged, run, &QPushButton::setText);
        connect(&runner_, &Runner::runButtonEnabled, run, [run] { run->setEnabled(true); });
    }
    if (QPushButton* again = c.button(setup_.againButton))
        connect(again, &QPushButton::clicked, this, [this] {
            if (!left_)
                onAgainButton();
        });
    for (const auto* name : {"cmdNeu", "cmdExit"})
        if (QString::fromLatin1(name) != setup_.againButton)
            if (QPushButton* menu = c.button(QString::fromLatin1(name)))
                connect(menu, &QPushButton::clicked, this, &DemoWindow::leave);
    if (QPushButton* text = c.button(setup_.textButton))
        connect(text, &QPushButton::clicked, this, &DemoWindow::showExplanation);
    for (const auto* name : {"cmdPrint", "cmdDruck"})
        if (QPushButton* printButton = c.button(QString::fromLatin1(name)))
            connect(printButton, &QPushButton::clicked, this, &DemoWindow::print);
    if (QScrollBar* speed = c.scrollBar(setup_.speedSlider)) {
        runner_.setFrameDelay(setup_.delayConstant, [speed] { return speed->value(); });
        speed->installEventFilter(this);
    }
    connect(&runner_, &Runner::leaveRequested, this, &DemoWindow::leave);
}

void DemoWindow::startOnLoad()
{
    runner_.setStage(0);
    runner_.setRunFlag(1);
    runner_.runClick();
}

void DemoWindow::leave()
{
    if (left_)
        return;
    left_ = true;
    runner_.leave();
    // An explanation window or input box still open goes with the window it belongs to.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            child->close();
    hide();
    // The holds went with the visit; a button still down on the slider cannot release one.
    sliderHeld_ = false;
    if (kept_)
        runner_.reset();
    else
        deleteLater();
    program_.cover();
    program_.showSubMenu();
}

void DemoWindow::reopen()
{
    left_ = false;
    centre();
    show();
    raise();
    activateWindow();
}

void DemoWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    leave();
}

ExplanationWindow* DemoWindow::showExplanation()
{
    auto* window = new ExplanationWindow(setup_.explanation, this);
    if (left_) {
        window->deleteLater();   // a click landing after the leave: nothing opens
        return window;
    }
    runner_.hold();
    QPointer<DemoWindow> self(this);
    connect(window, &ExplanationWindow::closed, this, [self] {
        if (!self || self->left_)
            return;
        self->runner_.afterExplanation(self->setup_.textKind);
        self->runner_.release();
    });
    window->centre();
    window->show();
    return window;
}

void DemoWindow::print()
{
    if (left_)
        return;
    runner_.hold();
    QPointer<DemoWindow> self(this);
    printWindow(
        this,
        [self](bool printed) {
            if (!self)
                return;
            // Printing makes the picture the window's background, as the printed page shows it;
            // a print that was cancelled or failed leaves the window as it was.
            if (printed)
                self->freezePictures();
            self->runner_.release();
        },
        setup_.printsSurfaceOnly ? static_cast<QWidget*>(surface_) : nullptr);
}

void DemoWindow::freezePictures()
{
    surface_->freeze();
    for (const QString& name : setup_.frozenWhenPrinting)
        if (Surface* box = controls().pictureBox(name))
            box->freeze();
}

bool DemoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse button held on the speed slider halts the script until it is released.
    if (watched == controls().scrollBar(setup_.speedSlider)) {
        if (event->type() == QEvent::MouseButtonPress && !sliderHeld_) {
            sliderHeld_ = true;
            runner_.hold();
        } else if (event->type() == QEvent::MouseButtonRelease && sliderHeld_) {
            sliderHeld_ = false;
            runner_.release();
        }
    }
    return FixedWindow::eventFilter(watched, event);
}

}  // namespace shell
