#pragma once

#include <QWidget>

#include <vector>

// The full-screen background of a program run: the blue-to-white gradient picture stretched
// over the whole screen, painted row by row. It takes no input and stays out of the task bar.
namespace shell {

class CoverWindow : public QWidget {
    Q_OBJECT
public:
    explicit CoverWindow(QWidget* parent = nullptr);
    // With `front`, the window the user waits for: on X11 the server fills the cover only after
    // front's first paint, so that a 4K fill does not delay it. Front is on top once both are up.
    void showOverScreen(QWidget* front = nullptr);
    // The program's own windows stay in front of the cover: they become its transients.
    void keepInFront(QWidget* window);

signals:
    // A click beside the program's windows: the program brings its current window back.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fillByServer();
    int screenRows() const;

    std::vector<QRgb> rowColours_;   // one per row of the window
    QWidget* awaited_ = nullptr;     // the window whose first paint the server's fill waits for
    int serverRows_ = 0;             // the rows the server has as background, 0 for none
};

}  // namespace shell
