#pragma once

#include <QString>
#include <QStringList>

// Starts a topic program by its deliverable name from one folder, as a process of its own,
// without waiting. The name comes from the launcher's own table, never from outside input;
// the arguments go to the program as they are, with no shell involved.
namespace menu {

class ProgramStarter {
public:
    explicit ProgramStarter(QString folder) : folder_(std::move(folder)) {}
    // False when the program is not there or cannot be started.
    bool start(const QString& name, const QStringList& arguments = {}) const;
    QString folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace menu
