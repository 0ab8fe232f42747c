#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Printing a window as one page. Where the machine has no printer, the page is offered as a
// PDF file instead, so the print button never does nothing.
namespace shell {

// Renders the window (its client area as shown, with its controls) onto one page of a PDF.
bool printToPdf(QWidget* window, const QString& path);

// Prints on the default printer, or asks where to save a PDF when there is none; `done` runs
// once the page is out or the question is closed, and says whether a page was produced.
// The page shows `page` (a part of the window, such as its drawing surface) or, without one,
// the whole window; the question belongs to the window either way, so leaving it closes it.
void printWindow(QWidget* window, std::function<void(bool printed)> done, QWidget* page = nullptr);

}  // namespace shell
