// What only a real window manager shows: where it puts a window once it has framed it, and
// what its minimise and maximise requests do to a program's windows. Run on a private X
// server with openbox (tools/with_window_manager.sh); skipped elsewhere.
#include <QtTest>

#include "fixed_window.h"
#include "headless.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QProcess>

#include <cstdlib>
#include <cstring>

using namespace shell;

namespace {

// The X server and the window manager answer slowly on a loaded machine.
constexpr int kPatience = 20000;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    const auto cookie = xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection(), cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

bool windowManagerRunning()
{
    const auto cookie = xcb_get_property(connection(), 0, root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    const bool running = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return running;
}

std::vector<uint32_t> cardinals(xcb_window_t window, const char* property, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection(), 0, window, atom(property), type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

QString titleOf(xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection(), 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection(), cookie, nullptr);
    QString title;
    if (reply)
        title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}

// The managed windows of a process, as the window manager lists them.
std::vector<xcb_window_t> windowsOf(qint64 pid)
{
    std::vector<xcb_window_t> found;
    for (uint32_t w : cardinals(root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        const auto owner = cardinals(w, "_NET_WM_PID", XCB_ATOM_CARDINAL);
        if (!owner.empty() && owner.front() == static_cast<uint32_t>(pid))
            found.push_back(w);
    }
    return found;
}

// ICCCM's WM_STATE as the window manager keeps it: 1 normal, 3 iconic.
uint32_t wmState(xcb_window_t window)
{
    const auto state = cardinals(window, "WM_STATE", atom("WM_STATE"));
    return state.empty() ? 0 : state.front();
}

// The minimise box's request to the window manager (ICCCM's WM_CHANGE_STATE to IconicState),
// sent to the root window as title bars and pagers send it.
void minimiseByWindowManager(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_CHANGE_STATE");
    event.data.data32[0] = 3;
    xcb_send_event(connection(), 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

// What the screen shows at a point: the root window's pixels, as the server holds them.
QRgb screenPixel(QPoint at)
{
    const auto cookie = xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(), static_cast<int16_t>(at.x()),
                                      static_cast<int16_t>(at.y()), 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection(), cookie, nullptr);
    QRgb pixel = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        std::memcpy(&pixel, xcb_get_image_data(reply), 4);
        pixel |= 0xff000000u;
    }
    std::free(reply);
    return pixel;
}

WindowSpec windowDesign(const QString& name, QSize twips)
{
    return WindowSpec{name, name, twips};
}

ProgramSetup setup()
{
    ProgramSetup s{QStringLiteral("Fenster"), 1, 0.2, {}};
    s.makeSubMenu = [](Program&) -> QWidget* { return new FixedWindow(windowDesign(QStringLiteral("frmUnter"), QSize(6000, 4500))); };
    return s;
}

// Every window state a window went through.
class StateLog : public QObject {
public:
    Qt::WindowStates seen;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            seen |= static_cast<QWidget*>(watched)->windowState();
        return false;
    }
};

// The window with its frame, as the window system reports it.
QRect outerOf(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

bool centredOnScreen(const QWidget* window)
{
    const QRect outer = outerOf(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return std::abs(outer.left() + outer.right() - screen.left() - screen.right()) <= 2 &&
           std::abs(outer.top() + outer.bottom() - screen.top() - screen.bottom()) <= 2;
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsAreCentredOnceByTheirOuterSize();
    void minimisedOrMaximisedWindowsComeBackAtOnce_data();
    void minimisedOrMaximisedWindowsComeBackAtOnce();
    void aProgramStartedAsUsualComesBackFromTheMinimiseBox();
    void theCoverIsFilledBehindTheSubMenuOnceItHasPainted();
};

void WindowManagerTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 10000);
}

void WindowManagerTest::windowsAreCentredOnceByTheirOuterSize()
{
    HeadlessProgram run(setup());
    auto* menu = static_cast<FixedWindow*>(run.program.showSubMenu());
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    // The first window is framed only once it is up, and then placed by its outer size.
    QTRY_VERIFY_WITH_TIMEOUT(!menu->windowHandle()->frameMargins().isNull(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(centredOnScreen(menu), kPatience);
    const QRect settled = outerOf(menu);
    // The handlers that centre a window again at every mouse move or click.
    for (int i = 0; i < 3; ++i) {
        menu->centre();
        QTest::qWait(50);
    }
    QCOMPARE(outerOf(menu), settled);

    // A later window knows the frame beforehand: it appears where it stays.
    FixedWindow demo(windowDesign(QStringLiteral("frmDemo"), QSize(9000, 6000)));
    run.program.adopt(&demo);
    demo.centre();
    demo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&demo, kPatience));
    const QRect first = demo.geometry();   // where its client area was first shown
    demo.centre();
    QTRY_VERIFY_WITH_TIMEOUT(!demo.windowHandle()->frameMargins().isNull(), kPatience);
    QTRY_VERIFY2_WITH_TIMEOUT(centredOnScreen(&demo), qPrintable(QStringLiteral("outer %1,%2 %3x%4, first shown at %5,%6")
                                                          .arg(outerOf(&demo).x()).arg(outerOf(&demo).y())
                                                          .arg(outerOf(&demo).width()).arg(outerOf(&demo).height())
                                                          .arg(first.x()).arg(first.y())), kPatience);
    QCOMPARE(demo.geometry(), first);
}

void WindowManagerTest::minimisedOrMaximisedWindowsComeBackAtOnce_data()
{
    QTest::addColumn<bool>("maximise");
    QTest::newRow("minimise box") << false;
    QTest::newRow("maximise") << true;
}

void WindowManagerTest::minimisedOrMaximisedWindowsComeBackAtOnce()
{
    QFETCH(bool, maximise);
    HeadlessProgram run(setup());
    QWidget* menu = run.program.showSubMenu();
    FixedWindow demo(windowDesign(QStringLiteral("frmDemo"), QSize(9000, 6000)));
    run.program.adopt(&demo);
    demo.centre();
    demo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&demo, kPatience));
    QVERIFY(QTest::qWaitForWindowExposed(&run.program.cover(), kPatience));
    QTRY_VERIFY_WITH_TIMEOUT(!demo.windowHandle()->frameMargins().isNull(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(centredOnScreen(&demo), kPatience);
    const QRect placed = outerOf(&demo);
    StateLog log;
    demo.installEventFilter(&log);

    // openbox offers no maximise for a window of fixed size, so that state reaches the window
    // as the toolkit reports a maximise asked for by anyone else.
    if (maximise)
        demo.setWindowState(Qt::WindowMaximized);
    else
        minimiseByWindowManager(static_cast<xcb_window_t>(demo.winId()));
    QTRY_VERIFY_WITH_TIMEOUT(log.seen & (maximise ? Qt::WindowMaximized : Qt::WindowMinimized), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(demo.windowState() == Qt::WindowNoState && demo.windowHandle()->isExposed(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(run.program.cover().windowHandle()->isExposed(), kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(outerOf(&demo), placed, kPatience);
    QVERIFY(menu->windowState() == Qt::WindowNoState);
}

void WindowManagerTest::aProgramStartedAsUsualComesBackFromTheMinimiseBox()
{
    QProcess program;
    program.start(QStringLiteral(SUITE_BIN_DIR "/Zeiger"), {});
    QVERIFY(program.waitForStarted());
    const auto subMenu = [&program]() -> xcb_window_t {
        for (xcb_window_t w : windowsOf(program.processId()))
            if (titleOf(w) == QStringLiteral("Schwingungen  in  Zeigerdarstellung"))
                return w;
        return 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(subMenu() != 0 && wmState(subMenu()) == 1, 10000);
    const std::vector<xcb_window_t> all = windowsOf(program.processId());
    QVERIFY(all.size() >= 2);   // the cover and the sub-menu

    const xcb_window_t menu = subMenu();
    minimiseByWindowManager(menu);
    // The window manager iconifies the window (and the cover with it), the program undoes it.
    bool iconified = false;
    QElapsedTimer watching;
    watching.start();
    while (!iconified && watching.elapsed() < 2000)
        iconified = wmState(menu) == 3;
    QVERIFY(iconified);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(all.begin(), all.end(), [](xcb_window_t w) { return wmState(w) == 1; }), 5000);
    program.kill();
    program.waitForFinished();
}

void WindowManagerTest::theCoverIsFilledBehindTheSubMenuOnceItHasPainted()
{
    HeadlessProgram run(setup());
    QWidget* menu = run.program.showSubMenu();
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The server fills the cover row by row with its gradient: a row is one colour, and the top
    // differs from the bottom. Unfilled, the screen would show the root's pattern there.
    const auto coverFilled = [&] {
        const QRgb top = screenPixel({5, 5});
        return screenPixel({6, 5}) == top && screenPixel({screen.width() - 5, 5}) == top &&
               screenPixel({5, screen.height() - 5}) != top;
    };
    QTRY_VERIFY_WITH_TIMEOUT(coverFilled(), kPatience);
    // The sub-menu stands in front of it.
    const QPoint centre = menu->rect().center();
    const QRgb painted = menu->grab().toImage().pixel(centre);
    QTRY_COMPARE_WITH_TIMEOUT(screenPixel(menu->mapToGlobal(centre)), painted, kPatience);
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
