/*
 * Main window: builds the client area, six menu commands, one reusable input dialog and two
 * message boxes, all shown with open() so nothing blocks. Dragging on the strip turns x into an
 * angle, from 0 at the left to 90 at the strip's right end. It then shows the phasors for that
 * angle, records a bar, moves the marker and rays, and writes angle and intensity into the title.
 * Questions run as a small state machine: question_ names the open one, and answerGiven judges the
 * text. It then applies the answer and clears both pictures, reopens the same question through the
 * event queue, or shows the range message, whose closing reopens it.
 */
#include "slitpattern/window/slit_window.h"

#include <QFont>
#include <QIcon>
#include <QInputDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "slitpattern/window/form_view.h"
#include "slitpattern/window/input_rules.h"
#include "slitpattern/window/pictures.h"
#include "slitpattern/window/raster_target.h"

#ifndef SLITPATTERN_VERSION
// Fallback version text when the build defines none.
#define SLITPATTERN_VERSION "0"
#endif

namespace slitpattern {

namespace {

// Window position at 100 %, in twips.
constexpr QPointF kWindowPosition{1290, 2055};

QIcon makeIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    // A black chain of three links and a red line from its start to its end, on 32 by 32 pixels.
    const QPointF chain[] = {{4, 26}, {13, 26}, {21, 21}, {25, 12}};
    painter.drawPolyline(chain, 4);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(chain[0], chain[3]);
    return QIcon(pixmap);
}

QString captionNumber(double v)
{
    // The default locale follows the system, so the decimal separator may be a comma. In an
    // English locale 45 gives "45.00", and larger values get no grouping.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', 2);
}

}  // namespace

void installFontSubstitutions()
{
    // A function-local static is initialised once, so the substitutions are inserted only on the
    // first call however many windows are built.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

QString SlitWindow::programTitle()
{
    return QStringLiteral("slitpattern");
}

SlitWindow::SlitWindow(QWidget* parent)
    : QMainWindow(parent),
      model_(form::phasorPicture.width(), form::phasorPicture.height()),
      form_(nullptr),
      input_(nullptr),
      rangeMessage_(nullptr),
      info_(nullptr)
{
    installFontSubstitutions();
    setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(makeIcon());

    // form_ must exist before patternStrip() is called, since it reaches the strip through form_.
    form_ = new FormView(model_, this);
    setCentralWidget(form_);
    connect(patternStrip(), &PatternStrip::dragged, this, &SlitWindow::showAngleAt);

    connect(addCommand("MLambda", QStringLiteral("Wellenlänge")), &QAction::triggered, this,
            &SlitWindow::askWavelength);
    connect(addCommand("MG", QStringLiteral("Abstand der Spalten")), &QAction::triggered, this,
            &SlitWindow::askSpacing);
    connect(addCommand("MAnz", QStringLiteral("Anzahl der Spalten")), &QAction::triggered, this,
            &SlitWindow::askSlitCount);
    connect(addCommand("MClear", QStringLiteral("alles löschen")), &QAction::triggered, this,
            &SlitWindow::clearPictures);
    connect(addCommand("MInfo", QStringLiteral("Info")), &QAction::triggered, this,
            &SlitWindow::showInfo);
    connect(addCommand("MEnd", QStringLiteral("Ende")), &QAction::triggered, this,
            &QWidget::close);

    input_ = new QInputDialog(this);
    input_->setObjectName(QStringLiteral("Eingabe"));
    input_->setWindowTitle(programTitle());
    input_->setInputMode(QInputDialog::TextInput);
    input_->setOkButtonText(QStringLiteral("OK"));
    input_->setCancelButtonText(QStringLiteral("Abbrechen"));
    // finished fires on OK and on Cancel alike; answerGiven tells them apart.
    connect(input_, &QDialog::finished, this, &SlitWindow::answerGiven);

    rangeMessage_ = new QMessageBox(QMessageBox::NoIcon, programTitle(),
                                    QStringLiteral("Die Anzahl der Spalte muss zwischen 2 und 7 liegen."),
                                    QMessageBox::Ok, this);
    rangeMessage_->setObjectName(QStringLiteral("Bereich"));
    rangeMessage_->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // Closing the range message brings the slit-count question back.
    connect(rangeMessage_, &QDialog::finished, this, &SlitWindow::reopenQuestionLater);

    info_ = new QMessageBox(QMessageBox::NoIcon, programTitle(),
                            QStringLiteral("slitpattern\nInterferenz an 2 bis 7 Spalten, "
                                           "erklärt mit Zeigern\nVersion " SLITPATTERN_VERSION),
                            QMessageBox::Ok, this);
    info_->setObjectName(QStringLiteral("Info"));
    info_->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));

    // Dialogs are windows of their own and do not inherit the main window's font.
    for (QWidget* dialog : {static_cast<QWidget*>(input_), static_cast<QWidget*>(rangeMessage_),
                            static_cast<QWidget*>(info_)})
        dialog->setFont(font());

    resize(designSize());
    // 1290 / 15 = 86 and 2055 / 15 = 137 pixels.
    move((kWindowPosition / kTwipsPerPixel).toPoint());
}

