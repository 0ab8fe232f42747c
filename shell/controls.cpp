/*
 * Turns tables of ControlSpec rows into Qt widgets on a parent window, and paints the wrapping
 * buttons and labels those tables ask for. The factory functions fill a row's common fields, and
 * buildControls creates one widget per row according to its kind. For each widget it applies font,
 * palette and zoomed geometry, wraps option and check captions, applies auto-size and overhang,
 * and registers the widget in Controls under its name. WrapButton and WrapLabel paint their text
 * through wrapped_text and pass each fit to an optional hook set with setTextFitCheck.
 */
#include "controls.h"

#include "units.h"
#include "wrapped_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace shell {
namespace {

// Fills only the fields every kind shares; all other fields keep whatever ControlSpec starts with,
// and the callers below set the kind-specific ones.
ControlSpec make(ControlKind kind, const QString& name, int x, int y, int w, int h, const QString& text)
{
    ControlSpec c;
    c.kind = kind;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    c.text = text;
    return c;
}

// The font takes the row's own points when positive, else the window's, so a row with 0 points in
// an 8-point window gets 8.
void applyLook(QWidget* w, const ControlSpec& row, double windowPoints)
{
    w->setObjectName(row.name);
    w->setFont(Units::font(row.family, row.points > 0 ? row.points : windowPoints, row.isBold, row.isItalic));
    QPalette pal = w->palette();
    // A back colour goes into Button, Window and Base alike, so buttons, panels and text fields
    // all take it whichever role their style paints with.
    if (row.back) {
        pal.setColor(QPalette::Button, *row.back);
        pal.setColor(QPalette::Window, *row.back);
        pal.setColor(QPalette::Base, *row.back);
    }
    if (row.fore) {
        // The Disabled group is left alone so that a disabled control keeps the grey text colour
        // the application palette gives it.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::ButtonText, *row.fore);
        pal.setColor(QPalette::WindowText, *row.fore);
        pal.setColor(QPalette::Text, *row.fore);
    }
    w->setPalette(pal);
    // Units::rect turns the designed position and size into zoomed pixels.
    w->setGeometry(Units::rect(row.x, row.y, row.width, row.height));
}

// Option buttons and check boxes tall enough for more than one line wrap a caption too wide
// for them at its runs of blanks, as multi-line captions of the original windows need.
void wrapCaption(QAbstractButton* b, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
{
    const QFontMetrics metrics(b->font());
    // Only a control at least two text lines tall wraps: with a font height of 13, a 25-pixel box
    // returns unchanged and a 26-pixel one goes on.
    if (b->height() < 2 * metrics.height())
        return;
    // The caption gets the width left after the style's mark and its spacing, which ZoomedStyle
    // scales with the zoom, plus 2 pixels of slack.
    const int width = b->width() - b->style()->pixelMetric(indicator, nullptr, b)
                      - b->style()->pixelMetric(spacing, nullptr, b) - 2;
    const QStringList lines = wrapped_text::lines(b->text(), metrics, width, wrapped_text::fittedToSansSerif(b->font()));
    // A caption that fits on one line is left exactly as given.
    if (lines.size() > 1)
        b->setText(lines.join(u'\n'));
}

}  // namespace

ControlSpec button(const QString& name, int x, int y, int w, int h, const QString& caption)
{
    return make(ControlKind::Button, name, x, y, w, h, caption);
}
ControlSpec label(const QString& name, int x, int y, int w, int h, const QString& text)
{
    return make(ControlKind::Label, name, x, y, w, h, text);
}
ControlSpec textBox(const QString& name, int x, int y, int w, int h, const QString& text)
{
    return make(ControlKind::TextBox, name, x, y, w, h, text);
}
ControlSpec pictureBox(const QString& name, int x, int y, int w, int h)
{
    return make(ControlKind::PictureBox, name, x, y, w, h, {});
}
ControlSpec hScrollBar(const QString& name, int x, int y, int w, int h, int min, int max, int value)
{
    auto c = make(ControlKind::HScrollBar, name, x, y, w, h, {});
    c.minimum = min;
    c.maximum = max;
    c.value = value;
    return c;
}
ControlSpec vScrollBar(const QString& name, int x, int y, int w, int h, int min, int max, int value)
{
    // Reuses the horizontal builder so that range and value are set in one place, then changes
    // only the kind.
    auto c = hScrollBar(name, x, y, w, h, min, max, value);
    c.kind = ControlKind::VScrollBar;
    return c;
}
ControlSpec optionButton(const QString& name, int x, int y, int w, int h, const QString& caption)
{
    return make(ControlKind::OptionButton, name, x, y, w, h, caption);
}
ControlSpec checkBox(const QString& name, int x, int y, int w, int h, const QString& caption)
{
    return make(ControlKind::CheckBox, name, x, y, w, h, caption);
}
ControlSpec frame(const QString& name, int x, int y, int w, int h, const QString& caption)
{
    return make(ControlKind::Frame, name, x, y, w, h, caption);
}

namespace {
// Empty until setTextFitCheck installs a check; until then checkFit does nothing.
TextFitCheck g_textFitCheck;

void checkFit(const QWidget* control, const QString& text, const wrapped_text::Fit& fit)
{
    if (g_textFitCheck)
        g_textFitCheck(control, text, fit);
}
}  // namespace

void setTextFitCheck(TextFitCheck check) { g_textFitCheck = std::move(check); }

// ----- WrapButton -----

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the bevel; with the text cleared it cannot also draw a one-line caption
    // under the wrapped one.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The caption is inset 3 pixels at the sides and 2 at top and bottom, and its colour follows
    // the enabled state.
    checkFit(this, text(), wrapped_text::paint(p, rect().adjusted(3, 2, -3, -2), text(), Qt::AlignCenter, true));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is drawn last, inside the text margin, so the caption never covers it.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ----- WrapLabel -----

WrapLabel::WrapLabel(const QString& text, Qt::Alignment alignment, bool opaque, bool bordered, bool textBox,
                     QWidget* parent)
    : QWidget(parent), text_(text), alignment_(alignment), opaque_(opaque), bordered_(bordered), textBox_(textBox)
{
    // A transparent label lets clicks through to whatever lies beneath it; an opaque one takes
    // them itself.
    setAttribute(Qt::WA_TransparentForMouseEvents, !opaque);
}

void WrapLabel::setText(const QString& text)
{
    // Setting the same text again causes no repaint.
    if (text == text_)
        return;
    text_ = text;
    update();
}

void WrapLabel::setTextColour(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    update();
}

void WrapLabel::allowOverhang(int pixels)
{
    overhang_ = pixels;
    // The widget grows by `pixels` but paintEvent subtracts them again, so text still wraps at the
    // designed width while glyphs may spill into the extra room.
    resize(width() + pixels, height());
}

void WrapLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -overhang_, 0);
    // A label designed to reach past its window's edge wraps at the edge, a little inside it,
    // so that no word is cut off by the border.
    if (const QWidget* window = parentWidget(); window && isWindow() == false) {
        const int margin = Units::px(60);
        // In label coordinates: with a window 600 wide, a margin of 60 and the label at x 400, the
        // limit is 139, so a 200-wide label wraps at 139.
        const int visibleRight = window->width() - margin - x() - 1;
        // A label that starts past the limit keeps its full rectangle rather than getting an empty
        // one.
        if (r.right() > visibleRight && visibleRight > r.left())
            r.setRight(visibleRight);
    }
    if (opaque_)
        p.fillRect(r, palette().color(QPalette::Window));
    if (bordered_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Text sits 2 pixels in from the sides and 1 from top and bottom of the grey border.
        r = r.adjusted(2, 1, -2, -1);
    }
    p.setPen(palette().color(QPalette::WindowText));
    // Labels show "&" as it stands only when doubled; a single one marks nothing visible.
    checkFit(this, text_,
             wrapped_text::paint(p, r, text_, alignment_, false, textBox_ ? wrapped_text::Wrap::Lines : wrapped_text::Wrap::Words));
}

