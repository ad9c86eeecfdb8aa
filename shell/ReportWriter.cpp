/*
 * Writes formatted runs of text into a platform::RichTextBox through its selection: setting the
 * selection's bold, underline, colour or alignment, then setting its text. A ReportWriter brackets
 * its own life with the box's beginWrite and endWrite. printFramed rebuilds a composer box as
 * header, text and footer, then prints it.
 */
#include "shell/ReportWriter.h"

#include "platform/RichTextBox.h"

namespace shell {

ReportWriter::ReportWriter(platform::RichTextBox* box) : box_(box) {
  box_->beginWrite();
  // Moving the caret to the end of the text makes every later write append to the report.
  box_->setSelStart(box_->TextLength());
}

ReportWriter::ReportWriter(platform::RichTextBox* box, AtInsertionPoint) : box_(box) {
  // This form writes at wherever the caret already is.
  box_->beginWrite();
}

// A copy calls beginWrite once more, so each destructor's endWrite is matched by a beginWrite.
ReportWriter::ReportWriter(const ReportWriter& other) : box_(other.box_) { box_->beginWrite(); }

ReportWriter::~ReportWriter() { box_->endWrite(); }

ReportWriter ReportWriter::atInsertionPoint(platform::RichTextBox* box) {
  return ReportWriter(box, AtInsertionPoint{});
}

ReportWriter& ReportWriter::plain(const QString& text) {
  box_->setSelText(text);
  return *this;
}

ReportWriter& ReportWriter::bold(const QString& text) {
  // The run is made bold and then bold is turned off, not restored, so a setBold(true) in force
  // before this call ends here.
  box_->setSelBold(true);
  box_->setSelText(text);
  box_->setSelBold(false);
  return *this;
}

ReportWriter& ReportWriter::underlined(const QString& text) {
  box_->setSelUnderline(true);
  box_->setSelText(text);
  box_->setSelUnderline(false);
  return *this;
}

ReportWriter& ReportWriter::setBold(bool on) {
  box_->setSelBold(on);
  return *this;
}

ReportWriter& ReportWriter::setUnderline(bool on) {
  box_->setSelUnderline(on);
  return *this;
}

ReportWriter& ReportWriter::setColour(ReportColour colour) {
  box_->setSelColor(paletteColour(colour));
  return *this;
}

ReportWriter& ReportWriter::setCentred(bool on) {
  box_->setSelAlignment(on ? 2 : 0);
  return *this;
}

// An underlined run of spaces between two line breaks, drawn as a rule across the report.
ReportWriter& ReportWriter::ReportRuleLine() { return underlined(kCrLf + ruleSpaces() + kCrLf); }

ReportWriter& ReportWriter::generatedBy() { return plain(reportGeneratedBy()); }

platform::PrintResult printFramed(platform::RichTextBox* composer, const QString& text,
                                  const QString& header, const QString& footer,
                                  const QString& jobTitle, const QString& windowTitle) {
  // Clearing first means nothing from an earlier print stays. A blank line then separates the
  // header from the text, and another separates the text from the footer.
  composer->setText(QString());
  composer->append(header + kCrLf + kCrLf);
  composer->append(text);
  composer->append(kCrLf + kCrLf + footer);
  composer->setSelLength(0);
  return composer->printSelection(jobTitle, windowTitle);
}

}  // namespace shell
