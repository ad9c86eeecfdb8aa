#pragma once
#include "tarot_numerology/TarotNumerologyReportContent.h"

namespace platform {
class RichTextBox;
}

// The tarot-numerology report: the writer of the reading's report value
// (TarotNumerologyReportContent.h) into a rich-text box.
namespace tarotnumerology {

// Empties box and writes the report of reading into it.
void WriteTarotNumerologyReport(platform::RichTextBox* box, const ReportContent& reading);

}  // namespace tarotnumerology
