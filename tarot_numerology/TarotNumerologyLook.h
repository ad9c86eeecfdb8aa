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
// A widget with a style sheet takes no palette from its page, and nor do
// the widgets in it: on one of the program's own surfaces they are given
// here the program's own palette, with the ground the light desktop gives
// every widget, so that what their style sheet does not set is drawn as on
// the light desktop whatever the desktop. Call it once the widget's
// children are made, and before its style sheet is set: the style sheet's
// colours are laid over the palette the widgets have then.
void keepOwnColours(QWidget* styled);
}  // namespace tarotnumerology
