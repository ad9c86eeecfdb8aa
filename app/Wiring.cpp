#include "app/Wiring.h"

#include "board/frmAuto.h"
#include "manual/frmTarotManual.h"
#include "numerology/frmKestruneSoftwareMain.h"
#include "platform/Forms.h"
#include "shell/Modes.h"
#include "shell/frmMDI.h"
#include "tarot/BoardLink.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"

namespace app {

void wireProgram() {
  using platform::Forms;
  // The modes in the order of their buttons. The mode switch unloads every
  // mode's windows, mode by mode; a mode's result windows and the board are
  // asked again after its other windows (a window already gone is passed
  // over).
  shell::registerModes({
      {QStringLiteral("Kestrune Software"),
       QStringLiteral("mode-0.png"),
       {0x00FFFF, 2760, 3435},
       [] { return Forms::get<frmKestruneSoftwareMain>(); },
       {QStringLiteral("frmKestrune"), QStringLiteral("frmKestruneSoftwareDisplay"),
        QStringLiteral("frmKestruneSoftwareMain"), QStringLiteral("frmKestruneSoftwareSave"),
        QStringLiteral("frmKestruneSoftwareDisplay"), QStringLiteral("frmKestruneSoftwareDisplay")},
       {}},
      {QStringLiteral("Tarot Reading"),
       QStringLiteral("mode-1.png"),
       {0xFF00FF, 3525, 1890},
       [] { return Forms::get<frmTarotOpen>(); },
       {QStringLiteral("frmAuto"), QStringLiteral("frmTarot"), QStringLiteral("frmTarotFront"),
        QStringLiteral("frmTarotManual"), QStringLiteral("frmTarotOpen"),
        QStringLiteral("frmAuto")},
       [] {
         const frmTarotOpen* splash = Forms::find<frmTarotOpen>();
         return splash && splash->waiting();
       }},
      {QStringLiteral("Tarot Numerology"),
       QStringLiteral("mode-2.png"),
       {0x80FF80, 4080, 2400},
       [] { return Forms::get<frmTarotNumerologyMain>(); },
       {QStringLiteral("frmTarotNumerologyDisplay"), QStringLiteral("frmTarotNumerologyMain"),
        QStringLiteral("frmTarotNumerologySave"), QStringLiteral("frmTarotNumerologyDisplay"),
        QStringLiteral("frmTarotNumerologyDisplay")},
       {}},
  });
  shell::registerSaveReading(saveTarotReading);

  tarot::HandOverRoute& route = tarot::handOverRoute();
  // Shows the board; a board that is not loaded loads first, and its load
  // deals the reading.
  route.showBoard = [] { Forms::get<frmAuto>()->Show(); };
  route.showManualPick = [] { Forms::get<frmTarotManual>()->Show(); };
  route.layOutOpenedReading = [](int count) { Forms::get<frmAuto>()->layOutOpenedReading(count); };
  route.showFrontPage = [] { Forms::get<frmTarotFront>()->Show(); };
}

}  // namespace app
