#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <memory>

#include <cups/cups.h>

#include "platform/Focus.h"
#include "platform/Services.h"
#include "platform/WindowServices.h"

// The services that need windows: message boxes, the common dialogs and the
// printer.
namespace platform {
namespace {

// The folder of the last file chosen in an open or save dialog during the
// run.
QString& lastDialogFolder() {
  static QString folder;
  return folder;
}

std::optional<QString> runDialog(const FileDialogRequest& r, bool save) {
  ModalHandOver handOver;
  QFileDialog dlg(handOver.owner(), r.title);
  handOver.watch(&dlg);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = dialogNameFilters(r.filter);
  dlg.setNameFilters(filters);
  const int idx = r.filterIndex - 1;
  dlg.selectNameFilter(filters.value(idx >= 0 && idx < filters.size() ? idx : 0));
  if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
  if (!r.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  dlg.setDirectory(dialogStartFolder());
  if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dlg.selectedFiles().first();
  lastDialogFolder() = QFileInfo(chosen).absolutePath();
  return chosen;
}

int realMsgBox(const QString& text, int style, const QString& title) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  ModalHandOver handOver;
  QMessageBox box(handOver.owner());
  handOver.watch(&box);
  box.setWindowTitle(title.isEmpty() ? programTitle() : title);
  box.setText(shown);
  switch (style & 0x70) {
    case vbCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case vbQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case vbExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case vbInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  if ((style & 0x7) == vbYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return vbOK;
}

QList<PrinterEntry> realPrinters() {
  QList<PrinterEntry> out;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    // The print service reports a stopped queue as in error: it still takes
    // jobs and holds them until the printer is started again.
    out << PrinterEntry{info.printerName(), info.isDefault(), info.state() == QPrinter::Error};
  }
  return out;
}

// The system's print dialog, for choosing a printer. It offers only what the
// print honours: no file, no page range, no selection.
std::optional<PrinterChoice> realChoosePrinter(const QStringList&) {
  ModalHandOver handOver;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dlg(&printer, handOver.owner());
  handOver.watch(&dlg);
  dlg.setOptions(QAbstractPrintDialog::PrintDialogOptions());
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
    return std::nullopt;
  PrinterChoice choice;
  choice.printer = printer.printerName();
  choice.layout = printer.pageLayout();
  auto& options = choice.options;
  options.append({QStringLiteral("copies"), QString::number(qMax(1, printer.copyCount()))});
  if (printer.copyCount() > 1)
    options.append({QStringLiteral("multiple-document-handling"),
                    printer.collateCopies()
                        ? QStringLiteral("separate-documents-collated-copies")
                        : QStringLiteral("separate-documents-uncollated-copies")});
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.append({QStringLiteral("sides"), QStringLiteral("one-sided")});
      break;
    case QPrinter::DuplexLongSide:
      options.append({QStringLiteral("sides"), QStringLiteral("two-sided-long-edge")});
      break;
    case QPrinter::DuplexShortSide:
      options.append({QStringLiteral("sides"), QStringLiteral("two-sided-short-edge")});
      break;
    case QPrinter::DuplexAuto:
      break;
  }
  options.append({QStringLiteral("print-color-mode"), printer.colorMode() == QPrinter::GrayScale
                                                          ? QStringLiteral("monochrome")
                                                          : QStringLiteral("color")});
  return choice;
}

// Why the print service did not take a job, in a person's words.
QString refusalInWords(const QString& printer) {
  switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return QStringLiteral("the printer \"%1\" is not taking jobs now.").arg(printer);
    case IPP_STATUS_ERROR_NOT_FOUND:
      return QStringLiteral("the printer \"%1\" is no longer there.").arg(printer);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
      return QStringLiteral("you may not print on the printer \"%1\".").arg(printer);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
      return QStringLiteral("the print service could not be reached.");
    default:
      break;
  }
  const QString said = QString::fromUtf8(cupsLastErrorString()).trimmed();
  return said.isEmpty() ? QStringLiteral("the print service did not take it.")
                        : QStringLiteral("the print service did not take it (%1).").arg(said);
}

// Lays the document out as a PDF for the chosen printer's page and hands it
// to the print service. The toolkit's own hand-over to the print service
// keeps no answer (a queue that refuses the job looks like one that took
// it), so the PDF goes through the print service's library, which says
// whether the job was taken and why not.
HandOver realHandOver(const PrintJob& job, const PrinterChoice& choice) {
  HandOver result;
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/auravane-print-XXXXXX.pdf"));
  if (!file.open()) {
    result.reason =
        QStringLiteral("the printout could not be made ready: %1.").arg(file.errorString());
    return result;
  }
  file.close();

  // The printer's own page, unless the print dialog chose another.
  std::optional<QPageLayout> layout = choice.layout;
  const QPrinterInfo info = QPrinterInfo::printerInfo(choice.printer);
  if (!layout && !info.isNull() && info.defaultPageSize().isValid())
    layout = QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
  if (!printToPdf(job, file.fileName(), layout)) {
    result.reason = QStringLiteral("the printout could not be made ready in the folder \"%1\".")
                        .arg(QDir::toNativeSeparators(QDir::tempPath()));
    return result;
  }

  // A printer's name may carry an instance after a slash: its own defaults.
  const QByteArray name = choice.printer.section(QLatin1Char('/'), 0, 0).toUtf8();
  const QByteArray instance = choice.printer.section(QLatin1Char('/'), 1).toUtf8();
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [key, value] : choice.options)
    count = cupsAddOption(key.toUtf8().constData(), value.toUtf8().constData(), count, &options);
  // The person's defaults for the printer (lpoptions), where the dialog set
  // nothing of its own.
  if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                           instance.isEmpty() ? nullptr : instance.constData())) {
    for (int i = 0; i < dest->num_options; ++i) {
      if (!cupsGetOption(dest->options[i].name, count, options))
        count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &options);
    }
    cupsFreeDests(1, dest);
  }
  const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(),
                                QFile::encodeName(file.fileName()).constData(),
                                job.title.toUtf8().constData(), count, options);
  cupsFreeOptions(count, options);
  result.taken = id > 0;
  if (!result.taken) result.reason = refusalInWords(choice.printer);
  return result;
}

}  // namespace

