#pragma once
#include <QColor>

#include "numerology/NumberCatalogue.h"
#include "platform/RichTextBox.h"

namespace numerology {

// Appends the pieces at the end of the box's text, each with its bold and
// colour (or in the look the box has then), one insertion after another;
// bold is off afterwards.
void appendPieces(platform::RichTextBox* box, const ReportPieces& pieces);

}  // namespace numerology
