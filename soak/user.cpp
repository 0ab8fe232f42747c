/*
 * Acts as a random user on whatever Qt windows are showing, using a seeded engine so that the same
 * seed replays the same steps. act() picks one kind of action by weight and calls a helper that
 * finds its targets among the visible controls of the sorted window list and sends QTest mouse or
 * key events to their QWindow. A helper returns an empty description when it finds nothing to act
 * on, and act() then draws again. A slider press may stay held from one call to the next; the next
 * act() releases it before anything else. File dialogs are kept out of the random clicks and are
 * answered only by answerFileDialog, which names its files inside the scratch folder.
 */
#include "user.h"

#include "rules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace soak {

namespace {

using std::chrono::milliseconds;

// The order of Qt's window list is a hash order; a replay needs the same order every time.
QList<QWidget*> visibleWindows()
{
    // Only windows with a native handle are listed, since every QTest event below is sent to a
    // QWindow.
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle())
            windows.append(w);
    // Sorting by the described name gives the same order for the same set of windows, whatever
    // order Qt hands them out in.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return Rules::describe(a) < Rules::describe(b);
    });
    return windows;
}

// Windows a user clicks around in; file dialogs are answered on their own, so that random
// clicks never make folders or pick files outside the scratch folder.
QList<QWidget*> clickableWindows()
{
    QList<QWidget*> windows = visibleWindows();
    windows.removeIf([](const QWidget* w) { return qobject_cast<const QFileDialog*>(w) != nullptr; });
    return windows;
}

// Collects controls of type T that are visible in a clickable window. With enabledOnly false,
// disabled controls count too; pressKey uses that when it gathers accelerator letters.
template <class T>
QList<T*> visibleChildren(bool enabledOnly)
{
    QList<T*> found;
    for (QWidget* window : clickableWindows())
        for (T* child : window->findChildren<T*>())
            // A dialog's controls belong to the dialog's own window, not to its owner's.
            if (child->window() == window && child->isVisible() && (!enabledOnly || child->isEnabled()))
                found.append(child);
    return found;
}

// Label for the step log: the window's object name, a dot and the widget's object name, plus a
// button's text in quotes.
QString name(const QWidget* w)
{
    QString text = w->window()->objectName() + u'.' + w->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    return text;
}

// QTest positions are in the coordinates of the top-level window that receives the event, so
// widget-local points are mapped up to it.
QPoint inWindow(const QWidget* w, QPoint local) { return w->mapTo(w->window(), local); }

// The window manager does not close a window that a modal window blocks.
bool blockedByModal(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // With no modal window, or when the window is the modal one itself, nothing blocks it.
    if (!modal || modal == window)
        return false;
    // A window that has the modal one among its ancestors is not blocked by it.
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget())
        if (p == modal)
            return false;
    // An application-modal window blocks every other window.
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal one blocks only the window whose hierarchy holds its parent, so a dialog
    // opened with open() on window W blocks W but not an unrelated window.
    for (const QWidget* p = modal->parentWidget(); p; p = p->parentWidget())
        if (p->window() == window)
            return true;
    return false;
}

}  // namespace

