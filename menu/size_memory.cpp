#include "size_memory.h"

#include <QSettings>

#include <memory>

namespace menu {
namespace {

const QString kKey = QStringLiteral("Fenstergroesse");

std::unique_ptr<QSettings> settings(const QString& iniFile)
{
    if (iniFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("WellenSuite"), QStringLiteral("Menu"));
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

}  // namespace

shell::ZoomSetting SizeMemory::load() const
{
    // The file is outside input: only a value the command line would take is used.
    return shell::parseZoom(settings(iniFile_)->value(kKey).toString()).value_or(shell::ZoomSetting{});
}

void SizeMemory::save(shell::ZoomSetting setting) const { settings(iniFile_)->setValue(kKey, setting.argument()); }

}  // namespace menu
