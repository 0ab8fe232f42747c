#pragma once

#include "demo_window.h"
#include "model/mirror_strips.h"
#include "model/spiral_fit.h"

#include <QPointF>

#include <vector>

namespace refl {

// Where a mirror demonstration draws its strip walk, in logical units.
struct MirrorScene {
    QPointF origin;            // model x = 0 on the mirror line
    double stripTop = 0;       // the strips' boxes reach from here down to the mirror line
    QPointF source;
    QPointF target;
    bool twoPointerRows = true;   // strips 51 on get a second row of pointers
    double barScale = 0;          // run-time bar height per mm of path; 0: no bars
};

// What the three mirror demonstrations (9a to 9c) share: the run button that hides the note
// line first, the menu button `cmdEnde`, and the pictures of the strip walk: the mirror, a
// strip's two paths, its pointer, its run-time bar, the spiral and its resultant.
class MirrorWindow : public shell::DemoWindow {
    Q_OBJECT
public:
    MirrorWindow(shell::Program& program, const shell::DemoSetup& setup, const MirrorScene& scene);

    // Strips walked so far, over all runs: a frame of the walk is one strip.
    long framesDrawn() const { return framesDrawn_; }
    const MirrorScene& scene() const { return scene_; }
    QPointF spiralOrigin() const { return spiralOrigin_; }
    double spiralScale() const { return spiralScale_; }
    Phasor sum() const { return sum_; }
    // Where a sum of strip phasors lies in the spiral now being drawn.
    QPointF spiralPoint(Phasor sum) const { return spiralOrigin_ + QPointF(spiralScale_ * sum.x, -spiralScale_ * sum.y); }
    // The line under the spiral that gives the resultant's length, as last printed.
    QString resultantText() const { return resultantText_; }

    static const QColor pathRed;
    static const QColor resultRed;
    static const QColor spiralBlue;
    static const QColor pointerBlue;
    static const QColor lawGreen;
    static const QColor textGreen;

protected:
    void onRunButton() override;

    void moveTarget(QPointF target) { scene_.target = target; }
    QPointF mirrorPoint(double modelX) const { return {scene_.origin.x() + modelX, scene_.origin.y()}; }
    // The mirror from the last strip down to the first, leaving out the scratched ones.
    template <class Scratched>
    void drawMirror(int strips, Scratched scratched)
    {
        for (int i = strips; i >= 1; --i)
            if (!scratched(i))
                drawStripBox(i);
    }
    void drawStripBox(int strip);
    // The 26 + 26 dots of a strip's path source -> mirror point -> target, and their wipe.
    void drawPaths(QPointF mirrorPoint, const QColor& colour);
    void drawRunTimeAxes();
    void drawRunTimeBar(int strip, double pathLength);
    void markMinimumBar(int strip, double pathLength);
    void drawPointer(int strip, Phasor stripPhasor);
    // Adds a strip phasor to the chain and draws the new link.
    void extendSpiral(Phasor stripPhasor);
    void drawResultant();
    // The resultant's length(s) in bold red at the bottom; `before` only in a second run.
    void printResultantLength(const QString& lead, double length);
    void printEarlierLength(double length);
    void showNote(const QString& text);
    void hideNote();
    void startWalk(QPointF spiralOrigin)
    {
        spiralOrigin_ = spiralOrigin;
        sum_ = {};
    }
    // Sizes the spirals of the runs to come so that each stays within the region, all at one
    // scale (at most the usual 1.5); `chains` are their strip phasors in walking order.
    void fitSpirals(const std::vector<std::vector<Phasor>>& chains, const Region& region);
    // The origin nearest the preferred one at which chain number `chain` stays in the region.
    QPointF fittedOrigin(std::size_t chain, QPointF preferred) const;
    void countFrame() { ++framesDrawn_; }

private:
    std::vector<QPointF> dots(QPointF from, QPointF to) const;

    MirrorScene scene_;
    QPointF spiralOrigin_;
    double spiralScale_ = 1.5;
    Region spiralRegion_;
    std::vector<ChainExtent> chains_;
    Phasor sum_;
    long framesDrawn_ = 0;
    QString resultantText_;
};

}  // namespace refl
