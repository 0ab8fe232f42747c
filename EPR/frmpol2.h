#pragma once

#include "model/polarization.h"
#include "model/wave_figure.h"
#include "stage_window.h"

namespace epr {

// Demonstration 18d: photon pairs at two two-channel polarizers P1 and P2. Part 1: two
// separate sources; part 2: an entangled pair at parallel polarizers; part 3: P1 turned while
// photon 1 is under way, P2 far away and upright. Each part flies one pair, then counts 4000.
class frmpol2 : public StageWindow {
    Q_OBJECT
public:
    explicit frmpol2(shell::Program& program);

    int part() const { return part_; }
    const PairCounts& counts() const { return counts_; }
    int pairs() const { return n_; }
    int marks() const { return marks_; }
    int flightStep() const { return r_; }
    double angleP1() const { return angleP1_; }
    double angleP2() const { return angleP2_; }
    double commonAngle() const { return common_; }
    double turnP1() const { return turn_; }
    // The result lines of the last run, as printed.
    const QStringList& results() const { return results_; }

protected:
    shell::Script script() override;
    shell::ExplanationSpec textWindow() override;
    void afterTextOpened() override { setRunCaption(QStringLiteral("&Start")); }

private:
    void drawIntroduction();
    void polarizer(Pt centre, double degrees);
    void channelMarkers(Pt centre, double degrees, double side);
    void fillDot(Pt centre, double degrees, bool blue, int count);
    void source(Pt q, QColor colour);
    void axis(shell::DrawStyle style, QColor colour);
    void photon(Pt at, QColor colour);
    void wipe(double x1, double y1, double x2, double y2);
    void text(double x, double y, const QString& t, QColor colour);
    void showScroll(int which, bool shown);
    void p1Moved(int value);
    void p2Moved(int value);
    void p3Moved(int value);
    void setupOne();
    void setupTwo();
    void setupThree();
    void onePair(int index);
    void resultLine(double x, double y, QColor colour, const QString& lead, int count, double percent, const QString& tail);
    void startOver();

    int part_ = 0;
    Pt q1_, q2_;   // where photon 1 and photon 2 start
    int r_ = 0;
    double angleP1_ = 0, angleP2_ = 0, common_ = 0, turn_ = 0;
    int n_ = 0, marks_ = 0;
    PairCounts counts_;
    QStringList results_;
};

}  // namespace epr
