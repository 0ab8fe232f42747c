#pragma once

#include "fourier_window.h"
#include "model/hand_curve.h"

namespace fourier {

// Demonstration 5d: a curve drawn with the mouse over a dotted field is analysed into its
// mean and 60 cosine and 60 sine components and put together again. The first click of the
// run button closes the gaps, the second analyses.
class frmFour3 : public FourierWindow {
    Q_OBJECT
public:
    explicit frmFour3(shell::Program& program);

    const HandCurve& curve() const { return curve_; }
    // The surface point of column i at value f: (5i, 170 + f).
    static double columnX(int column) { return 5.0 * column; }

protected:
    shell::Script script() override;

private:
    void pointerMoved(Qt::MouseButtons buttons, QPointF at);
    void drawField();
    void analyse();

    HandCurve curve_;
};

}  // namespace fourier
