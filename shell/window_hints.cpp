#include "window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef SHELL_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <array>
#include <cstring>
#endif

namespace shell {

#ifdef SHELL_HAS_XCB
namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

}  // namespace

void requestTitleBarOnly(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // The Motif hints: the toolkit asks for a title bar by naming decorations only, which
    // leaves every function (and so the boxes for them) to the window manager. Naming the
    // functions too leaves moving as the only one.
    enum : uint32_t { FunctionsGiven = 1, DecorationsGiven = 2 };
    enum : uint32_t { Move = 4 };
    enum : uint32_t { Border = 2, Title = 8 };
    const std::array<uint32_t, 5> hints{FunctionsGiven | DecorationsGiven, Move, Border | Title, 0, 0};
    static const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif,
                        32, hints.size(), hints.data());
    xcb_flush(connection);
}

void requestInFrontOf(QWidget* window, QWindow* owner)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // The toolkit writes this hint for dialogs only; a designed window is a normal one.
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

#else

void requestTitleBarOnly(QWidget*) {}
void requestInFrontOf(QWidget*, QWindow*) {}

#endif

}  // namespace shell
