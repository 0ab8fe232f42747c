/*
 * Writes X11 window-manager hints and sets a server-tiled background through the XCB connection Qt
 * already holds. Each function first asks x11Connection, which yields null unless the platform is
 * xcb; the function then does nothing or returns false. Requests are queued and flushed, never
 * waited on, except the atom lookup and the geometry query, which block for a reply. Builds
 * without SHELL_HAS_XCB get empty versions that behave as on a non-X11 platform.
 */
#include "window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef SHELL_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cstdlib>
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
    // Passing 0 for only_if_exists makes the server create the atom if it is new; XCB allocates
    // the reply, which must be released with free.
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
    // The property's five 32-bit words are flags, functions, decorations, input mode and status;
    // the last two stay 0.
    const std::array<uint32_t, 5> hints{FunctionsGiven | DecorationsGiven, Move, Border | Title, 0, 0};
    // Being static, the atom is interned only on the first call; a failed lookup stays NONE for
    // the rest of the run.
    static const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    // Format 32 with 5 elements; REPLACE overwrites any hints already on the window.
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
    // A single window id is the transient-for value; REPLACE drops any earlier owner.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

bool paintRowsByServer(QWidget* window, const std::vector<QRgb>& rowColours)
{
    xcb_connection_t* connection = x11Connection();
    // False makes the caller paint the rows itself, and an empty list takes that path too.
    if (!connection || rowColours.empty())
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The row colours are written as they lie in memory: the server must read 32-bit pixels of
    // 8-bit red, green and blue in this machine's order.
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // The pixels go out as raw host memory, so the server's image byte order must match this
    // machine's.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    // The depth and root are copied out before the reply is freed.
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        return false;
    const uint8_t depth = geometry->depth;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    bool thirtyTwoBits = false;
    // A pixmap format must store this depth at 32 bits per pixel, so that each uint32_t is exactly
    // one pixel.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        thirtyTwoBits = thirtyTwoBits || (f.data->depth == depth && f.data->bits_per_pixel == 32);
    bool trueColour = false;
    // A true-colour visual at that depth must also have masks matching QRgb's 0xRRGGBB layout, so
    // the colours need no conversion.
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            if (d.data->depth == depth)
                for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                    trueColour = trueColour || (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                                                v.data->red_mask == 0xff0000u && v.data->green_mask == 0xff00u &&
                                                v.data->blue_mask == 0xffu);
    if ((depth != 24 && depth != 32) || !thirtyTwoBits || !trueColour)
        return false;
    // The height is capped at 32767 rows so it fits uint16_t; 40000 colours give a 32767-row
    // strip.
    const auto height = static_cast<uint16_t>(std::min<std::size_t>(rowColours.size(), 32767));
    std::vector<uint32_t> pixels(rowColours.begin(), rowColours.begin() + height);
    // At depth 32 the top byte of each pixel is forced to 0xff.
    if (depth == 32)
        for (uint32_t& p : pixels)
            p |= 0xff000000u;
    const xcb_pixmap_t strip = xcb_generate_id(connection);
    // The strip is 1 × height, on the window's root and at the window's own depth, so it can serve
    // as the window's background.
    xcb_create_pixmap(connection, depth, strip, root, 1, height);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, strip, 0, nullptr);
    // The Z-pixmap data is written at 0,0 with no left pad; its byte count is four per row.
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, strip, gc, 1, height, 0, 0, 0, depth,
                  static_cast<uint32_t>(pixels.size() * sizeof(uint32_t)), reinterpret_cast<const uint8_t*>(pixels.data()));
    xcb_free_gc(connection, gc);
    // The server tiles the background across the window; the window keeps the pixmap alive.
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &strip);
    xcb_free_pixmap(connection, strip);
    // Zero width and height clear the whole window to the new background; the 0 for exposures
    // means no Expose events are sent.
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

#else

// Without XCB the hints are skipped, and false tells the caller to paint the rows itself.
void requestTitleBarOnly(QWidget*) {}
void requestInFrontOf(QWidget*, QWindow*) {}
bool paintRowsByServer(QWidget*, const std::vector<QRgb>&) { return false; }

#endif

}  // namespace shell
