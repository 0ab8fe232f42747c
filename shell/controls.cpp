#include "controls.h"

#include "units.h"
#include "wrapped_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace shell {
namespace {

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

void applyLook(QWidget* w, const ControlSpec& spec, double windowPoints)
{
    w->setObjectName(spec.name);
    w->setFont(Units::font(spec.family, spec.points > 0 ? spec.points : windowPoints, spec.isBold, spec.isItalic));
    QPalette pal = w->palette();
    if (spec.back) {
        pal.setColor(QPalette::Button, *spec.back);
        pal.setColor(QPalette::Window, *spec.back);
        pal.setColor(QPalette::Base, *spec.back);
    }
    if (spec.fore) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::ButtonText, *spec.fore);
        pal.setColor(QPalette::WindowText, *spec.fore);
        pal.setColor(QPalette::Text, *spec.fore);
    }
    w->setPalette(pal);
    w->setGeometry(Units::rect(spec.x, spec.y, spec.width, spec.height));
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

// ----- WrapButton -----

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    wrapped_text::paint(p, rect().adjusted(3, 2, -3, -2), text(), Qt::AlignCenter, true);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ----- WrapLabel -----

WrapLabel::WrapLabel(const QString& text, Qt::Alignment alignment, bool opaque, bool bordered, bool textBox,
                     QWidget* parent)
    : QWidget(parent), text_(text), alignment_(alignment), opaque_(opaque), bordered_(bordered), textBox_(textBox)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !opaque);
}

void WrapLabel::setText(const QString& text)
{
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
    resize(width() + pixels, height());
}

void WrapLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -overhang_, 0);
    if (opaque_)
        p.fillRect(r, palette().color(QPalette::Window));
    if (bordered_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r = r.adjusted(2, 1, -2, -1);
    }
    p.setPen(palette().color(QPalette::WindowText));
    // Labels show "&" as it stands only when doubled; a single one marks nothing visible.
    wrapped_text::paint(p, r, text_, alignment_, false, textBox_ ? wrapped_text::Wrap::Lines : wrapped_text::Wrap::Words);
}

// ----- The builder -----

void buildControls(QWidget* parent, const std::vector<ControlSpec>& table, Controls& into, double windowPoints)
{
    for (const ControlSpec& spec : table) {
        QWidget* w = nullptr;
        switch (spec.kind) {
        case ControlKind::Button: {
            auto* b = new WrapButton(spec.text, parent);
            b->setAutoFillBackground(false);
            w = b;
            break;
        }
        case ControlKind::Label:
        case ControlKind::TextBox: {
            const bool box = spec.kind == ControlKind::TextBox;
            auto* l = new WrapLabel(spec.text, spec.alignment, box || !spec.isTransparent, box && spec.isBordered, box, parent);
            if (!spec.back && !spec.isTransparent && !box) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, parent->palette().color(QPalette::Window));
                l->setPalette(pal);
            }
            if (box && !spec.back) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, Qt::white);
                l->setPalette(pal);
            }
            w = l;
            break;
        }
        case ControlKind::PictureBox:
            w = new Surface(parent, QSize(spec.width, spec.height), spec.scale, spec.back.value_or(Qt::white));
            break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto* s = new QScrollBar(spec.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
            s->setRange(spec.minimum, spec.maximum);
            s->setValue(spec.value);
            s->setSingleStep(spec.smallStep);
            s->setPageStep(spec.largeStep);
            w = s;
            break;
        }
        case ControlKind::OptionButton: {
            auto* o = new QRadioButton(spec.text, parent);
            o->setAutoFillBackground(spec.back.has_value());
            w = o;
            break;
        }
        case ControlKind::CheckBox: {
            auto* c = new QCheckBox(spec.text, parent);
            c->setAutoFillBackground(spec.back.has_value());
            w = c;
            break;
        }
        case ControlKind::Frame: {
            auto* g = new QGroupBox(spec.text, parent);
            g->setAutoFillBackground(spec.back.has_value());
            w = g;
            break;
        }
        }
        applyLook(w, spec, windowPoints);
        if (spec.kind == ControlKind::PictureBox)
            w->move(Units::px(spec.x), Units::px(spec.y));   // a surface keeps its own size
        if (spec.isAutoSize) {
            const QFontMetrics m(w->font());
            const QString shown = wrapped_text::withoutMnemonic(spec.text);
            w->resize(wrapped_text::measuredWidth(m, shown, wrapped_text::fittedToSansSerif(w->font())) + 2, m.height());
        }
        if (auto* l = qobject_cast<WrapLabel*>(w); l && spec.kind == ControlKind::Label && spec.isTransparent)
            l->allowOverhang(w->width() / 25);
        w->setVisible(spec.isVisible);
        w->raise();
        into.add(spec.name, w);
    }
}

}  // namespace shell
