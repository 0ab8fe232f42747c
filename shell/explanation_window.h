#pragma once

#include "fixed_window.h"

// "Erläuterungen": the explanatory text of a demonstration or a topic, a bold title label and
// body labels in Arial 12 pt, closed by its OK button.
namespace shell {

struct ExplanationSpec {
    QString name;            // frmtxt, frmtxtB, ...
    QSize clientTwips;
    std::vector<ControlSpec> controls;   // text(0), text(1), ..., OKButton
};

// A label of an explanation window: "Arial" 12 pt, transparent, word wrap.
ControlSpec explanationText(int index, int x, int y, int w, int h, const QString& text);
ControlSpec explanationOk(int x, int y, int w, int h);

class ExplanationWindow : public FixedWindow {
    Q_OBJECT
public:
    explicit ExplanationWindow(const ExplanationSpec& design, QWidget* parent = nullptr);

signals:
    // Once, when the window has gone from the screen after its close: by then it blocks
    // nothing any more, so the run may go on.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool closing_ = false;
    bool closedOnce_ = false;
};

}  // namespace shell
