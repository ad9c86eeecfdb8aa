/*
 * Dialogs and message boxes shared by the modes for opening, saving and printing a reading, all
 * built on platform::OpenDialog, SaveDialog and MsgBox. The choosers return a path, or nothing
 * when the person backs out. confirmUnkeptCharacters comes before a save, and reportSaveFailure
 * after it, turning a platform::SaveOutcome into one box or into silence. refusalReason maps each
 * outcome that names a cause to a sentence of why and a sentence of remedy. printJobTitle names
 * the job before printing, and reportPrintFailure reads the platform::PrintResult afterwards.
 */
#include "shell/ReadingDialogs.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/Services.h"
#include "shell/EncodedLinesFile.h"

namespace shell {

std::optional<QString> chooseReadingToOpen(const QString& filter, const QString& extension) {
  platform::FileDialogRequest req;
  req.filter = filter;
  req.filterIndex = 2;
  req.defaultExt = extension;
  req.title = QStringLiteral("Select the source file");
  req.overwritePrompt = false;
  const std::optional<QString> path = platform::OpenDialog(req);
  // A cancelled dialog and an empty answer are treated alike, so callers only ever get a non-empty
  // path.
  if (!path || path->isEmpty()) return std::nullopt;
  return path;
}

void refuseReadingFile() {
  platform::MsgBox(QStringLiteral("Please Check The File."), platform::vbCritical);
}

std::optional<QString> chooseReadingToSave(const QString& filter, const QString& extension,
                                           const QString& title, bool ensureExtension,
                                           const QString& windowTitle) {
  platform::FileDialogRequest req;
  req.filter = filter;
  req.filterIndex = 2;
  req.defaultExt = extension;
  req.title = title;
  // The dialog asks about replacing the name it returns, which may still lack the extension; the
  // check below covers the name the extension produces.
  req.overwritePrompt = true;
  const std::optional<QString> chosen = platform::SaveDialog(req);
  if (!chosen || chosen->isEmpty()) return std::nullopt;

  QString path = *chosen;
  // For extension "rdg" the ending is ".rdg", so "C:/x/ann" becomes "C:/x/ann.rdg" while
  // "C:/x/ann.rdg" is left as it is. The comparison is case-sensitive, so "ann.RDG" still gets
  // ".rdg" added.
  const QString ending = QLatin1Char('.') + extension;
  if (ensureExtension && !path.endsWith(ending)) {
    path += ending;
    // Only a name that was just lengthened is checked here. If "ann.rdg" already exists, the
    // person must answer Yes. No, or closing the box, returns nothing and leaves the file as it
    // was.
    if (QFileInfo::exists(path) &&
        platform::MsgBox(QStringLiteral("%1 already exists.\rDo you want to replace it?")
                             .arg(QFileInfo(path).fileName()),
                         platform::vbYesNo | platform::vbExclamation,
                         windowTitle) != platform::vbYes)
      return std::nullopt;
  }
  return path;
}

bool confirmUnkeptCharacters(const QString& unkept, const QString& title) {
  // With no unkept characters nothing is asked, and the save goes ahead.
  if (unkept.isEmpty()) return true;
  // Each unkept character is named through EncodedLinesFile::namedCharacters, and the names are
  // joined by single spaces. Only a Yes lets the save go on.
  return platform::MsgBox(QStringLiteral("A reading file cannot keep these characters: ") +
                              EncodedLinesFile::namedCharacters(unkept).join(QLatin1Char(' ')) +
                              QStringLiteral("\rDo you want to save the reading without them?"),
                          platform::vbYesNo | platform::vbQuestion, title) == platform::vbYes;
}

namespace {

// Why a save wrote nothing, in the person's words, and what they can do
// about it.
struct Refusal {
  QString why;
  QString remedy;
};

// Why a save wrote nothing; nothing for an outcome that names no cause.
std::optional<Refusal> refusalReason(platform::SaveOutcome outcome) {
  using platform::SaveOutcome;
  // The two remedies most causes share; the causes with their own advice spell it out in place.
  const QString otherName = QStringLiteral("Save the reading under another name.");
  const QString otherDisk = QStringLiteral("Save the reading on another disk.");
  switch (outcome) {
    case SaveOutcome::BelongsToAnother:
      return Refusal{QStringLiteral("the file belongs to another person, and saving over it would "
                                    "make it yours."),
                     otherName};
    case SaveOutcome::BelongsToAnotherGroup:
      return Refusal{QStringLiteral("the file belongs to a group you are not a member of, and "
                                    "saving over it would change its group to yours."),
                     otherName};
    case SaveOutcome::OwnerNotKept:
      return Refusal{
          QStringLiteral("this disk would not give the new file the owner and group of the old "
                         "one."),
          otherName};
    case SaveOutcome::ModeNotKept:
      return Refusal{
          QStringLiteral("this disk would not give the new file the permissions of the old one."),
          otherName};
    case SaveOutcome::AttributesNotKept:
      return Refusal{QStringLiteral("this disk would not give the new file the extended "
                                    "attributes of the old one."),
                     otherName};
    case SaveOutcome::SetGroupNotKept:
      return Refusal{QStringLiteral("the file is marked set-group-ID for a group you are not a "
                                    "member of, and only a member of that group may mark the new "
                                    "file so."),
                     otherName};
    case SaveOutcome::ReadOnlyFile:
      return Refusal{QStringLiteral("the file is read-only."),
                     QStringLiteral("Make the file writable, or save the reading under another "
                                    "name.")};
    case SaveOutcome::FileNotPermitted:
      return Refusal{QStringLiteral("you do not have permission to change the file."), otherName};
    case SaveOutcome::FolderNotPermitted:
      return Refusal{QStringLiteral("you do not have permission to write in its folder."),
                     QStringLiteral("Save the reading in another folder.")};
    case SaveOutcome::FolderMissing:
      return Refusal{QStringLiteral("the folder it would go into does not exist."),
                     QStringLiteral("Save the reading in a folder that exists.")};
    case SaveOutcome::NotAFile:
      return Refusal{QStringLiteral("that name belongs to a folder or a device, not a file."),
                     otherName};
    case SaveOutcome::NoRoom:
      return Refusal{QStringLiteral("there is no room left on the disk."),
                     QStringLiteral("Make room on the disk, or save the reading on another disk.")};
    case SaveOutcome::ReadOnlyDisk:
      return Refusal{QStringLiteral("this disk can only be read."), otherDisk};
    case SaveOutcome::TooLarge:
      return Refusal{QStringLiteral("the file would be larger than the system's size limit "
                                    "allows."),
                     QStringLiteral("Raise the limit on the size of files, or save the reading "
                                    "on another disk.")};
    case SaveOutcome::LinkLoop:
      return Refusal{QStringLiteral("the name is a link that leads back to itself, or through "
                                    "too many links."),
                     otherName};
    case SaveOutcome::NameTooLong:
      return Refusal{QStringLiteral("the name is longer than the disk allows."),
                     QStringLiteral("Save the reading under a shorter name.")};
    case SaveOutcome::NameNotHeld:
      return Refusal{QStringLiteral("the name holds characters that this disk cannot keep in a "
                                    "file's name."),
                     otherName};
    case SaveOutcome::DiskFailed:
      return Refusal{QStringLiteral("the disk failed as it was written to."),
                     QStringLiteral("Check the disk, or save the reading on another disk.")};
    case SaveOutcome::DiskGone:
      return Refusal{QStringLiteral("the disk is no longer there."),
                     QStringLiteral("Connect the disk again, or save the reading on another "
                                    "disk.")};
    case SaveOutcome::NotWhole:
      return Refusal{QStringLiteral("the reading is not complete, and its file would not open "
                                    "again."),
                     QStringLiteral("Complete the reading, then save it.")};
    // These three name no cause. Saved and WrittenUnconfirmed are handled by reportSaveFailure
    // before it asks, and NothingWritten falls through to its general message.
    case SaveOutcome::Saved:
    case SaveOutcome::NothingWritten:
    case SaveOutcome::WrittenUnconfirmed:
      break;
  }
  // Also reached by any outcome value the switch does not list.
  return std::nullopt;
}

}  // namespace

void reportSaveFailure(const QString& path, platform::SaveOutcome outcome, const QString& title) {
  // Only the file's name is shown, never its folder: "C:/readings/ann.rdg" appears as "ann.rdg".
  const QString name = QFileInfo(path).fileName();
  // A save that went through gets no box at all.
  if (outcome == platform::SaveOutcome::Saved) return;
  // The new reading is the file; only its place in the folder may not be
  // on the disk yet, and a save that goes through puts it there.
  if (outcome == platform::SaveOutcome::WrittenUnconfirmed) {
    platform::MsgBox(QStringLiteral("The reading was written to \"%1\", but the system could not "
                                    "confirm that it is safely on the disk.\rSave the reading "
                                    "again to make sure.")
                         .arg(name),
                     platform::vbExclamation, title);
    return;
  }
  // A named cause gives one box made of the file name, why, "Nothing was written." and then the
  // remedy on a new line.
  if (const std::optional<Refusal> refusal = refusalReason(outcome)) {
    platform::MsgBox(
        QStringLiteral("The reading could not be saved to \"%1\": %2 Nothing was written.\r%3")
            .arg(name, refusal->why, refusal->remedy),
        platform::vbCritical, title);
    return;
  }
  // A cause the system did not name.
  platform::MsgBox(QStringLiteral("The reading could not be saved to \"%1\". Nothing was "
                                  "written.\rTry again, or save the reading under another name "
                                  "or on another disk.")
                       .arg(name),
                   platform::vbCritical, title);
}

// The reading's kind leads the title, and the name follows after " for " when one is left.
QString printJobTitle(const QString& reading, const QString& name) {
  // A name typed over several lines, or with tabs, reads as one line; a
  // very long one is shortened, since queue viewers show a line. The mark of
  // the cut is plain dots: print services pass only some characters through
  // to a job's name whole.
  QString shown = name.simplified();
  const int longest = 80;
  // A name of 100 characters keeps its first 77, and the three dots bring it to exactly 80; a name
  // of 80 or fewer stays whole.
  if (shown.size() > longest) shown = shown.left(longest - 3) + QStringLiteral("...");
  // A name of only spaces or line breaks simplifies to empty, so the title is the reading's kind
  // alone.
  return shown.isEmpty() ? reading : reading + QStringLiteral(" for ") + shown;
}

void reportPrintFailure(const platform::PrintResult& result, const QString& title) {
  // Printed and Cancelled return without a box. Each other outcome gets one exclamation box
  // bearing the window's title.
  switch (result.outcome) {
    case platform::PrintResult::Printed:
    case platform::PrintResult::Cancelled:
      return;
    case platform::PrintResult::NoPrinter:
      platform::MsgBox(QStringLiteral("The report could not be printed: no printer is available. "
                                      "Nothing was printed."),
                       platform::vbExclamation, title);
      return;
    case platform::PrintResult::NotTaken:
      // The print service's own reason is set in after the colon and followed by "Nothing was
      // printed.".
      platform::MsgBox(QStringLiteral("The report could not be printed: %1 Nothing was printed.")
                           .arg(result.reason),
                       platform::vbExclamation, title);
      return;
    case platform::PrintResult::Waiting:
      // The printer's name from the result is quoted. The box appears at every Print that ends
      // this way, since each one queues another copy.
      platform::MsgBox(QStringLiteral("The report waits in the queue of the printer \"%1\", which "
                                      "is paused: it will be printed when the printer is started "
                                      "again.\rEach Print adds another copy to that queue.")
                           .arg(result.printer),
                       platform::vbExclamation, title);
      return;
  }
}

}  // namespace shell
