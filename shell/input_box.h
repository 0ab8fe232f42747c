#pragma once

#include "runner.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QLineEdit;

// The modal input box: a prompt whose lines are separated by carriage returns, a title, a
// default text and a position on the screen in twips. The answer is text, empty on Cancel.
// It is opened with open() and awaited by the script, never run in a loop of its own.
namespace shell {

struct InputBoxSpec {
    QString prompt;
    QString title;
    QString defaultText;
    QPoint positionTwips{-1, -1};   // top left corner on the screen; centred when negative
};

class InputBox : public QDialog {
    Q_OBJECT
public:
    explicit InputBox(const InputBoxSpec& question, QWidget* parent = nullptr);

    // Opens a box that belongs to `owner` and blocks every window of the program until it is
    // answered; `answered` gets the text, or "" on Cancel. Closing the owner closes the box.
    static InputBox* ask(const InputBoxSpec& question, QWidget* owner, std::function<void(QString)> answered);
    // Asks again while `acceptable` rejects a non-empty answer; "" (Cancel or an empty
    // answer) is handed on as it is.
    static void askUntil(const InputBoxSpec& question, QWidget* owner, std::function<bool(const QString&)> acceptable,
                         std::function<void(QString)> answered);
    // The box now open, if any (tests answer it).
    static InputBox* current();

    QString text() const;
    void answer(const QString& text);   // types the text and presses OK
    void cancel();

private:
    QLineEdit* edit_;
};

// Awaitable forms for scripts: the box belongs to the runner's window.
inline auto askText(Runner& runner, InputBoxSpec question)
{
    QPointer<QWidget> owner = qobject_cast<QWidget*>(runner.parent());
    return runner.waitFor<QString>([question, owner](std::function<void(QString)> deliver) {
        InputBox::ask(question, owner, std::move(deliver));
    });
}
inline auto askTextUntil(Runner& runner, InputBoxSpec question, std::function<bool(const QString&)> acceptable)
{
    QPointer<QWidget> owner = qobject_cast<QWidget*>(runner.parent());
    return runner.waitFor<QString>([question, owner, acceptable](std::function<void(QString)> deliver) {
        InputBox::askUntil(question, owner, acceptable, std::move(deliver));
    });
}

}  // namespace shell
