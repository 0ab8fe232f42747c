#pragma once

#include "runner.h"

#include <QDialog>
#include <QPoint>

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

    // Opens a box; `answered` gets the text, or "" on Cancel.
    static InputBox* ask(const InputBoxSpec& question, std::function<void(QString)> answered);
    // Asks again while `acceptable` rejects a non-empty answer; "" (Cancel or an empty
    // answer) is handed on as it is.
    static void askUntil(const InputBoxSpec& question, std::function<bool(const QString&)> acceptable,
                         std::function<void(QString)> answered);
    // The box now open, if any (tests answer it).
    static InputBox* current();

    QString text() const;
    void answer(const QString& text);   // types the text and presses OK
    void cancel();

private:
    QLineEdit* edit_;
};

// Awaitable forms for scripts.
inline auto askText(Runner& runner, InputBoxSpec question)
{
    return runner.waitFor<QString>([question](std::function<void(QString)> deliver) {
        InputBox::ask(question, std::move(deliver));
    });
}
inline auto askTextUntil(Runner& runner, InputBoxSpec question, std::function<bool(const QString&)> acceptable)
{
    return runner.waitFor<QString>([question, acceptable](std::function<void(QString)> deliver) {
        InputBox::askUntil(question, acceptable, std::move(deliver));
    });
}

}  // namespace shell
