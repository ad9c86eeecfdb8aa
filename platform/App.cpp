#include "platform/App.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QPixmapCache>
#include <algorithm>

#include "platform/Keyboard.h"
#include "platform/ProgramStyle.h"
#include "platform/Services.h"
#include "platform/TextBoxes.h"

namespace platform {

void initApplication(QApplication& app) {
  services() = realServices();
  // No display name: the window system would append it to every title bar,
  // and the windows' captions are to stand as they are.
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
  // The style keeps drawings of its parts of every size it has drawn, up to
  // 10 MB by default; a program of few, fixed windows needs far less.
  QPixmapCache::setCacheLimit(1024);
  installProgramStyle(app);
  installKeyboardRules(app);
  guardTextBoxes(app);
  app.setQuitOnLastWindowClosed(false);  // the program ends through its own quit path
  // Only a window that asks for a window-system window of its own gets one.
  // A dialog asks for its own before it shows (the focus hand-over watches
  // it), and Qt would otherwise give every other child of the dialog's
  // parent one too: the main window's strips and menu bar would become
  // windows of their own, which stand at whole screen pixels while the
  // drawing inside them does not, so that at 150 % a row between two strips
  // kept what had been there before.
  QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
}

QString installedFamily(const QString& family) {
  static QMutex mutex;
  static QHash<QString, QString> known;
  QMutexLocker lock(&mutex);
  const auto kept = known.constFind(family);
  if (kept != known.cend()) return *kept;
  const QStringList installed = QFontDatabase::families();
  const auto spelledAs = [&installed](const QString& name) {
    return std::find_if(installed.cbegin(), installed.cend(), [&name](const QString& f) {
      return f.compare(name, Qt::CaseInsensitive) == 0;
    });
  };
  QString chosen = family;
  if (spelledAs(family) == installed.cend()) {
    // The substitution table keeps its names in lower case; the installed
    // spelling is the one shown wherever a font's family is read back.
    for (const QString& standIn : QFont::substitutes(family)) {
      const auto found = spelledAs(standIn);
      if (found != installed.cend()) {
        chosen = *found;
        break;
      }
    }
  }
  known.insert(family, chosen);
  return chosen;
}

}  // namespace platform
