/*
 * Gathers the look the numerology windows share: the site's name taken from the shell, the forum
 * line built around it, a promotional frame whose layout is derived from the given box with both
 * labels unlinked, and the menu names for a window with a File menu.
 */
#include "numerology/KestruneLook.h"

#include "shell/Site.h"

namespace numerology {

QString siteName() { return shell::siteDomain(); }

QString forumLine() {
  return QStringLiteral(
             "The Most Popular Online Mystic Discussion Board. Best Resource For Everything "
             "Mystic. Visit ") +
         siteName() + QStringLiteral(" Now");
}

shell::PromoFrame promoFrame(QWidget* parent, double left, double top, double width,
                             double height) {
  shell::PromoFrameLayout layout(left, top, width, height, width - 240, height - 225);
  layout.coBrandText = QStringLiteral(
      "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
      "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
      "co-branding.");
  layout.fullBrandLinked = false;
  layout.coBrandLinked = false;
  return shell::promoFrame(parent, layout);
}

// Only the two separators and the Donate caption are set; every other name keeps the default of
// shell::LinkMenuNames.
shell::LinkMenuNames fileWindowLinks() {
  shell::LinkMenuNames names;
  names.separator1 = QStringLiteral("mnuFileSep1");
  names.separator2 = QStringLiteral("mnuFileSep2");
  names.donateCaption = QStringLiteral("&Donate");
  return names;
}

}  // namespace numerology
