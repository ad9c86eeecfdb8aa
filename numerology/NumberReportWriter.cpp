/*
 * Writes each piece into the box in turn, setting its bold and colour unless it keeps the box's
 * look.
 */
#include "numerology/NumberReportWriter.h"

#include "shell/ReportWriter.h"

namespace numerology {

void appendPieces(platform::RichTextBox* box, const ReportPieces& pieces) {
  shell::ReportWriter w(box);
  for (const ReportPiece& p : pieces) {
    if (!p.boxLook) w.setBold(p.bold).setColour(p.colour);
    w.plain(p.text);
  }
  w.setBold(false);
}

}  // namespace numerology