QStringList dialogNameFilters(const QString& vbFilter) {
  QStringList out;
  const QStringList parts = vbFilter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString pattern = parts[i + 1].trimmed();
    // A description that already shows its pattern keeps it once.
    const QString shown = QStringLiteral("(") + pattern + QStringLiteral(")");
    out << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
  }
  if (out.isEmpty()) out << QStringLiteral("All files (*)");
  return out;
}

QString dialogStartFolder() {
  const QString last = lastDialogFolder();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

bool printOn(const QTextDocument& source, QPrinter& printer) {
  // The document is laid out for the printer's page at the resolution its
  // text is measured in (the screen's), then painted page by page scaled to
  // the printer, so the paper holds the document's text and nothing else
  // (the toolkit's own printing adds page numbers).
  std::unique_ptr<QTextDocument> doc(source.clone());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal sourceDpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
  const qreal scale = printer.logicalDpiY() / sourceDpi;
  const QSizeF page(printer.width() / scale, printer.height() / scale);
  doc->setPageSize(page);
  doc->setDocumentMargin(2.0 / 2.54 * sourceDpi);  // 2 cm
  // A word longer than the page's line (a long name without spaces) breaks
  // at the page's edge instead of running off it, even where the screen's
  // box keeps a very long run on one line.
  QTextOption option = doc->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  doc->setDefaultTextOption(option);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!b.blockFormat().nonBreakableLines()) continue;
    QTextBlockFormat f = b.blockFormat();
    f.setNonBreakableLines(false);
    QTextCursor(b).setBlockFormat(f);
  }
  painter.scale(scale, scale);
  const int pages = doc->pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !printer.newPage()) break;
    const QRectF area(QPointF(0, i * page.height()), page);
    painter.save();
    painter.translate(0, -area.top());
    doc->drawContents(&painter, area);
    painter.restore();
  }
  painter.end();
  return printer.printerState() != QPrinter::Error;
}

bool printToPdf(const PrintJob& job, const QString& file,
                const std::optional<QPageLayout>& layout) {
  if (!job.document) return false;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(file);
  pdf.setDocName(job.title);
  pdf.setCreator(programTitle());
  pdf.setColorMode(QPrinter::Color);
  if (layout) pdf.setPageLayout(*layout);
  return printOn(*job.document, pdf);
}

Services realServices() {
  Services s = coreServices();
  s.msgBox = realMsgBox;
  s.saveDialog = [](const FileDialogRequest& r) { return runDialog(r, true); };
  s.openDialog = [](const FileDialogRequest& r) { return runDialog(r, false); };
  s.printers = realPrinters;
  s.choosePrinter = realChoosePrinter;
  s.print = realHandOver;
  return s;
}

}  // namespace platform
