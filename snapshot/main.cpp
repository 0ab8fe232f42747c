// Writes PNG images of the windows, headless: `snapshot [--scale F] [folder] [name filter ...]`.
// With --scale the screen has that device pixel ratio, as a high-density laptop or a
// projector's scaling gives it; a scene is written when its name contains any of the filters.
#include "scene.h"

#include "app.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace snapshot {
std::vector<Scene>& scenes()
{
    static std::vector<Scene> all;
    return all;
}
}  // namespace snapshot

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
    QApplication app(argc, argv);
    shell::initApplication(app);
    const QString folder = arguments.empty() ? QStringLiteral("snapshots") : arguments.front();
    const std::vector<QString> filters(arguments.empty() ? arguments.end() : arguments.begin() + 1, arguments.end());
    QDir().mkpath(folder);
    QTextStream out(stdout);
    int failures = 0;
    for (const auto& scene : snapshot::scenes()) {
        if (!filters.empty() &&
            std::none_of(filters.begin(), filters.end(), [&](const QString& f) { return scene.name.contains(f); }))
            continue;
        const QImage image = scene.render();
        const QString path = QDir(folder).filePath(scene.name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(path)) {
            out << "failed: " << scene.name << Qt::endl;
            ++failures;
            continue;
        }
        out << path << Qt::endl;
    }
    return failures == 0 ? 0 : 1;
}
