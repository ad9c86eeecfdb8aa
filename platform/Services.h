#pragma once
#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

class QTextDocument;
class QWidget;

// The services a test cannot drive for real. The program uses the real ones;
// a test replaces any field with its own stand-in (see tests/testsupport.h).
namespace platform {

// Message box styles and answers.
enum MsgBoxStyle {
  vbOKOnly = 0,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// What an open or save dialog is asked for.
struct FileDialogRequest {
  QString filter;       // "Description|pattern" pairs, e.g. "Auravane | *.lqs"
  int filterIndex = 1;  // 1-based; an index past the list selects the first
  QString defaultExt;   // without the dot; added to a name typed without one
  QString title;
  QString fileName;  // initial name
  bool overwritePrompt = true;
};

// A printer the system offers.
struct PrinterEntry {
  QString name;
  bool isDefault = false;
  // Its queue is stopped: a job handed to it waits there until the printer
  // is started again.
  bool paused = false;
};

// Where a print goes: a printer, and what the system's print dialog set for
// it when one was shown (the page, and the print service's job options such
// as copies and sides); without a dialog, the printer's own defaults.
struct PrinterChoice {
  QString printer;
  std::optional<QPageLayout> layout;
  QList<std::pair<QString, QString>> options;
};

// What a Print asks for: the document, the job's name (what queue viewers
// show, and the title of a PDF made of it), and the title of the window
// whose Print it is.
struct PrintJob {
  const QTextDocument* document = nullptr;
  QString title;
  QString windowTitle;
};

// The print service's answer to a job handed to it: taken into the queue,
// or not, and then why, in a person's words.
struct HandOver {
  bool taken = false;
  QString reason;
};

// What became of a Print.
struct PrintResult {
  enum Outcome {
    Printed,    // handed to the printer's queue
    Waiting,    // handed to a paused queue, where it waits
    Cancelled,  // the person cancelled the choice of a printer
    NoPrinter,  // the system offers no printer
    NotTaken,   // the print service did not take the job (reason says why)
  };
  Outcome outcome = NoPrinter;
  QString printer;
  QString reason;
};

struct Services {
  // Today's date.
  std::function<QDate()> today;
  // The next pseudo-random number in [0, 1), on a 2^-24 grid.
  std::function<double()> rnd;
  // Reseeds the generator from the clock.
  std::function<void()> randomize;
  // Pause the calling thread.
  std::function<void(int ms)> sleep;
  // Let pending window events run; user input waits (repaints run, clicks
  // are delivered later).
  std::function<void()> doEvents;
  // A message box; returns one of MsgBoxResult.
  std::function<int(const QString& text, int style, const QString& title)> msgBox;
  // The common dialogs: the chosen file, or nothing when cancelled.
  std::function<std::optional<QString>(const FileDialogRequest&)> saveDialog;
  std::function<std::optional<QString>(const FileDialogRequest&)> openDialog;
  // The printers the system offers.
  std::function<QList<PrinterEntry>()> printers;
  // The system's print dialog, to choose among several printers when none
  // is the default: the choice, or nothing when cancelled.
  std::function<std::optional<PrinterChoice>(const QStringList& printers)> choosePrinter;
  // Hands a document to a printer's queue as one job named job.title.
  std::function<HandOver(const PrintJob& job, const PrinterChoice& choice)> print;
  // Open an address in the user's browser (never through a shell); false
  // when no browser could be started for it.
  std::function<bool(const QUrl&)> openUrl;
  // End the program. The real one does not return.
  std::function<void()> endProgram;
  // The folder that holds the program.
  std::function<QString()> programFolder;
  // The folder of the per-user settings store: where QSettings keeps a
  // user's INI files.
  std::function<QString()> settingsFolder;
  // Asks the system to put what an open file or folder holds on the disk
  // (fsync): 0 once it is there, -1 with errno set when the system could
  // not (a failing disk).
  std::function<int(int fd)> syncToDisk;
  // Whether a save may make its temporary file without a name (O_TMPFILE);
  // off, saves go as on a file system without such files (vfat, NFS).
  bool unnamedFiles = true;
};

// The services in force. Until the windows' half is installed (see
// platform/App.h) they are the core ones.
Services& services();
// The real services that need no windows: clock, generator, pause, event
// pump, browser, end, program folder, settings folder, disk sync. Message
// boxes, dialogs and the printer are stand-ins that ask no one.
Services coreServices();
// Every real service, windows included (built into the windows' library).
Services realServices();

// A nested event loop: a message box, an open or save dialog, a window
// shown modally, a right-click menu, or the pause that lets pending events
// run. One lives on the stack around each (the wrappers below hold it, and
// so does Form::ShowModal). While it runs, the person may reach windows
// that it does not hold back (an accessibility "press" reaches a control
// behind a modal box, and the pause runs such a press), so a handler that
// opened one asks its window, once it returns, whether it is still loaded
// before it touches it again. A window unloaded meanwhile is destroyed only
// after the outermost nested loop has ended, so that asking is safe.
class NestedLoop {
 public:
  enum Kind { Pump, Modal };
  explicit NestedLoop(Kind kind);
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;

  // Whether a message box, a dialog, a modal window or a menu is up.
  static bool modalUp();
  // Runs f now when no nested loop runs, else once the outermost has ended.
  static void whenOutermostEnds(std::function<void()> f);

 private:
  bool modal_;
};

// Convenience wrappers over services(); each that runs a nested loop holds
// a NestedLoop around it.
QDate Today();
double Rnd();
void Randomize();
void Sleep(int ms);
void DoEvents();
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
std::optional<QString> OpenDialog(const FileDialogRequest& request);
std::optional<QString> SaveDialog(const FileDialogRequest& request);
bool OpenUrl(const QUrl& url);
// Prints a document at once: on the default printer; where none is the
// default, on the only printer, or on the one chosen in the print dialog
// when there are several. Prints nothing when there is no printer or the
// choice is cancelled.
PrintResult Print(const PrintJob& job);

// The program's title, shown on message boxes that have none of their own:
// the application's name.
QString programTitle();
// The folder that holds the program.
QString programFolder();
// The folder that holds the picture folders "cards" and "pic": the
// program's own folder when both lie there (a build tree), else the installed
// data folder "../share/auravane" from it when both lie there, else the
// program's own folder (where the pictures would be looked for in vain).
QString pictureFolder();
// True when both picture folders, "cards" and "pic", lie in the given folder.
bool pictureFoldersPresent(const QString& folder);
// The program's executable name without extension.
QString exeName();

// The real generator: a 24-bit linear congruential generator.
class Lcg24 {
 public:
  explicit Lcg24(quint32 seed = 0x50000) : state_(seed & 0xFFFFFF) {}
  double next();
  // Mix a seed into the state, as a reseed from the clock does.
  void reseed(quint32 seed);

 private:
  quint32 state_;
};

}  // namespace platform
