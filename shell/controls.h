#pragma once

#include "surface.h"
#include "wrapped_text.h"

#include <QAbstractButton>
#include <QHash>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// Windows as data: a window's controls are a table in twips, built here, so the table in the
// code mirrors the window it builds.
namespace shell {

enum class ControlKind { Button, Label, TextBox, PictureBox, HScrollBar, VScrollBar, OptionButton, CheckBox, Frame };

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    QString name;
    int x = 0, y = 0, width = 0, height = 0;   // twips within the client area
    QString text;
    QString family = QStringLiteral("MS Sans Serif");
    double points = 0;   // 0: the window's font size
    bool isBold = false;
    bool isItalic = false;
    std::optional<QColor> back;
    std::optional<QColor> fore;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool isTransparent = false;
    bool isVisible = true;
    bool isAutoSize = false;
    bool isBordered = true;
    int minimum = 0, maximum = 32767, value = 0, smallStep = 1, largeStep = 1;
    SurfaceScale scale;   // of a picture box

    ControlSpec pt(double p) const { auto c = *this; c.points = p; return c; }
    ControlSpec bold(bool on = true) const { auto c = *this; c.isBold = on; return c; }
    ControlSpec italic() const { auto c = *this; c.isItalic = true; return c; }
    ControlSpec font(const QString& f) const { auto c = *this; c.family = f; return c; }
    ControlSpec background(QColor col) const { auto c = *this; c.back = col; return c; }
    ControlSpec foreground(QColor col) const { auto c = *this; c.fore = col; return c; }
    ControlSpec centred() const { auto c = *this; c.alignment = Qt::AlignHCenter | Qt::AlignTop; return c; }
    ControlSpec rightAligned() const { auto c = *this; c.alignment = Qt::AlignRight | Qt::AlignTop; return c; }
    ControlSpec transparent() const { auto c = *this; c.isTransparent = true; return c; }
    ControlSpec hidden() const { auto c = *this; c.isVisible = false; return c; }
    ControlSpec autoSize() const { auto c = *this; c.isAutoSize = true; return c; }
    ControlSpec borderless() const { auto c = *this; c.isBordered = false; return c; }
    ControlSpec steps(int small, int large) const { auto c = *this; c.smallStep = small; c.largeStep = large; return c; }
    ControlSpec logicalScale(double a, double b) const { auto c = *this; c.scale = {a, b}; return c; }
};

ControlSpec button(const QString& name, int x, int y, int w, int h, const QString& caption);
ControlSpec label(const QString& name, int x, int y, int w, int h, const QString& text);
// A locked text box: shown, not typed into.
ControlSpec textBox(const QString& name, int x, int y, int w, int h, const QString& text);
ControlSpec pictureBox(const QString& name, int x, int y, int w, int h);
ControlSpec hScrollBar(const QString& name, int x, int y, int w, int h, int min, int max, int value);
ControlSpec vScrollBar(const QString& name, int x, int y, int w, int h, int min, int max, int value);
ControlSpec optionButton(const QString& name, int x, int y, int w, int h, const QString& caption);
ControlSpec checkBox(const QString& name, int x, int y, int w, int h, const QString& caption);
ControlSpec frame(const QString& name, int x, int y, int w, int h, const QString& caption);

// A check of the windows learns of every caption and label as it is painted, with how it lay
// in its box; none is set in the programs.
using TextFitCheck = std::function<void(const QWidget* control, const QString& text, const wrapped_text::Fit& fit)>;
void setTextFitCheck(TextFitCheck check);

// A push button whose caption wraps at runs of blanks, as multi-line captions need.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label or locked text box with the same wrapping rule; opaque or transparent.
class WrapLabel : public QWidget {
    Q_OBJECT
public:
    WrapLabel(const QString& text, Qt::Alignment alignment, bool opaque, bool bordered, bool textBox,
              QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& text);
    void setTextColour(const QColor& colour);
    // A transparent label may paint a little past its box, as text measured at the original
    // widths can run a few pixels wider here; it still wraps at its own width.
    void allowOverhang(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_;
    bool opaque_;
    bool bordered_;
    bool textBox_;
    int overhang_ = 0;
};

// The controls of one window, by name.
class Controls {
public:
    void add(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }
    QWidget* widget(const QString& name) const { return widgets_.value(name); }
    bool has(const QString& name) const { return widgets_.contains(name); }
    QPushButton* button(const QString& name) const { return qobject_cast<QPushButton*>(widget(name)); }
    WrapLabel* label(const QString& name) const { return qobject_cast<WrapLabel*>(widget(name)); }
    QScrollBar* scrollBar(const QString& name) const { return qobject_cast<QScrollBar*>(widget(name)); }
    QAbstractButton* option(const QString& name) const { return qobject_cast<QAbstractButton*>(widget(name)); }
    Surface* pictureBox(const QString& name) const { return qobject_cast<Surface*>(widget(name)); }

private:
    QHash<QString, QWidget*> widgets_;
};

// Builds the table's controls on `parent` in table order (later rows lie on top).
void buildControls(QWidget* parent, const std::vector<ControlSpec>& table, Controls& into, double windowPoints = 8.25);

}  // namespace shell
