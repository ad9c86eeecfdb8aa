#pragma once
#include <QString>
#include <optional>

#include "platform/ReplaceFile.h"
#include "platform/Services.h"

// The dialogs and messages around saving, opening and printing a reading,
// the same in every mode.
namespace shell {

// Asks for a saved reading to open ("Select the source file"), showing the
// files of the given filter. Nothing when the dialog is cancelled.
std::optional<QString> chooseReadingToOpen(const QString& filter, const QString& extension);

// The one message a file that is not a whole saved reading gets.
void refuseReadingFile();

// Asks where to save a reading. With ensureExtension, a name that does not
// end in "." and the extension gets it added, and an existing file of that
// name is replaced only after a Yes (the dialog asked about the name it was
// given); that question bears windowTitle, the title of the window whose
// Save asks (empty: the program's). Nothing when the dialog is cancelled
// or the answer is No.
std::optional<QString> chooseReadingToSave(const QString& filter, const QString& extension,
                                           const QString& title, bool ensureExtension,
                                           const QString& windowTitle = QString());

// When a reading holds characters its file cannot keep, names them (as
// EncodedLinesFile::namedCharacters does: an emoji as itself, an invisible
// character by its code) and asks whether to save without them, in a box
// of the given title (that of the window whose Save asks). True when there
// are none or the answer is Yes.
bool confirmUnkeptCharacters(const QString& unkept, const QString& title = QString());

// Tells what became of a save to path that fell short: the reading was
// written, but the system could not confirm that it is on the disk; or
// nothing was written, naming why in the person's words (the file is
// read-only, there is no room left on the disk, this disk can only be
// read, the file belongs to another person...) and what they can do
// about it. Says nothing of a save that was made. The box bears the title
// of the window whose Save it answers (empty: the program's).
void reportSaveFailure(const QString& path, platform::SaveOutcome outcome,
                       const QString& title = QString());

// The name of a print job for a reading: "Tarot reading for Ann", or the
// reading's kind alone when no name was given. The name is shown on one
// line and shortened when very long.
QString printJobTitle(const QString& reading, const QString& name);

// Tells what became of a Print that did not simply print: there is no
// printer; the print service did not take the job, and why; or the job waits
// in a paused printer's queue (said at each Print, since each adds a copy).
// Says nothing of a print that was made or a choice of printer cancelled.
// The box bears the title of the window whose Print it answers.
void reportPrintFailure(const platform::PrintResult& result, const QString& title);

}  // namespace shell
