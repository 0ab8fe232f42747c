/*
 * Runs the launcher's windows over a cover window. The title leads to the topic menu and the menu
 * to the hints window and back; each topic button starts its program through ProgramStarter with
 * the current zoom as an argument. Each window is created on demand, deletes itself on close and
 * is held by a QPointer, so a closed window reads as null. A size change is saved, applied and
 * then answered by a queued rebuild that deletes the open windows and shows them again; ending_
 * stops end() from running twice and stops any rebuild once the launcher is closing.
 */
#include "launcher.h"

#include "Form2.h"
#include "frmMenu3.h"
#include "frmMenu4.h"

#include "app.h"

#include <QActionGroup>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace menu {

Launcher::Launcher(ProgramStarter starter, std::function<void()> quit, SizeMemory memory, shell::ZoomSetting zoom)
    : starter_(std::move(starter)),
      quit_(std::move(quit)),
      cover_(std::make_unique<shell::CoverWindow>()),
      memory_(std::move(memory)),
      zoom_(zoom)
{
}

Launcher::~Launcher()
{
    // Set first so that end() and setZoom() return at once if reached while the windows are
    // deleted; a QPointer that is already null makes its delete do nothing.
    ending_ = true;
    delete hints_.data();
    delete menu_.data();
    delete title_.data();
}

void Launcher::start()
{
    cover_->showOverScreen();
    showTitle();
}

void Launcher::showTitle()
{
    title_ = new frmMenu3();
    title_->setAttribute(Qt::WA_DeleteOnClose);
    title_->centre();
    connect(title_->button("cmdBeginn"), &QPushButton::clicked, this, &Launcher::showMenu);
    connect(title_->button("CommandEnde"), &QPushButton::clicked, this, &Launcher::end);
    offerSizes(title_);
    cover_->keepInFront(title_);
    title_->show();
    title_->raise();
    title_->activateWindow();
}

void Launcher::showMenu()
{
    if (title_)
        title_->close();
    // The menu is built once and reused while it exists; it is built again only after it was
    // closed, and so deleted, or after rebuild().
    if (!menu_) {
        menu_ = new frmMenu4();
        menu_->setAttribute(Qt::WA_DeleteOnClose);
        for (const Topic& topic : topics()) {
            // The lambda holds a reference into the static topics() table, which outlives every
            // connection.
            connect(menu_->button(QString::fromLatin1(topic.button)), &QPushButton::clicked, this,
                    [this, &topic] { startTopic(topic); });
        }
        connect(menu_->button("cmdH"), &QPushButton::clicked, this, &Launcher::showHints);
        connect(menu_->button("cmdEnd"), &QPushButton::clicked, this, &Launcher::end);
        connect(menu_, &frmMenu4::closedOtherwise, this, &Launcher::end);
        offerSizes(menu_);
    }
    menu_->centre();
    cover_->keepInFront(menu_);
    menu_->show();
    menu_->raise();
    menu_->activateWindow();
}

void Launcher::showHints()
{
    if (!hints_) {
        hints_ = new Form2();
        hints_->setAttribute(Qt::WA_DeleteOnClose);
        connect(hints_->button("cmdW"), &QPushButton::clicked, this, &Launcher::backToMenu);
        offerSizes(hints_);
    }
    hints_->centre(0.5, 0.4);   // a little above the centre
    cover_->keepInFront(hints_);
    hints_->show();
    hints_->raise();
    hints_->activateWindow();
}

void Launcher::backToMenu()
{
    if (hints_)
        hints_->close();
    if (menu_) {
        menu_->raise();
        menu_->activateWindow();
    }
}

void Launcher::startTopic(const Topic& topic)
{
    // start() returning true means the program was launched, and nothing else is shown.
    if (starter_.start(QString::fromLatin1(topic.program), {QStringLiteral("--zoom"), zoom_.argument()}))
        return;
    // A failure must not look like success: say which topic is missing, in the menu's words.
    if (message_)
        message_->close();
    // Parented to the menu and shown with open(), which does not block, so the notice deletes
    // itself once dismissed; any earlier notice was closed just above, so only one is open.
    message_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Menü"),
                               QStringLiteral("Das Programm zum Thema „%1“ ist nicht verfügbar.").arg(QString::fromUtf8(topic.title)),
                               QMessageBox::Ok, menu_);
    message_->setAttribute(Qt::WA_DeleteOnClose);
    message_->open();
}

void Launcher::end()
{
    // Closing the menu below emits closedOtherwise, which calls end() again; this guard makes that
    // nested call return.
    if (ending_)
        return;
    ending_ = true;
    cover_->close();
    if (hints_)
        hints_->close();
    if (title_)
        title_->close();
    if (menu_)
        menu_->close();
    if (quit_)
        quit_();
}

