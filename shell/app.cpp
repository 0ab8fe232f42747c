#include "app.h"

#include "number_text.h"
#include "start_probe.h"
#include "units.h"
#include "zoom_setting.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

namespace shell {

void initApplication(QApplication& app)
{
    // Liberation Sans stands in for the fonts the windows were laid out with.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    QPalette pal = app.palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    pal.setColor(QPalette::Button, QColor(240, 240, 240));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, Qt::black);
        pal.setColor(group, QPalette::ButtonText, Qt::black);
    }
    // A disabled button must look disabled.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
    app.setPalette(pal);
    app.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Numbers follow the user's locale; a machine with none configured gets the German one,
    // the language of every text here.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    QLocale::setDefault(locale);
    NumberText::setLocale(locale);
    // Qt's own dialogs and buttons (the save dialog when there is no printer) speak German too.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void applyZoom(ZoomSetting setting)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    Units::setZoom(zoomFactor(setting, screen ? screen->availableGeometry().size() : QSize(1920, 1080)));
}

std::optional<int> answerHelp(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || parseCommandLine({QString::fromLocal8Bit(argv[i])}).help;
    if (!asked)
        return std::nullopt;
    QTextStream(stdout) << commandLineHelp(argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString());
    return 0;
}

StartChoice applyCommandLine(ZoomSetting absent)
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
    const CommandLine line = parseCommandLine(arguments.mid(1));
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << name << ": " << line.error << "\n\n" << commandLineHelp(name);
        return {absent, 2};
    }
    if (line.help) {
        QTextStream(stdout) << commandLineHelp(name);
        return {absent, 0};
    }
    const ZoomSetting zoom = line.zoom.value_or(absent);
    applyZoom(zoom);
    return {zoom, std::nullopt};
}

TopicProgramRun::TopicProgramRun(ProgramSetup setup, std::function<void()> quit)
    : program_(std::move(setup),
               Services{clock_, scheduler_, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
                        std::move(quit)})
{
    // Only the program's own end quits: closing a dialog, or the last window the toolkit
    // counts, must never end a lesson.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

int runTopicProgram(int argc, char** argv, ProgramSetup setup)
{
    if (const std::optional<int> exit = answerHelp(argc, argv))
        return *exit;
    QApplication app(argc, argv);
    if (const StartChoice start = applyCommandLine(); start.exitCode)
        return *start.exitCode;
    initApplication(app);
    TopicProgramRun run(std::move(setup), [] { QApplication::quit(); });
    probeFirstPaint(run.program().showSubMenu());
    return app.exec();
}

void beep() { QApplication::beep(); }

}  // namespace shell
