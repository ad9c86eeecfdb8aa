/*
 * Shows the tarot splash: a fixed-size window holding a picture and a Continue button, driven by a
 * 3000 ms timer. Form_Load starts the timer, runs the update reminder, hides and disables
 * Continue, and ends the whole program when the card or spread pictures are missing. Each timer
 * tick shows and enables Continue. Clicking it shows the front page, hides the splash and hides
 * the main window's welcome.
 */
#include "tarot/frmTarotOpen.h"

#include <QLabel>
#include <QTimer>

#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Look.h"
#include "shell/MainFace.h"
#include "shell/modHelp.h"
#include "tarot/TarotArtwork.h"
#include "tarot/frmTarotFront.h"
#include "tarot/modInfo.h"

using platform::setTwGeometry;

frmTarotOpen::frmTarotOpen() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmTarotOpen"));
  setWindowTitle(QStringLiteral("Dravenna"));
  shell::ownSurface(this, shell::ownColour(QPalette::Base));
  setFixedSize(platform::toPx(7485), platform::toPx(5010));

  Image1 = platform::named(new QLabel(this), QStringLiteral("Image1"),
                           QStringLiteral("Dravenna tarot reading"));
  setTwGeometry(Image1, 0, 0, 7500, 5010);
  Image1->setPixmap(tarot::splashPicture(devicePixelRatioF()));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setToolTip(QStringLiteral("Please Wait Dravenna is loading..."));

  cmdContd =
      shell::faceButton(QStringLiteral("Continue...."), QStringLiteral("cmdContd"), 0x80C0FF, this);
  cmdContd->setFont(shell::verdana(9.75, true));
  setTwGeometry(cmdContd, 5880, 4560, 1455, 375);
  cmdContd->setDefault(true);
  connect(cmdContd, &platform::VbButton::Click, this, &frmTarotOpen::cmdContd_Click);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, &frmTarotOpen::Timer1_Timer);
}

void frmTarotOpen::Form_Load() {
  // The timer runs from the moment the window loads and is never stopped.
  Timer1->start();
  shell::fixFrame(this, shell::FrameStyle::None);
  placeTopCentre();
  modHelp::UpdateReminder();
  if (!stillLoaded()) return;  // the splash went while the reminder asked
  // Continue stays hidden and disabled until the first tick, three seconds later.
  cmdContd->setVisible(false);
  cmdContd->setEnabled(false);
  if (!platform::pictureFoldersPresent(platform::pictureFolder())) {
    platform::MsgBox(
        QStringLiteral("Cards or Spread Pictures are missing.\rPlease Reinstall Software."),
        platform::vbInformation);
    // The program quits, so no later step of Form_Load is needed.
    modInfo::UnloadAllForms();
    return;
  }
}

void frmTarotOpen::Timer1_Timer() {
  // Read before the button is shown, so focus moves only on the first appearance; later ticks
  // leave the focus where it is.
  const bool appears = cmdContd->isHidden();
  cmdContd->setEnabled(true);
  cmdContd->setVisible(true);
  // Continue is the splash's one control: it takes the focus when it
  // appears, so Enter or Space goes on.
  if (appears && FormVisible()) cmdContd->setFocus(Qt::OtherFocusReason);
}

bool frmTarotOpen::waiting() const { return isLoaded() && FormVisible() && cmdContd->isHidden(); }

void frmTarotOpen::cmdContd_Click() {
  platform::Forms::get<frmTarotFront>()->Show();
  // Hidden, not unloaded, so Form_Unload does not show the welcome again.
  Hide();
  shell::mainface::setWelcomeVisible(false);
}

void frmTarotOpen::Form_Unload(bool&) { shell::mainface::setWelcomeVisible(true); }
