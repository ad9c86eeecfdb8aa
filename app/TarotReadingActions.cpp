
#include "app/Wiring.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "shell/ReadingDialogs.h"
#include "shell/frmMDI.h"
#include "tarot/TarotReadingFile.h"
#include "tarot/TarotReadingState.h"

// The main window's Save writes the reading on the board from the
// current-reading record; nothing is written when the dialog is cancelled,
// and a failed write says why and leaves any earlier file whole, in a box
// titled as the main window.
void app::saveTarotReading() {
  const QString title = platform::Forms::get<frmMDI>()->windowTitle();
  const std::optional<QString> path =
      shell::chooseReadingToSave(QStringLiteral("Auravane | *.lqs"), QStringLiteral("lqs"),
                                 QStringLiteral("Auravane"), false, title);
  if (!path) return;
  const platform::SaveOutcome saved =
      TarotReadingFile::save(*path, tarot::tarotState().savedReading());
  if (saved != platform::SaveOutcome::Saved) shell::reportSaveFailure(*path, saved, title);
}
