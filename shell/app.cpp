#include "app.h"

#include "number_text.h"
#include "start_probe.h"
#include "units.h"
#include "zoom_setting.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace shell {

namespace {

// The round and square marks of option buttons and check boxes grow with the windows too, so
// that on a projector they stay in proportion to their captions.
class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return qRound(designed * Units::zoom());
        default:
            return designed;
        }
    }
};

// Message boxes, menus and Qt's own dialogs grow with the windows.
void applicationFontForZoom() { QApplication::setFont(Units::font(QStringLiteral("MS Sans Serif"), 8)); }

}  // namespace

void initApplication(QApplication& app)
{
    // Liberation Sans stands in for the fonts the windows were laid out with.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new ZoomedStyle(fusion));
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
    applicationFontForZoom();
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
    applicationFontForZoom();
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
    const StartChoice start = readCommandLine();
    if (start.exitCode)
        return *start.exitCode;
    applyZoom(start.zoom);
    initApplication(app);
    TopicProgramRun run(std::move(setup), [] { QApplication::quit(); });
    probeFirstPaint(run.program().showSubMenu());
    return app.exec();
}

void beep() { QApplication::beep(); }

}  // namespace shell
