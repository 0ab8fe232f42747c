#pragma once

#include "zoom_setting.h"

#include <QString>

// The size of all windows that the launcher remembers between runs.
namespace menu {

class SizeMemory {
public:
    // The user's settings, or a file of its own (tests, the soak).
    SizeMemory() = default;
    explicit SizeMemory(QString iniFile) : iniFile_(std::move(iniFile)) {}

    // 100 % when nothing, or nothing the launcher understands, is stored.
    shell::ZoomSetting load() const;
    void save(shell::ZoomSetting setting) const;

private:
    QString iniFile_;
};

}  // namespace menu
