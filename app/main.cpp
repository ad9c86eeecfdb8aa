#include <QApplication>

#include "app/Wiring.h"
#include "platform/App.h"
#include "platform/ReplaceFile.h"
#include "shell/frmMDI.h"

int main(int argc, char* argv[]) {
  // A save past a file-size limit fails and says so; it never ends the program.
  platform::catchFileSizeSignal();
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral(AURAVANE_PROGRAM_NAME));
  // The desktop entry the windows belong to, so that a desktop shows them
  // under the installed entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(AURAVANE_APP_ID));
  platform::initApplication(app);
  shell::installMdiHost();
  app::wireProgram();
  if (!shell::startProgram()) return 0;
  return app.exec();
}
