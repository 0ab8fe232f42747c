#pragma once

#include "controls.h"
#include "units.h"

#include <QWidget>

#include <optional>

// A top-level window laid out in twips: fixed client size, built from a control table,
// centred on the primary screen.
namespace shell {

enum class Chrome {
    TitleBar,     // fixed border, title bar, no minimise, maximise or close box
    Borderless,   // no border, no title bar, not in the task bar
};

struct WindowSpec {
    QString name;
    QString caption;
    QSize clientTwips;
    QColor background = windowColour();
    Chrome chrome = Chrome::TitleBar;
    double fontPoints = 8.25;   // controls without a size of their own take this one
    std::vector<ControlSpec> controls;
};

class FixedWindow : public QWidget {
    Q_OBJECT
public:
    explicit FixedWindow(const WindowSpec& design, QWidget* parent = nullptr);

    Controls& controls() { return controls_; }
    QPushButton* button(const QString& name) const { return controls_.button(name); }
    // Left = share x (screen width - window width), top likewise with the vertical share, by
    // the window's outer size, frame included. A window already there is not moved, so the
    // handlers that centre a window again never make it jump.
    void centre(double horizontalShare = 0.5, double verticalShare = 0.5);

protected:
    void showEvent(QShowEvent* event) override;
    // Builds the table's controls on top of whatever the window already holds.
    void build(const std::vector<ControlSpec>& table) { buildControls(this, table, controls_, fontPoints_); }

private:
    QMargins frame() const;
    void placeCentred();
    void placeOnceFramed(int attempt);

    Controls controls_;
    double fontPoints_;
    Chrome chrome_;
    std::optional<QPointF> centredShares_;
    QMargins placedWithFrame_;
};

}  // namespace shell
