// Installs the build into a temporary prefix, as `cmake --install` does for a
// person, and checks what a desktop and the installed program find there.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Services.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotSpreadTable.h"
#include "testsupport_core.h"

namespace {

const QString kAppId = QStringLiteral(AURAVANE_APP_ID);

struct Run {
  int exitCode = -1;
  QString output;  // standard output and error together
};

// Runs a program to its end; a program that cannot be started fails the test
// with its name.
Run run(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted()) return {-1, program + QStringLiteral(" cannot be started")};
  p.waitForFinished(-1);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAll())};
}

// The value of a key of a desktop entry's main group.
QString desktopValue(const QString& path, const QString& key) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  const QString prefix = key + QLatin1Char('=');
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  return QString();
}

}  // namespace

class TestInstall : public QObject {
  Q_OBJECT
  QTemporaryDir prefix_;

  QString installed(const QString& relative) const { return prefix_.filePath(relative); }

 private slots:
  void initTestCase() {
    QVERIFY(prefix_.isValid());
    const Run r = run(QStringLiteral(AURAVANE_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(AURAVANE_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix_.path()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
  }

  void init() {
    testsupport::resetModel();
    platform::services().programFolder = [this] { return installed(QStringLiteral("bin")); };
  }

  // Where everything lies under the prefix.
  void layout_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("bin/auravane");
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(kAppId);
    QTest::newRow("metadata") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId);
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/auravane.1.gz");
    QTest::newRow("copyright") << QStringLiteral("share/doc/auravane/copyright");
    QTest::newRow("a card") << QStringLiteral("share/auravane/cards/r0.jpg");
    QTest::newRow("a spread") << QStringLiteral("share/auravane/pic/c12.jpg");
  }
  void layout() {
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    if (path.startsWith(QLatin1String("bin/"))) QVERIFY(QFileInfo(installed(path)).isExecutable());
    // Nothing of the program's data lies beside the installed program.
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("bin/cards"))));
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("bin/pic"))));
  }

  // The icon in every size of the theme, each drawn at its own size.
  void icons() {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString path =
          installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
      const QImage icon(path);
      QVERIFY2(!icon.isNull(), qPrintable(path));
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
    }
  }

  // The desktop entry starts the installed program by name and shows the
  // installed icon; the metadata launches that entry. Both pass their
  // validators without a warning.
  void desktopEntryAndMetadata() {
    const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const QString meta = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    QCOMPARE(desktopValue(entry, QStringLiteral("Exec")), QStringLiteral("auravane"));
    QCOMPARE(desktopValue(entry, QStringLiteral("Icon")), kAppId);

    QFile f(meta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(kAppId)));
    QVERIFY(xml.contains(
        QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(kAppId)));

    const Run desktop = run(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(),
             qPrintable(desktop.output));
    const Run appstream = run(QStringLiteral("appstreamcli"),
                              {QStringLiteral("validate"), QStringLiteral("--no-net"), meta});
    // Notes ("I:") may stand; warnings ("W:") and errors ("E:") may not.
    static const QRegularExpression complaint(QStringLiteral("^[WE]: "),
                                              QRegularExpression::MultilineOption);
    QVERIFY2(appstream.exitCode == 0 && !appstream.output.contains(complaint),
             qPrintable(appstream.output));
  }

  // The installed program, looked for from bin/, finds its pictures in
  // share/auravane: every card of both decks and every spread picture
  // resolves there and reads as a picture.
  void picturesFoundFromBin() {
    const QString data = installed(QStringLiteral("share/auravane"));
    QCOMPARE(platform::pictureFolder(), data);
    QVERIFY(platform::pictureFoldersPresent(platform::pictureFolder()));
    for (const QString& deck : {QStringLiteral("r"), QStringLiteral("m")})
      for (int n = 0; n < TarotCardTable::kCardCount; ++n) {
        const QString path = TarotCardTable::picturePath(deck, n);
        QVERIFY2(path.startsWith(data + QStringLiteral("/cards/")), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
      }
    for (int i = 0; i < TarotSpreadTable::kSpreadCount; ++i) {
      const QString path = TarotSpreadTable::picturePath(i);
      QVERIFY2(path.startsWith(data + QStringLiteral("/pic/")), qPrintable(path));
      QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
  }

  // The installed program starts, with a home and settings of its own: it
  // takes its single-instance lock, stores its first-run reminder date and
  // goes on to its main window.
  void installedProgramStarts() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const char* sub : {"config", "runtime"})
      QVERIFY(QDir(home.path()).mkdir(QLatin1String(sub)));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(installed(QStringLiteral("bin/auravane")), {});
    QVERIFY(program.waitForStarted());
    const QString lock = home.filePath(QStringLiteral("runtime/auravane.lock"));
    const QString settings = home.filePath(QStringLiteral("config/auravane.ini"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings) || program.state() == QProcess::NotRunning,
                             120000);
    QVERIFY(QFileInfo::exists(lock));
    // Still running once its window is up: the main window was built and
    // shown without a fault.
    QVERIFY2(!program.waitForFinished(1000),
             qPrintable(QStringLiteral("ended with %1").arg(program.exitCode())));
    program.kill();
    program.waitForFinished(-1);
  }
};

AURAVANE_MODEL_TEST_MAIN(TestInstall)
#include "test_install.moc"
