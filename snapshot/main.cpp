// Writes PNG images of the windows, headless: `snapshot [folder] [name filter]`.
#include "scene.h"

#include "app.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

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
    QApplication app(argc, argv);
    shell::initApplication(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots");
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);
    QTextStream out(stdout);
    int failures = 0;
    for (const auto& scene : snapshot::scenes()) {
        if (!filter.isEmpty() && !scene.name.contains(filter))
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