// ----- The builder -----

void buildControls(QWidget* parent, const std::vector<ControlSpec>& table, Controls& into, double windowPoints)
{
    for (const ControlSpec& row : table) {
        QWidget* w = nullptr;
        switch (row.kind) {
        case ControlKind::Button: {
            auto* b = new WrapButton(row.text, parent);
            b->setAutoFillBackground(false);
            w = b;
            break;
        }
        case ControlKind::Label:
        case ControlKind::TextBox: {
            const bool box = row.kind == ControlKind::TextBox;
            // Text boxes are always opaque and bordered only when the row asks; labels are opaque
            // unless marked transparent.
            auto* l = new WrapLabel(row.text, row.alignment, box || !row.isTransparent, box && row.isBordered, box, parent);
            if (!row.back && !row.isTransparent && !box) {
                QPalette pal = l->palette();
                // An opaque label without its own colour takes its window's background instead of
                // its style default.
                pal.setColor(QPalette::Window, parent->palette().color(QPalette::Window));
                l->setPalette(pal);
            }
            if (box && !row.back) {
                QPalette pal = l->palette();
                // A text box without a colour is white.
                pal.setColor(QPalette::Window, Qt::white);
                l->setPalette(pal);
            }
            w = l;
            break;
        }
        case ControlKind::PictureBox:
            // A surface is built with its designed size, scale and background, white when the row
            // gives none.
            w = new Surface(parent, QSize(row.width, row.height), row.scale, row.back.value_or(Qt::white));
            break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto* s = new QScrollBar(row.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
            s->setRange(row.minimum, row.maximum);
            s->setValue(row.value);
            s->setSingleStep(row.smallStep);
            s->setPageStep(row.largeStep);
            w = s;
            break;
        }
        case ControlKind::OptionButton: {
            auto* o = new QRadioButton(row.text, parent);
            // Option buttons, check boxes and frames fill their background only when the row gives
            // a colour, and otherwise show their window through.
            o->setAutoFillBackground(row.back.has_value());
            w = o;
            break;
        }
        case ControlKind::CheckBox: {
            auto* c = new QCheckBox(row.text, parent);
            c->setAutoFillBackground(row.back.has_value());
            w = c;
            break;
        }
        case ControlKind::Frame: {
            auto* g = new QGroupBox(row.text, parent);
            g->setAutoFillBackground(row.back.has_value());
            w = g;
            break;
        }
        }
        // Runs before wrapping and auto-size, which both measure with the row's final font and
        // size.
        applyLook(w, row, windowPoints);
        if (row.kind == ControlKind::OptionButton)
            wrapCaption(static_cast<QAbstractButton*>(w), QStyle::PM_ExclusiveIndicatorWidth,
                        QStyle::PM_RadioButtonLabelSpacing);
        else if (row.kind == ControlKind::CheckBox)
            wrapCaption(static_cast<QAbstractButton*>(w), QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
        if (row.kind == ControlKind::PictureBox)
            w->move(Units::px(row.x), Units::px(row.y));   // a surface keeps its own size
        if (row.isAutoSize) {
            const QFontMetrics m(w->font());
            const QString shown = wrapped_text::withoutMnemonic(row.text);
            // Auto-size measures the caption without its mnemonic mark, adds 2 pixels and uses one
            // line's height; a text measuring 57 becomes 59 wide.
            w->resize(wrapped_text::measuredWidth(m, shown, wrapped_text::fittedToSansSerif(w->font())) + 2, m.height());
        }
        if (auto* l = qobject_cast<WrapLabel*>(w); l && row.kind == ControlKind::Label && row.isTransparent)
            l->allowOverhang(w->width() / 25);
        w->setVisible(row.isVisible);
        // Each widget is raised as it is built, so where rows overlap, later rows lie above
        // earlier ones.
        w->raise();
        // Lookups by name, such as a window's button("cmdStart"), find the widget registered here.
        into.add(row.name, w);
    }
}

}  // namespace shell
