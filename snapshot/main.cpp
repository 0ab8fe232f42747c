// Writes PNG images of the windows, headless:
// `snapshot [--scale F] [--zoom P] [--check-text] [folder] [name filter ...]`.
// With --scale the screen has that device pixel ratio, as a high-density laptop or a
// projector's scaling gives it; --zoom draws every window at P percent, as the launcher's size
// setting does; a scene is written when its name contains any of the filters.
// --check-text writes no images: it paints every scene and fails on each caption, label or
// text box whose text does not fit its box in the font it is drawn in.
#include "scene.h"

#include "app.h"
#include "controls.h"
#include "units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QPaintEvent>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace snapshot {
std::vector<Scene>& scenes()
{
    static std::vector<Scene> all;
    return all;
}
}  // namespace snapshot

namespace {

// A line may be narrowed a little to its box and stay easy to read (the stand-in font runs up
// to about a tenth wider than the one the windows were laid out for); beyond this it is a
// text that does not fit.
constexpr double kReadableNarrowing = 0.845;

QString windowPath(const QWidget* control)
{
    const QWidget* window = control->window();
    return (window ? window->objectName() : QStringLiteral("?")) + u'/' + control->objectName();
}

// Collects the texts that do not fit, once per control and text.
class TextFitCheck : public QObject {
public:
    TextFitCheck()
    {
        shell::setTextFitCheck([this](const QWidget* control, const QString& text, const shell::wrapped_text::Fit& fit) {
            if (text.trimmed().isEmpty())
                return;
            if (fit.blockHeight > fit.boxHeight + 1)
                report(control, text, QStringLiteral("lines %1 px high in a box of %2 px").arg(fit.blockHeight).arg(fit.boxHeight));
            else if (fit.narrowing < kReadableNarrowing)
                report(control, text, QStringLiteral("a line narrowed to %1 %").arg(fit.narrowing * 100, 0, 'f', 1));
        });
        qApp->installEventFilter(this);
    }
    ~TextFitCheck() override { shell::setTextFitCheck({}); }

    void startScene(const QString& name) { scene_ = name; }
    int failures() const { return failures_; }

protected:
    // Option buttons, check boxes and frames draw their captions themselves.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || qobject_cast<shell::WrapButton*>(watched))
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)))
            checkCaption(button);
        else if (auto* frame = qobject_cast<QGroupBox*>(watched))
            checkTitle(frame);
        return false;
    }

private:
    // The caption's lines beside the indicator, in the button's font.
    void checkCaption(QAbstractButton* button)
    {
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QStyle* style = button->style();
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button) +
                              style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        const QFontMetrics metrics(button->font());
        const QStringList lines = shell::wrapped_text::withoutMnemonic(button->text()).split(u'\n');
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        const int tall = metrics.height() * static_cast<int>(lines.size());
        if (indicator + widest > button->width() + 1 || tall > button->height() + 2)
            report(button, button->text(), QStringLiteral("caption needs %1 x %2 px, has %3 x %4")
                                               .arg(indicator + widest).arg(tall).arg(button->width()).arg(button->height()));
    }

    void checkTitle(QGroupBox* frame)
    {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        if (label.right() >= frame->width())
            report(frame, frame->title(), QStringLiteral("title reaches %1 px in a frame of %2").arg(label.right() + 1).arg(frame->width()));
    }

    void report(const QWidget* control, const QString& text, const QString& why)
    {
        const QString key = scene_ + windowPath(control) + text;
        if (!seen_.insert(key).second)
            return;
        ++failures_;
        QTextStream(stdout) << "does not fit: " << scene_ << "  " << windowPath(control) << "  \""
                            << QString(text).replace(u'\n', QStringLiteral("\\n")) << "\": " << why << Qt::endl;
    }

    QString scene_;
    std::set<QString> seen_;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    std::vector<QString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--scale")) {
        bool ok = false;
        const double scale = arguments[1].toDouble(&ok);
        if (!ok || !(scale >= 0.5 && scale <= 4)) {
            QTextStream(stderr) << "snapshot: --scale takes a factor from 0.5 to 4" << Qt::endl;
            return 2;
        }
        qputenv("QT_SCALE_FACTOR", arguments[1].toLatin1());
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    double zoom = 1.0;
    if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--zoom")) {
        bool ok = false;
        const int percent = arguments[1].toInt(&ok);
        if (!ok || percent < 50 || percent > 400) {
            QTextStream(stderr) << "snapshot: --zoom takes a percentage from 50 to 400" << Qt::endl;
            return 2;
        }
        zoom = percent / 100.0;
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    const bool checkText = !arguments.empty() && arguments[0] == QStringLiteral("--check-text");
    if (checkText)
        arguments.erase(arguments.begin());
    QApplication app(argc, argv);
    shell::Units::setZoom(zoom);
    shell::initApplication(app);
    std::unique_ptr<TextFitCheck> check;
    if (checkText)
        check = std::make_unique<TextFitCheck>();
    const QString folder = arguments.empty() ? QStringLiteral("snapshots") : arguments.front();
    const std::vector<QString> filters(arguments.empty() ? arguments.end() : arguments.begin() + 1, arguments.end());
    QDir().mkpath(folder);
    QTextStream out(stdout);
    int failures = 0;
    for (const auto& scene : snapshot::scenes()) {
        if (!filters.empty() &&
            std::none_of(filters.begin(), filters.end(), [&](const QString& f) { return scene.name.contains(f); }))
            continue;
        if (check)
            check->startScene(scene.name);
        const QImage image = scene.render();
        if (check)
            continue;
        const QString path = QDir(folder).filePath(scene.name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(path)) {
            out << "failed: " << scene.name << Qt::endl;
            ++failures;
            continue;
        }
        out << path << Qt::endl;
    }
    if (check)
        failures += check->failures();
    return failures == 0 ? 0 : 1;
}
