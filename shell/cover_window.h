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
    void showOverScreen();
    // The program's own windows stay in front of the cover: they become its transients.
    void keepInFront(QWidget* window);

signals:
    // A click beside the program's windows: the program brings its current window back.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<QRgb> rowColours_;   // one per row of the window
};

}  // namespace shell
