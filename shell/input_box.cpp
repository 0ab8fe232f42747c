#include "input_box.h"

#include "units.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace shell {
namespace {
QPointer<InputBox> g_current;
}

InputBox::InputBox(const InputBoxSpec& question, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InputBox"));
    setWindowTitle(question.title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Units::font(QStringLiteral("MS Sans Serif"), 9.75));

    auto* layout = new QVBoxLayout(this);
    QString prompt = question.prompt;
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(promptLabel);
    edit_ = new QLineEdit(question.defaultText, this);
    edit_->selectAll();
    layout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const QMargins margins = layout->contentsMargins();
    edit_->setMinimumWidth(Units::px(4800) - margins.left() - margins.right());
    // The box is exactly as large as its prompt, field and buttons need, at any zoom and
    // screen density: no band the window manager could stretch open, no handle to resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    if (question.positionTwips.x() >= 0 && question.positionTwips.y() >= 0) {
        move(Units::px(question.positionTwips.x()), Units::px(question.positionTwips.y()));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

QString InputBox::text() const { return edit_->text(); }

void InputBox::answer(const QString& text)
{
    edit_->setText(text);
    accept();
}

void InputBox::cancel() { reject(); }

InputBox* InputBox::current() { return g_current; }

InputBox* InputBox::ask(const InputBoxSpec& question, QWidget* owner, std::function<void(QString)> answered)
{
    auto* box = new InputBox(question, owner);
    g_current = box;
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int result) {
        const QString text = result == QDialog::Accepted ? box->text() : QString();
        if (g_current == box)
            g_current = nullptr;
        answered(text);
    });
    // open() would make the box modal for its owner alone and let the cover and the
    // program's other windows take clicks; the box must block the whole program.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

void InputBox::askUntil(const InputBoxSpec& question, QWidget* owner, std::function<bool(const QString&)> acceptable,
                        std::function<void(QString)> answered)
{
    // An owner that is gone asks nothing more.
    QPointer<QWidget> guard(owner);
    const bool owned = owner != nullptr;
    ask(question, owner, [question, guard, owned, acceptable, answered](QString text) {
        if (text.isEmpty() || acceptable(text))
            answered(text);
        else if (!owned || guard)
            askUntil(question, guard, acceptable, answered);
    });
}

}  // namespace shell
