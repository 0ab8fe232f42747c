#pragma once

#include <QAbstractSlider>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <random>

class QWidget;

// A class at the keyboard and the mouse: one seeded random user event at a time on the real
// windows, through the window system's path (modal windows block as they do for a user).
namespace soak {

class User {
public:
    User(std::uint64_t seed, QString scratchFolder);

    // Performs one event and says what it was; how long the user then waits before the next.
    struct Step {
        QString description;
        std::chrono::milliseconds pause;
    };
    Step act();

    // Answers that a class types into input boxes.
    static const QStringList& hostileAnswers();

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    QString clickButton(bool twice);
    QString pressOnSurface();
    QString moveSlider(std::chrono::milliseconds& pause);
    QString pressKey();
    QString typeAnswer();
    QString closeWindow();
    QString chooseMenuCommand();
    QString answerFileDialog();

    std::mt19937_64 engine_;
    QPointer<QAbstractSlider> heldSlider_;   // pressed by the last event, released by the next
    QPoint heldAt_;
    QString scratch_;
    int files_ = 0;
};

}  // namespace soak
