/*
 * Checks that the named program is an executable file in the folder, then launches it detached,
 * with that folder as its working directory.
 */
#include "program_starter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace menu {

bool ProgramStarter::start(const QString& name, const QStringList& arguments) const
{
    const QString path = QDir(folder_).filePath(name);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    return QProcess::startDetached(path, arguments, folder_);
}

}  // namespace menu
