#pragma once

#include <QString>

// Starts a topic program by its deliverable name from one folder, as a process of its own,
// without waiting. The name comes from the launcher's own table, never from outside input,
// and no shell is involved.
namespace menu {

class ProgramStarter {
public:
    explicit ProgramStarter(QString folder) : folder_(std::move(folder)) {}
    // False when the program is not there or cannot be started.
    bool start(const QString& name) const;
    QString folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace menu
