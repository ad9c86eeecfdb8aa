#pragma once

#include "numerology/NumberEntry.h"

namespace platform {
class RichTextBox;
}

namespace numerology {

// Appends the pieces at the end of the box's text, each with its bold and
// colour (or in the look the box has then), one insertion after another;
// bold is off afterwards.
void appendPieces(platform::RichTextBox* box, const ReportPieces& pieces);

}  // namespace numerology