// Inputs for line edits: empty, not a number, beyond the range of double, nan and inf, negative
// zero, a comma as decimal point, a leading space, ten thousand digits, control characters, and
// characters outside the Basic Multilingual Plane.
const QStringList& User::hostileAnswers()
{
    static const QStringList answers{
        QString(), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-0"), QStringLiteral("0,5"),
        QStringLiteral(" 0.5"), QString(10'000, u'9'), QStringLiteral("\x01\x07\x1b\t\r\n"),
        QStringLiteral("\U0001D11E\U0001F600"),
        // Sound answers too, so that the scripts get past their questions.
        QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0.5"), QStringLiteral("20"),
        QStringLiteral("500"), QStringLiteral("-2")};
    return answers;
}

User::User(std::uint64_t seed, QString scratchFolder) : engine_(seed), scratch_(std::move(scratchFolder)) {}

User::Step User::act()
{
    // Every step gets a short random pause by default; only the wait and the slider hold set a
    // longer one.
    Step step{QString(), milliseconds(pick(25))};
    // A slider held by the previous step is released before anything else, at the spot where it
    // was pressed. The QPointer copy skips the release when the slider was deleted in the
    // meantime.
    if (heldSlider_) {
        QPointer<QAbstractSlider> slider = std::exchange(heldSlider_, nullptr);
        if (slider && slider->window()->windowHandle())
            QTest::mouseRelease(slider->window()->windowHandle(), Qt::LeftButton, {}, heldAt_);
        step.description = QStringLiteral("release the held slider");
        return step;
    }
    // Half the steps first try a file dialog. When none is open, or it has no name box, the step
    // goes on to the weighted choice.
    if (chance(0.5))
        if (QString answered = answerFileDialog(); !answered.isEmpty())
            return {answered, step.pause};
    // Weighted toward buttons, as a class clicks them most.
    static const int weights[] = {30, 8, 12, 8, 12, 15, 4, 4, 5};
    // The weights sum to 98, so a single click is drawn with chance 30/98 (about 31%), and closing
    // a window or waiting each with 4/98.
    std::discrete_distribution<int> kind(std::begin(weights), std::end(weights));
    // A kind that finds no target leaves the description empty, and another kind is drawn, up to
    // 20 draws. Waiting always fills the description.
    for (int attempt = 0; attempt < 20 && step.description.isEmpty(); ++attempt) {
        switch (kind(engine_)) {
        case 0: step.description = clickButton(false); break;
        case 1: step.description = clickButton(true); break;
        case 2: step.description = pressOnSurface(); break;
        case 3: step.description = moveSlider(step.pause); break;
        case 4: step.description = pressKey(); break;
        case 5: step.description = typeAnswer(); break;
        case 6: step.description = closeWindow(); break;
        case 7:
            step.pause = milliseconds(200 + pick(600));
            step.description = QStringLiteral("wait %1 ms").arg(step.pause.count());
            break;
        case 8: step.description = chooseMenuCommand(); break;
        }
    }
    if (step.description.isEmpty())
        step.description = QStringLiteral("nothing to do");
    return step;
}

QString User::clickButton(bool twice)
{
    // Buttons, option buttons and check boxes.
    const QList<QAbstractButton*> buttons = visibleChildren<QAbstractButton>(true);
    if (buttons.isEmpty())
        return {};
    QAbstractButton* button = buttons[pick(buttons.size())];
    const QString what = name(button);
    QWindow* window = button->window()->windowHandle();
    // The click lands on the button's centre, mapped into its window.
    const QPoint at = inWindow(button, button->rect().center());
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    return (twice ? QStringLiteral("double-click ") : QStringLiteral("click ")) + what;
}

QString User::pressOnSurface()
{
    const QList<QWidget*> windows = clickableWindows();
    if (windows.isEmpty())
        return {};
    // A random window is pressed at a random point: with the left button 85% of the time,
    // otherwise with the right.
    QWidget* target = windows[pick(windows.size())];
    const QString what = Rules::describe(target);
    // The press itself may close or delete the window, so the guard stops the moves and skips the
    // release once the window is gone or hidden.
    QPointer<QWidget> guard(target);
    QWindow* window = target->windowHandle();
    // std::max keeps the argument of pick at one or more for a window with no width or height.
    auto randomPoint = [&] { return QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height()))); };
    const QPoint from = randomPoint();
    const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(window, button, {}, from);
    const int moves = pick(5);
    QPoint to = from;
    for (int i = 0; i < moves && guard && guard->isVisible(); ++i)
        QTest::mouseMove(window, to = randomPoint());
    if (guard && guard->windowHandle())
        QTest::mouseRelease(guard->windowHandle(), button, {}, to);
    // With no moves, the step is logged as a click, and the end point equals the start.
    return QStringLiteral("%1 (%2,%3)->(%4,%5) in %6")
        .arg(moves ? QStringLiteral("drag") : QStringLiteral("click"))
        .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())
        .arg(what);
}

