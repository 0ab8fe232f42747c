/*
 * Turns a zoom choice into command-line and menu text, reads it back from arguments, and computes
 * the window scale for a screen. Each `--zoom` value goes through parseZoom inside
 * parseCommandLine. answerHelp works from raw argv and needs no application object, while
 * readCommandLine reads QCoreApplication::arguments(), so a program calls answerHelp first, builds
 * its application, then calls readCommandLine. zoomFactor caps any setting at what lets the
 * largest window and its frame fit, and labelOn reports that capped value.
 */
#include "zoom_setting.h"

#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace shell {
namespace {

// The range parseZoom accepts; the error and help texts quote the same two constants.
constexpr int kLeastPercent = 50;
constexpr int kMostPercent = 400;

// The largest client area of any window of the suite in pixels at 100 % (a wide overview
// window, a tall dialog), and what a window manager adds around it.
constexpr QSize kLargestWindow(838, 602);
// Subtracted from the free area before the ratio is taken, so the frame itself is never scaled.
constexpr QSize kFrame(8, 40);

// Never so small that the text cannot be read.
constexpr double kLeastFactor = 0.5;

}  // namespace

QString ZoomSetting::argument() const { return fillScreen ? QStringLiteral("fit") : QString::number(percent); }

QString ZoomSetting::label() const
{
    return fillScreen ? QStringLiteral("Bildschirmfüllend") : QStringLiteral("%1 %").arg(percent);
}

QString ZoomSetting::labelOn(QSize availableScreen) const
{
    // Floored so a label never claims more than is given. On a 1280×800 area, a setting of 150
    // gives min(1272/838, 760/602) = 1.262, shown as "(hier 126 %)".
    const int given = static_cast<int>(std::floor(zoomFactor(*this, availableScreen) * 100));
    if (fillScreen)
        return QStringLiteral("%1 (%2 %)").arg(label()).arg(given);
    // A percentage is qualified only when the screen caps it; "fit" always shows its figure.
    if (given < percent)
        return QStringLiteral("%1  (hier %2 %)").arg(label()).arg(given);
    return label();
}

const std::vector<ZoomSetting>& zoomChoices()
{
    // The fit entry carries percent 100, as parseZoom("fit") returns, so the defaulted == matches
    // a parsed "fit" to this choice.
    static const std::vector<ZoomSetting> choices = {{100, false}, {125, false}, {150, false}, {200, false}, {100, true}};
    return choices;
}

std::optional<ZoomSetting> parseZoom(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("fit"), Qt::CaseInsensitive) == 0)
        return ZoomSetting{100, true};
    // One to three digits, at most one space, then an optional "%": "150", "150%" and "150 %"
    // match, but "+150", "150.5" and "1500" do not.
    static const QRegularExpression whole(QStringLiteral("^([0-9]{1,3}) ?%?$"));
    const QRegularExpressionMatch m = whole.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int percent = m.captured(1).toInt();
    if (percent < kLeastPercent || percent > kMostPercent)
        return std::nullopt;
    return ZoomSetting{percent, false};
}

double zoomFactor(ZoomSetting setting, QSize availableScreen)
{
    // On 1920×1080 this is min(1912/838, 1040/602) = min(2.282, 1.728) = 1.728, so 200 % and fit
    // both give 1.728 there.
    const double fits = std::min(double(availableScreen.width() - kFrame.width()) / kLargestWindow.width(),
                                 double(availableScreen.height() - kFrame.height()) / kLargestWindow.height());
    const double wanted = setting.fillScreen ? fits : setting.percent / 100.0;
    // The lower bound is applied last, so below about 427×341 pixels of free area the factor stays
    // 0.5 even though the window then exceeds the area.
    return std::max(kLeastFactor, std::min(wanted, fits));
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Later `--zoom` arguments overwrite earlier ones. Parsing stops at the first error, which is
    // the only one reported.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Help is noted and parsing goes on, so a bad argument after it still sets the error.
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            line.help = true;
            continue;
        }
        QString value;
        if (a == QStringLiteral("--zoom")) {
            if (i + 1 >= arguments.size()) {
                line.error = QStringLiteral("Nach --zoom fehlt die Größe.");
                return line;
            }
            value = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--zoom="))) {
            // Skips the seven characters of "--zoom="; an empty rest fails in parseZoom.
            value = a.mid(7);
        } else {
            // Echoed text is cut to 60 characters so a huge argument cannot flood the message.
            line.error = QStringLiteral("Unbekannte Angabe „%1“.").arg(a.left(60));
            return line;
        }
        const std::optional<ZoomSetting> zoom = parseZoom(value);
        if (!zoom) {
            line.error = QStringLiteral("Ungültige Größe „%1“: erlaubt sind ganze Prozentzahlen von %2 bis %3 "
                                        "(etwa 100, 125, 150, 200) oder fit.")
                             .arg(value.left(60))
                             .arg(kLeastPercent)
                             .arg(kMostPercent);
            return line;
        }
        line.zoom = *zoom;
    }
    return line;
}

QString commandLineHelp(const QString& program)
{
    return QStringLiteral(
               "Aufruf: %1 [--zoom GRÖSSE]\n"
               "\n"
               "  --zoom GRÖSSE  Größe aller Fenster in Prozent (%2 bis %3, etwa 100, 125, 150, 200)\n"
               "                 oder fit für bildschirmfüllend. Ein Fenster wird nie größer als der\n"
               "                 Bildschirm. Ohne Angabe: 100.\n"
               "  --help         zeigt diese Hilfe.\n")
        .arg(program)
        .arg(kLeastPercent)
        .arg(kMostPercent);
}

std::optional<int> answerHelp(int argc, char** argv)
{
    bool asked = false;
    // Each argument is parsed alone, so "--zoom -h" counts as asking for help, and an unknown
    // argument does not hide a later help flag.
    for (int i = 1; i < argc; ++i)
        asked = asked || parseCommandLine({QString::fromLocal8Bit(argv[i])}).help;
    if (!asked)
        return std::nullopt;
    // Guards an empty argv, which leaves the program name out of the usage line.
    QTextStream(stdout) << commandLineHelp(argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString());
    return 0;
}

StartChoice readCommandLine(ZoomSetting absent)
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
    // mid(1) drops the program's own name, as parseCommandLine expects. The help flag is ignored
    // here because answerHelp already handled it.
    const CommandLine line = parseCommandLine(arguments.mid(1));
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << name << ": " << line.error << "\n\n" << commandLineHelp(name);
        // Exit code 2 for a line that cannot be understood; the zoom returned is then just
        // `absent`.
        return {absent, 2};
    }
    return {line.zoom.value_or(absent), std::nullopt};
}

}  // namespace shell
