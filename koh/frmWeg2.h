#pragma once

#include "model/which_way.h"
#include "staged_window.h"

#include <optional>

class QCheckBox;

namespace koh {

// Demonstration 15d: a grating of six slits; slits marked by check boxes carry which-way
// information. Per screen row the unmarked slits add their phasors (red, right), the marked
// ones only their intensities (blue, left), and both intensities add up (green, middle). A
// click on the red pattern shows the chain of the slit phasors of that row in PicZ.
class frmWeg2 : public StagedWindow {
    Q_OBJECT
public:
    enum Stage { Introduction = 0, Selection = 12, Computation = 14, ClickedRow = 2 };

    explicit frmWeg2(shell::Program& program);

    void pressSurface(QPointF at);
    void clearChains();

    bool marked(int slit) const { return marks_[std::size_t(slit - 1)]; }
    bool patternPresent() const { return patternPresent_; }
    int clicks() const { return clicks_; }
    int rowsScanned() const { return rowsScanned_; }
    int chainsDrawn() const { return chainsDrawn_; }
    // The bars of the last row drawn (red, blue, green; green 0 when not drawn).
    std::optional<WhichWayGrating::Row> lastRow() const { return lastRow_; }
    bool greenDrawn() const { return greenDrawn_; }
    QCheckBox* checkBox(int slit);

protected:
    shell::Script script() override;

private:
    void checkToggled(int slit, bool checked);
    void drawIntroduction();
    void drawSelection();
    void drawGrating(shell::Surface& on);
    void drawScale();
    void drawRow(double z);
    void drawChain();

    std::array<bool, WhichWayGrating::slits> marks_{};
    bool checkBoxesActive_ = false;
    bool patternPresent_ = false;
    int clicks_ = 0;
    double z_ = 0;
    double lambda_ = 633;
    int markedCount_ = 0;
    int rowsScanned_ = 0;
    int chainsDrawn_ = 0;
    bool greenDrawn_ = false;
    std::optional<WhichWayGrating> grating_;
    std::optional<WhichWayGrating::Row> lastRow_;
};

}  // namespace koh
