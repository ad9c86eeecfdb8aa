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
  if (!path || path->isEmpty()) return std::nullopt;
  return path;
}

void refuseReadingFile() {
  platform::MsgBox(QStringLiteral("Please Check The File."), platform::vbCritical);
}

std::optional<QString> chooseReadingToSave(const QString& filter, const QString& extension,
                                           const QString& title, bool ensureExtension) {
  platform::FileDialogRequest req;
  req.filter = filter;
  req.filterIndex = 2;
  req.defaultExt = extension;
  req.title = title;
  req.overwritePrompt = true;
  const std::optional<QString> chosen = platform::SaveDialog(req);
  if (!chosen || chosen->isEmpty()) return std::nullopt;

  QString path = *chosen;
  const QString ending = QLatin1Char('.') + extension;
  if (ensureExtension && !path.endsWith(ending)) {
    path += ending;
    if (QFileInfo::exists(path) &&
        platform::MsgBox(QStringLiteral("%1 already exists.\rDo you want to replace it?")
                             .arg(QFileInfo(path).fileName()),
                         platform::vbYesNo | platform::vbExclamation) != platform::vbYes)
      return std::nullopt;
  }
  return path;
}

bool confirmUnkeptCharacters(const QString& unkept) {
  if (unkept.isEmpty()) return true;
  return platform::MsgBox(QStringLiteral("A reading file cannot keep these characters: ") +
                              EncodedLinesFile::namedCharacters(unkept).join(QLatin1Char(' ')) +
                              QStringLiteral("\rDo you want to save the reading without them?"),
                          platform::vbYesNo | platform::vbQuestion) == platform::vbYes;
}

namespace {

// Why a save was refused before anything changed: a new file in the old
// one's place would be another's, or of another group; or the disk would
// not give it what the old one has.
QString refusalReason(platform::SaveOutcome outcome) {
  switch (outcome) {
    case platform::SaveOutcome::BelongsToAnother:
      return QStringLiteral(
          "the file belongs to another person, and saving over it would make "
          "it yours.");
    case platform::SaveOutcome::BelongsToAnotherGroup:
      return QStringLiteral(
          "the file belongs to a group you are not a member of, and saving "
          "over it would change its group to yours.");
    case platform::SaveOutcome::OwnerNotKept:
      return QStringLiteral(
          "this disk would not give the new file the owner and group of the "
          "old one.");
    case platform::SaveOutcome::ModeNotKept:
      return QStringLiteral(
          "this disk would not give the new file the permissions of the old "
          "one.");
    case platform::SaveOutcome::AttributesNotKept:
      return QStringLiteral(
          "this disk would not give the new file the extended attributes of "
          "the old one.");
    case platform::SaveOutcome::Saved:
    case platform::SaveOutcome::NothingWritten:
    case platform::SaveOutcome::WrittenUnconfirmed:
      break;
  }
  return QString();
}

}  // namespace

void reportSaveFailure(const QString& path, platform::SaveOutcome outcome, const QString& title) {
  const QString name = QFileInfo(path).fileName();
  switch (outcome) {
    case platform::SaveOutcome::Saved:
      return;
    case platform::SaveOutcome::NothingWritten:
      platform::MsgBox(
          QStringLiteral("The reading could not be saved to \"%1\". Nothing was written.")
              .arg(name),
          platform::vbCritical, title);
      return;
    // The new reading is the file; only its place in the folder may not be
    // on the disk yet, and a save that goes through puts it there.
    case platform::SaveOutcome::WrittenUnconfirmed:
      platform::MsgBox(QStringLiteral("The reading was written to \"%1\", but the system could not "
                                      "confirm that it is safely on the disk.\rSave the reading "
                                      "again to make sure.")
                           .arg(name),
                       platform::vbExclamation, title);
      return;
    default:
      platform::MsgBox(QStringLiteral("The reading could not be saved to \"%1\": %2 Nothing was "
                                      "written.\rSave the reading under another name.")
                           .arg(name, refusalReason(outcome)),
                       platform::vbCritical, title);
  }
}

QString printJobTitle(const QString& reading, const QString& name) {
  // A name typed over several lines, or with tabs, reads as one line; a
  // very long one is shortened, since queue viewers show a line. The mark of
  // the cut is plain dots: print services pass only some characters through
  // to a job's name whole.
  QString shown = name.simplified();
  const int longest = 80;
  if (shown.size() > longest) shown = shown.left(longest - 3) + QStringLiteral("...");
  return shown.isEmpty() ? reading : reading + QStringLiteral(" for ") + shown;
}

void reportPrintFailure(const platform::PrintResult& result, const QString& title) {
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
      platform::MsgBox(QStringLiteral("The report could not be printed: %1 Nothing was printed.")
                           .arg(result.reason),
                       platform::vbExclamation, title);
      return;
    case platform::PrintResult::Waiting:
      platform::MsgBox(QStringLiteral("The report waits in the queue of the printer \"%1\", which "
                                      "is paused: it will be printed when the printer is started "
                                      "again.\rEach Print adds another copy to that queue.")
                           .arg(result.printer),
                       platform::vbExclamation, title);
      return;
  }
}

}  // namespace shell
