#pragma once
#include <QString>
#include <optional>

#include "platform/ReplaceFile.h"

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

// Tells that a report could not be printed (no printer, or the printer
// failed): the one message of every mode.
void reportPrintFailure();

}  // namespace shell
