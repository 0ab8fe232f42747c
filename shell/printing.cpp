/*
 * Turns a grabbed image of a window into one printed page or one PDF page. printToPdf and
 * printWindow both grab the widget and end in render, which turns the page to match the image and
 * scales the image to the printable area. Without a default printer, printWindow asks for a file
 * name and writes a PDF instead.
 */
#include "printing.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace shell {
namespace {

QPageLayout::Orientation orientationFor(const QPixmap& page)
{
    // A square picture prints in portrait.
    return page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool render(const QPixmap& page, QPrinter& printer)
{
    printer.setPageOrientation(orientationFor(page));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect area = p.viewport();
    // The image is scaled into the printable area with its aspect kept and anchored at the top
    // left, so a wide picture can leave empty space below it.
    p.drawPixmap(QRect(area.topLeft(), page.size().scaled(area.size(), Qt::KeepAspectRatio)), page);
    return p.end();
}

bool renderPdf(const QPixmap& page, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return render(page, printer);
}

}  // namespace

bool printToPdf(QWidget* window, const QString& path)
{
    return renderPdf(window->grab(), path);
}

void printWindow(QWidget* window, std::function<void(bool printed)> done, QWidget* pageSource)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // The page is grabbed now, as the window shows it at the click.
    const QPixmap page = (pageSource ? pageSource : window)->grab();
    if (!defaultPrinter.isNull()) {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        // With a printer, done runs before printWindow returns.
        done(render(page, printer));
        return;
    }
    auto* dialog = new QFileDialog(window, QStringLiteral("Kein Drucker gefunden – Seite als PDF speichern"),
                                   QDir::homePath(), QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Ordner:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Shared by both connections: fileSelected records whether the PDF was written, and finished,
    // which also fires on Cancel, reports that value, which stays false when no file was chosen.
    auto printed = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [page, printed](const QString& path) { *printed = renderPdf(page, path); });
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [printed, done = std::move(done)](int) { done(*printed); });
    // open() returns at once; done runs later, from finished.
    dialog->open();
}

}  // namespace shell