void Launcher::offerSizes(QWidget* window)
{
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this,
            [this, window](const QPoint& at) { showSizeMenu(window, window->mapToGlobal(at)); });
    // The platform's zoom keys and Ctrl with the keys that carry + and - (or = beside -); one
    // shortcut per sequence, since two with the same keys would block each other.
    const auto bind = [this, window](QList<QKeySequence> keys, void (Launcher::*step)()) {
        // std::unique removes only adjacent duplicates, so the list is sorted first.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const QKeySequence& k : keys)
            connect(new QShortcut(k, window), &QShortcut::activated, this, step);
    };
    bind(QKeySequence::keyBindings(QKeySequence::ZoomIn) +
             QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &Launcher::larger);
    bind(QKeySequence::keyBindings(QKeySequence::ZoomOut) + QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         &Launcher::smaller);
}

QMenu* Launcher::showSizeMenu(QWidget* window, QPoint globalPosition)
{
    // A popup, not a loop of its own: the choice arrives as a signal.
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(QStringLiteral("Größe aller Fenster"));
    auto* group = new QActionGroup(menu);
    const QScreen* screen = window->screen();
    // Without a screen, the labels are worked out for 1920 by 1080.
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    for (const shell::ZoomSetting& choice : shell::zoomChoices()) {
        QAction* action = menu->addAction(choice.labelOn(available));
        action->setCheckable(true);
        // The action group makes the checkable entries exclusive, with the current zoom checked.
        action->setChecked(choice == zoom_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { setZoom(choice); });
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Größer"), QKeySequence(QKeySequence::ZoomIn), this, &Launcher::larger);
    menu->addAction(QStringLiteral("Kleiner"), QKeySequence(QKeySequence::ZoomOut), this, &Launcher::smaller);
    // popup() returns at once; the menu deletes itself when closed, and the pointer is returned so
    // a caller can reach its actions.
    menu->popup(globalPosition);
    return menu;
}

void Launcher::larger()
{
    const auto& choices = shell::zoomChoices();
    const auto at = std::find(choices.begin(), choices.end(), zoom_);
    // Picks the first step above the current percent, or the fill-screen step. For example, with
    // steps of 100 and 150 and a zoom of 120, larger() picks 150.
    if (at == choices.end())   // a size from the command line between the steps
        setZoom(*std::find_if(choices.begin(), choices.end(), [this](const shell::ZoomSetting& c) {
            return c.fillScreen || c.percent > zoom_.percent;
        }));
    else if (at + 1 != choices.end())
        setZoom(*(at + 1));
}

void Launcher::smaller()
{
    const auto& choices = shell::zoomChoices();
    const auto at = std::find(choices.begin(), choices.end(), zoom_);
    if (at == choices.end()) {
        // Searches from the last step backwards for one below the current percent, skipping
        // fill-screen steps; if none is below, the first choice is taken.
        const auto below = std::find_if(choices.rbegin(), choices.rend(), [this](const shell::ZoomSetting& c) {
            return !c.fillScreen && c.percent < zoom_.percent;
        });
        setZoom(below == choices.rend() ? choices.front() : *below);
    } else if (at != choices.begin()) {
        setZoom(*(at - 1));
    }
}

void Launcher::setZoom(shell::ZoomSetting zoom)
{
    // Choosing the current size again saves nothing and queues no rebuild.
    if (zoom == zoom_ || ending_)
        return;
    zoom_ = zoom;
    memory_.save(zoom);
    shell::applyZoom(zoom);
    // The window that chose the size may be in the middle of an event of its own.
    if (!rebuildPosted_) {
        // Several size changes within one event fold into a single queued rebuild, which clears
        // the flag before it does anything else.
        rebuildPosted_ = true;
        QMetaObject::invokeMethod(this, &Launcher::rebuild, Qt::QueuedConnection);
    }
}

void Launcher::rebuild()
{
    rebuildPosted_ = false;
    if (ending_)
        return;
    // Visibility is read before the windows are deleted, since the QPointers turn null afterwards,
    // and the same set of windows must come back at the new size.
    const bool title = title_ && title_->isVisible();
    const bool menu = menu_ && menu_->isVisible();
    const bool hints = hints_ && hints_->isVisible();
    if (message_)
        message_->close();
    // Deleted rather than closed, so the menu's closeEvent is not reached and does not end the
    // launcher through closedOtherwise.
    delete hints_.data();
    delete menu_.data();
    delete title_.data();
    // Shown in the order title, menu, hints, so the hints window ends up in front of the menu when
    // both were open.
    if (title)
        showTitle();
    if (menu)
        showMenu();
    if (hints)
        showHints();
}

}  // namespace menu