QString User::moveSlider(std::chrono::milliseconds& pause)
{
    const QList<QAbstractSlider*> sliders = visibleChildren<QAbstractSlider>(true);
    if (sliders.isEmpty())
        return {};
    QAbstractSlider* slider = sliders[pick(sliders.size())];
    const QString what = name(slider);
    QWindow* window = slider->window()->windowHandle();
    // The press lands at a random x along the slider's middle line.
    const QPoint at = inWindow(slider, QPoint(pick(std::max(1, slider->width())), slider->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    if (chance(0.3)) {
        // Held: the script must wait until the button is up again.
        heldSlider_ = slider;
        heldAt_ = at;
        // The pause, returned through the reference, holds back the next act(), so the button
        // stays down that long.
        pause = milliseconds(100 + pick(700));
        return QStringLiteral("hold slider %1 for %2 ms").arg(what).arg(pause.count());
    }
    const QPoint to = inWindow(slider, QPoint(pick(std::max(1, slider->width())), slider->height() / 2));
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    return QStringLiteral("slide %1 from x %2 to %3").arg(what).arg(at.x()).arg(to.x());
}

QString User::pressKey()
{
    // Keys go to the focused window. A fifth of the time, or when no window has focus, they go to
    // a random clickable window instead.
    QWindow* window = QGuiApplication::focusWindow();
    if (!window || chance(0.2)) {
        const QList<QWidget*> windows = clickableWindows();
        if (windows.isEmpty())
            return {};
        window = windows[pick(windows.size())]->windowHandle();
    }
    // The log names the window by its object name, or by its title when it has none.
    const QString where = window->objectName().isEmpty() ? window->title() : window->objectName();
    switch (pick(6)) {
    case 0: {
        // Alt with an accelerator letter of a visible button, or any letter.
        QString letters;
        static const QRegularExpression accelerator(QStringLiteral("&([A-Za-z])"));
        for (const QAbstractButton* b : visibleChildren<QAbstractButton>(false))
            if (const auto m = accelerator.match(b->text()); m.hasMatch())
                letters += m.captured(1).toUpper();
        // The whole alphabet is appended after the accelerators, so a letter found on a button is
        // drawn more often than the others, and the list is never empty.
        letters += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QChar letter = letters[pick(letters.size())];
        // Key_A to Key_Z are consecutive, so the upper-case letter's distance from A selects its
        // key.
        QTest::keyClick(window, Qt::Key(Qt::Key_A + (letter.unicode() - u'A')), Qt::AltModifier);
        return QStringLiteral("Alt+%1 in %2").arg(letter).arg(where);
    }
    case 1: QTest::keyClick(window, Qt::Key_Return); return QStringLiteral("Return in ") + where;
    case 2: QTest::keyClick(window, Qt::Key_Escape); return QStringLiteral("Escape in ") + where;
    case 3: QTest::keyClick(window, Qt::Key_Space); return QStringLiteral("Space in ") + where;
    case 4: QTest::keyClick(window, Qt::Key_Tab); return QStringLiteral("Tab in ") + where;
    // Keypad Enter and Return are sent as different keys, so the program gets both.
    default: QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier); return QStringLiteral("keypad Enter in ") + where;
    }
}

QString User::typeAnswer()
{
    const QList<QLineEdit*> edits = visibleChildren<QLineEdit>(true);
    if (edits.isEmpty())
        return {};
    QLineEdit* edit = edits[pick(edits.size())];
    const QString what = name(edit);
    const QStringList& answers = hostileAnswers();
    const QString text = answers[pick(answers.size())];
    QPointer<QLineEdit> guard(edit);
    // Focusing and then selecting all make the typed text replace whatever the edit held.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // Printable ASCII of at most 20 characters is typed key by key; anything else is inserted at
    // once. For example, "0,5" is typed, while the ten thousand nines and the control characters
    // are inserted.
    const bool plain = text.size() <= 20 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    if (plain)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);   // pasted
    const bool enter = chance(0.7);
    // Typing may close the edit's window, so Return is sent only while the guarded edit still has
    // a window handle.
    if (enter && guard && guard->window()->windowHandle())
        QTest::keyClick(guard->window()->windowHandle(), Qt::Key_Return);
    // In the log, texts over 20 characters show only their length, such as "10000 characters", and
    // control characters become '?'.
    QString shown = text.size() > 20 ? QStringLiteral("%1 characters").arg(text.size()) : QStringLiteral("\"%1\"").arg(text.toHtmlEscaped());
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = u'?';
    return QStringLiteral("type %1 into %2%3").arg(shown, what, enter ? QStringLiteral(", Return") : QString());
}