QSize SlitWindow::designSize() const
{
    return FormView::designSize() + QSize(0, menuBar()->sizeHint().height());
}

PatternStrip* SlitWindow::patternStrip() const
{
    return form_->patternStrip();
}

PhasorPicture* SlitWindow::phasorPicture() const
{
    return form_->phasorPicture();
}

QAction* SlitWindow::addCommand(const char* objectName, const QString& caption)
{
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void SlitWindow::showAngleAt(double xTwips)
{
    // x = 5167.5 twips gives 45 degrees; the strip's full width gives 90.
    const double theta = xTwips / form::patternStrip.width() * 90;
    const PhasorSum sum = phasorPicture()->showAngle(theta);
    // The sum's length from the phasor picture becomes the bar height, so showAngle must run
    // first.
    patternStrip()->addBar(theta, sum.length);
    patternStrip()->setMarkerX(xTwips);
    form_->setRayAngle(theta);
    setWindowTitle(QStringLiteral("Winkel: ") + captionNumber(theta) +
                   QStringLiteral("; Intensität: ") + captionNumber(sum.amplitudePercent) +
                   QStringLiteral(" Prozent"));
}

void SlitWindow::askWavelength()
{
    openQuestion(Question::Wavelength);
}

void SlitWindow::askSpacing()
{
    openQuestion(Question::Spacing);
}

void SlitWindow::askSlitCount()
{
    openQuestion(Question::SlitCount);
}

void SlitWindow::clearPictures()
{
    patternStrip()->clear();
    phasorPicture()->clear();
}

void SlitWindow::showInfo()
{
    info_->open();
}

void SlitWindow::openQuestion(Question question)
{
    // Set before the dialog opens so that answerGiven knows which judge to use, and so that a
    // reopen asks the same question.
    question_ = question;
    switch (question) {
    case Question::Wavelength:
        input_->setLabelText(QStringLiteral("Geben Sie bitte die Wellenlänge ein."));
        // The current value in its shortest round-trip form is the default answer.
        input_->setTextValue(QString::fromStdString(numberAsDefaultText(model_.wavelength())));
        break;
    case Question::Spacing:
        input_->setLabelText(QStringLiteral("Geben Sie bitte die Gitterkonstante ein."));
        input_->setTextValue(QString::fromStdString(numberAsDefaultText(model_.spacing())));
        break;
    case Question::SlitCount:
        input_->setLabelText(
            QStringLiteral("Wie viele Spalten sollen mit einander interferieren?"));
        input_->setTextValue(QString::number(model_.slitCount()));
        break;
    case Question::None:
        return;
    }
    input_->open();
}

void SlitWindow::reopenQuestionLater()
{
    // Queued, so the box that just closed has finished closing before it opens again.
    QMetaObject::invokeMethod(
        this, [this] { openQuestion(question_); }, Qt::QueuedConnection);
}

void SlitWindow::answerGiven(int result)
{
    // Cancel keeps the current value: a user is never trapped in the box.
    if (result != QDialog::Accepted) {
        // Cleared so that no later reopen brings this question back.
        question_ = Question::None;
        return;
    }
    // UTF-8 text; readTypedNumber only looks at ASCII characters, so any other character simply
    // ends the number.
    const std::string text = input_->textValue().toStdString();
    Verdict verdict = Verdict::AskAgain;
    switch (question_) {
    case Question::Wavelength: {
        // A new wavelength is judged together with the spacing it will be used with.
        const LengthAnswer answer = judgeWavelength(text, model_.spacing());
        verdict = answer.verdict;
        if (verdict == Verdict::Take)
            model_.setWavelength(answer.value);
        break;
    }
    case Question::Spacing: {
        const LengthAnswer answer = judgeSpacing(text, model_.wavelength());
        verdict = answer.verdict;
        if (verdict == Verdict::Take)
            model_.setSpacing(answer.value);
        break;
    }
    case Question::SlitCount: {
        const CountAnswer answer = judgeSlitCount(text);
        verdict = answer.verdict;
        if (verdict == Verdict::Take)
            takeSlitCount(answer.value);
        break;
    }
    case Question::None:
        return;
    }
    switch (verdict) {
    case Verdict::Take:
        question_ = Question::None;
        // New parameters make what both pictures show stale, so both are cleared.
        clearPictures();
        break;
    case Verdict::AskAgain:
        // question_ stays set, so the box returns with the current value as its default again.
        reopenQuestionLater();
        break;
    case Verdict::AskAgainAfterMessage:
        // question_ stays set; the message's finished signal reopens the question.
        rangeMessage_->open();
        break;
    }
}

void SlitWindow::takeSlitCount(int n)
{
    model_.setSlitCount(n);
    // The sketch shows as many openings as slits.
    form_->update();
}

}  // namespace slitpattern
