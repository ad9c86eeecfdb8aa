#pragma once
#include <QColor>
#include <QString>

#include "platform/Controls.h"

// Texts and helpers the mode's two windows share.
namespace tarotnumerology {
// The input form's paragraph about the program.
QString formParagraph();
// The promotional frame's co-brand invitation.
QString coBrandText();
// Shows or hides the main window's welcome panel; nothing when the main
// window is gone.
void setWelcomePanelVisible(bool visible);
// A centred link label of the mode's windows, 8.25 point, in the given
// colour; bold unless told otherwise.
platform::VbLabel* linkLabel(const QString& caption, const QString& name, const QColor& colour,
                             QWidget* parent, bool bold = true);
}  // namespace tarotnumerology