QString User::closeWindow()
{
    QList<QWidget*> windows = clickableWindows();
    // Frameless windows and popups have no close box, and the window manager does not close a
    // window that a modal one blocks, so all of these are left out.
    windows.removeIf([](const QWidget* w) {
        return w->windowFlags().testFlag(Qt::FramelessWindowHint) || w->windowType() == Qt::Popup || blockedByModal(w);
    });
    if (windows.isEmpty())
        return {};
    QWidget* target = windows[pick(windows.size())];
    const QString what = Rules::describe(target);
    // What the window system sends for the close box or Alt+F4: a spontaneous close.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(target->windowHandle(), &close);
    return QStringLiteral("close by the window manager: ") + what;
}

QString User::chooseMenuCommand()
{
    const QList<QMenuBar*> bars = visibleChildren<QMenuBar>(true);
    if (bars.isEmpty())
        return {};
    QMenuBar* bar = bars[pick(bars.size())];
    QList<QAction*> actions = bar->actions();
    // Only visible, enabled actions that are not separators are candidates; the click goes to the
    // centre of the chosen action's place in the bar.
    actions.removeIf([](const QAction* a) { return !a->isVisible() || !a->isEnabled() || a->isSeparator(); });
    if (actions.isEmpty())
        return {};
    QAction* action = actions[pick(actions.size())];
    const QString what = action->text();
    QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {}, inWindow(bar, bar->actionGeometry(action).center()));
    return QStringLiteral("menu command \"%1\"").arg(what);
}

QString User::answerFileDialog()
{
    QList<QFileDialog*> dialogs;
    // File dialogs that another modal window blocks are skipped, because a user could not reach
    // them.
    for (QWidget* w : visibleWindows())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && !blockedByModal(dialog))
            dialogs.append(dialog);
    if (dialogs.isEmpty())
        return {};
    QFileDialog* dialog = dialogs[pick(dialogs.size())];
    QWindow* window = dialog->windowHandle();
    // Three times in ten the dialog is dismissed with Escape.
    if (chance(0.3)) {
        QTest::keyClick(window, Qt::Key_Escape);
        return QStringLiteral("Escape in the file dialog");
    }
    // A new file in the scratch folder, typed into the name box and confirmed.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Without a child named fileNameEdit there is nothing to type into, so act() moves on to a
    // random step.
    if (!name)
        return {};
    // The counter numbers each file, so every save names a new file. Typing the full path keeps
    // the file in the scratch folder, whatever folder the dialog is showing.
    const QString path = QDir(scratch_).filePath(QStringLiteral("seite-%1.pdf").arg(++files_));
    name->setFocus(Qt::OtherFocusReason);
    name->setText(path);
    QTest::keyClick(window, Qt::Key_Return);
    return QStringLiteral("save the page as ") + QDir(scratch_).relativeFilePath(path);
}

}  // namespace soak
