#pragma once

#include "fixed_window.h"
#include "program.h"
#include "surface.h"

namespace epr {

// "Übersicht": the table of contents of the program, printed on a white surface in pixels;
// "Weiter" goes back to the sub-menu, as any other way of closing it does.
class Form2 : public shell::FixedWindow {
    Q_OBJECT
public:
    explicit Form2(shell::Program& program);

    shell::Surface& surface() { return *surface_; }
    // The texts as printed, in order, for the tests: position and text.
    struct Line {
        QPointF at;
        double points;
        bool bold;
        QString text;
    };
    static const std::vector<Line>& contents();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void back();

    shell::Program& program_;
    shell::Surface* surface_;
    bool left_ = false;
};

}  // namespace epr
