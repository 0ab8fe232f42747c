#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The size of all windows, for a projector or a high-density screen: a percentage of the
// design, or the largest that fits the screen. The launcher keeps the choice and passes it to
// the programs it starts as `--zoom`.
namespace shell {

struct ZoomSetting {
    int percent = 100;       // when the setting does not fill the screen
    bool fillScreen = false;

    // As the command line takes it: "150", or "fit".
    QString argument() const;
    // As a menu shows it: "150 %", or "Bildschirmfüllend".
    QString label() const;
    // As a menu shows it on a screen of that free area, with the size the screen really
    // gives where that is less than asked for, and always for "Bildschirmfüllend".
    QString labelOn(QSize availableScreen) const;
    bool operator==(const ZoomSetting&) const = default;
};

// The sizes the launcher offers, smallest first.
const std::vector<ZoomSetting>& zoomChoices();

// A whole percentage from 50 to 400 (a "%" may follow), or "fit". Anything else is no setting.
std::optional<ZoomSetting> parseZoom(const QString& text);

// The factor for a screen of the given free area in pixels: the setting, reduced so that the
// largest window of the suite, with its frame, fits.
double zoomFactor(ZoomSetting setting, QSize availableScreen);

// What a program's command line asks for. Programs take only `--zoom N` and `--help`.
struct CommandLine {
    std::optional<ZoomSetting> zoom;   // none when the line names no size
    bool help = false;
    QString error;   // a message for the user; empty when the line is good
};
CommandLine parseCommandLine(const QStringList& arguments);   // without the program's own name
QString commandLineHelp(const QString& program);

// `--help` is answered before the application object exists, so it needs no screen: the exit
// code when it was asked for.
std::optional<int> answerHelp(int argc, char** argv);

// The application's command line: the size it names, or `absent` when it names none, and the
// exit code when the program must not go on (a line it does not understand, with a message
// on the error output).
struct StartChoice {
    ZoomSetting zoom;
    std::optional<int> exitCode;
};
StartChoice readCommandLine(ZoomSetting absent = {});

}  // namespace shell
