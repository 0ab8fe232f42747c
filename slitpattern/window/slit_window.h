#pragma once

#include <QMainWindow>

#include "slitpattern/model/multi_slit.h"

class QInputDialog;
class QMessageBox;

// The program's one window: a menu bar of six commands over the form. Dragging across the
// strip shows the phasors for the angle under the mouse; the input boxes are opened without a
// nested event loop and answer through their finished signal, so "ask again" reopens the box.
namespace slitpattern {

class FormView;
class PatternStrip;
class PhasorPicture;

class SlitWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SlitWindow(QWidget* parent = nullptr);

    static QString programTitle();
    // Client area plus menu bar at 100 %.
    QSize designSize() const;

    const MultiSlit& model() const { return model_; }
    FormView* formView() const { return form_; }
    PatternStrip* patternStrip() const;
    PhasorPicture* phasorPicture() const;

public slots:
    // The strip was pressed or dragged at x (twips of the strip).
    void showAngleAt(double xTwips);
    void askWavelength();
    void askSpacing();
    void askSlitCount();
    void clearPictures();
    void showInfo();

private:
    enum class Question { None, Wavelength, Spacing, SlitCount };

    QAction* addCommand(const char* objectName, const QString& caption);
    void openQuestion(Question question);
    void reopenQuestionLater();
    void answerGiven(int result);
    void takeSlitCount(int n);

    MultiSlit model_;
    FormView* form_;
    QInputDialog* input_;
    QMessageBox* rangeMessage_;
    QMessageBox* info_;
    Question question_ = Question::None;
};

// Liberation Sans stands in for the fonts the window was designed with.
void installFontSubstitutions();

}  // namespace slitpattern
