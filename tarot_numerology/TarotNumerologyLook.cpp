/*
 * Texts shared by the mode's two windows, plus two thin wrappers over the shell: one shows or
 * hides the main window's welcome panel, the other makes the mode's styled link labels.
 */
#include "tarot_numerology/TarotNumerologyLook.h"

#include "shell/Look.h"
#include "shell/MainFace.h"

namespace tarotnumerology {

QString formParagraph() {
  return QStringLiteral(
      "Sylvaric helps you in understanding the character of a person in a better way. From a "
      "name and a date of birth it works out the Life Path and Destiny numbers. Each number from "
      "1 to 9 belongs to cards of the Major or the Minor Arcana, and the reading shows those "
      "cards beside the number's planet, days, colours and stones. The cards are drawn from the "
      "default deck, the \"Brevanth Tarot Deck\".");
}

QString coBrandText() {
  return QStringLiteral(
      "Co-brand this software for your site. Put your site's name and a link to it inside the "
      "program and hand it on to your visitors; the help pages tell you how.");
}

void setWelcomePanelVisible(bool visible) {
  // While the main window closes it unloads the mode's windows, whose unload
  // handlers still reach its panel.
  shell::mainface::setWelcomeVisibleWhilePresent(visible);
}

platform::VbLabel* linkLabel(const QString& caption, const QString& name, const QColor& colour,
                             QWidget* parent, bool bold) {
  // The shell makes the label at 8.25 point. Its alignment is then replaced with horizontally
  // centred and top, and the given colour is applied.
  platform::VbLabel* l = shell::linkLabel(caption, name, 8.25, bold, parent);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  shell::textColour(l, colour);
  return l;
}

}  // namespace tarotnumerology
