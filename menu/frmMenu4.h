#pragma once

#include "fixed_window.h"

namespace menu {

// One topic button of the menu and the program it starts.
struct Topic {
    const char* button;
    const char* program;
    const char* title;   // the topic as its button names it, for messages
};
const std::vector<Topic>& topics();

// The topic menu: eighteen numbered topics in two coloured groups.
class frmMenu4 : public shell::FixedWindow {
    Q_OBJECT
public:
    frmMenu4();

signals:
    void closedOtherwise();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace menu
