/*
 * Builds the please-wait panel of the tarot windows from plain Qt widgets, sized and placed in
 * twips through platform::setTwGeometry. pleaseWaitPanel makes the panel and its heading label,
 * then asks pleaseWaitLine for the second line so that the same line can be made again under
 * another name. The panel comes back hidden for the caller to show.
 */
#include "tarot/TarotLook.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/Look.h"

namespace tarot {

PleaseWaitPanel pleaseWaitPanel(QWidget* parent, double left, double top) {
  PleaseWaitPanel w;
  w.panel = platform::named(new QWidget(parent), QStringLiteral("picMessage"));
  shell::fillColour(w.panel, platform::vbColor(0x0000FF));
  platform::setTwGeometry(w.panel, left, top, 5295, 975);
  w.Label1 = platform::named(new QLabel(QStringLiteral("Please Wait ..."), w.panel),
                             QStringLiteral("Label1"));
  w.Label1->setFont(shell::verdana(14.25, true));
  w.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // 60 twips in on each side: 60 + 5175 + 60 = 5295, the panel's width.
  platform::setTwGeometry(w.Label1, 60, 60, 5175, 840);
  shell::fillColour(w.Label1, Qt::white);
  shell::textColour(w.Label1, platform::vbColor(0xFF0000));
  // Made after Label1, so as the later sibling it stacks above Label1's lower part, which it
  // overlaps from 360 twips down.
  w.Label2 = pleaseWaitLine(w.panel, QStringLiteral("Label2"));
  w.panel->hide();
  return w;
}

QLabel* pleaseWaitLine(QWidget* panel, const QString& name) {
  auto* l = platform::named(
      new QLabel(QStringLiteral("Dravenna is generating the Tarot result...."), panel), name);
  l->setFont(shell::verdana(9.75));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  platform::setTwGeometry(l, 90, 360, 5115, 555);
  shell::fillColour(l, Qt::white);
  shell::textColour(l, platform::vbColor(0xFF0000));
  return l;
}

}  // namespace tarot
