#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "board/frmAuto.h"
#include "filefixtures.h"
#include "manual/frmTarotManual.h"
#include "numerology/frmKestrune.h"
#include "numerology/frmKestruneSoftwareMain.h"
#include "platform/Forms.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "platform/Twips.h"
#include "printsituations.h"
#include "shell/MainFace.h"
#include "shell/Modes.h"
#include "shell/Site.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"
#include "shell/modTextEncoding.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "testsupport.h"

using platform::Forms;

namespace {

// A window of a mode, standing in for the real ones by name: it records its
// unload handler and may show the welcome panel as the mode windows do.
QStringList unloadLog;

class ModeWindow : public QWidget, public platform::Form {
 public:
  explicit ModeWindow(const QString& name) : platform::Form(this, Kind::MdiChild) {
    setObjectName(name);
  }
  std::function<void()> onUnload;

 protected:
  void Form_Unload(bool&) override {
    unloadLog << objectName();
    if (onUnload) onUnload();
  }
};

template <int N>
class ModeWindowN : public ModeWindow {
 public:
  ModeWindowN() : ModeWindow(names()[N]) {}
  static QStringList names() {
    return {"frmKestrune", "frmAuto", "frmTarot", "frmTarotNumerologyDisplay", "frmExitScreen"};
  }
};

void moveOver(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// While it lives, the process acts as the person given (root only): their
// user and group, no other group. Root's own come back at the end.
class ActingAs {
 public:
  explicit ActingAs(uid_t person) {
    groups_.resize(std::size_t(::getgroups(0, nullptr)));
    ::getgroups(int(groups_.size()), groups_.data());
    ok_ = ::setgroups(0, nullptr) == 0 && ::setegid(person) == 0 && ::seteuid(person) == 0;
  }
  ~ActingAs() {
    ::seteuid(0);
    ::setegid(0);
    ::setgroups(groups_.size(), groups_.data());
  }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;
  bool ok() const { return ok_; }

 private:
  std::vector<gid_t> groups_;
  bool ok_ = false;
};

const QString kSection = "Settings";

void storeReminder(const QString& plain) {
  if (plain.isNull())
    platform::DeleteSetting(platform::exeName(), kSection, modTextEncoding::EncodeText("Duration"));
  else
    platform::SaveSetting(platform::exeName(), kSection, modTextEncoding::EncodeText("Duration"),
                          modTextEncoding::EncodeText(plain));
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Removes whatever stands at the store's path and at its lock file's
// path, and makes its folder.
void clearStore(const QString& store) {
  for (const QString& p : {store, store + QStringLiteral(".lock")}) {
    const QByteArray name = QFile::encodeName(p);
    if (::unlink(name.constData()) != 0) ::rmdir(name.constData());
  }
  QDir().mkpath(QFileInfo(store).path());
}

// The program's folder of records beside the settings store.
QDir recordsFolder() {
  return QDir(QFileInfo(platform::settingsPath(platform::exeName())).path() +
              QStringLiteral("/auravane-temporaries"));
}

// A window's link menus as "name caption" entries, the Help menu's items
// after it in their order (a separator has no caption), then Donate and
// Make Money Online. Fails where the Help menu holds other actions.
QStringList linkMenuEntries(const shell::LinkMenus& m) {
  const QList<QAction*> help = {m.online, m.visit, m.separator1, m.update, m.separator2, m.about};
  if (!m.help || !m.help->menu() || m.help->menu()->actions() != help) return {"wrong Help menu"};
  QStringList out;
  for (QAction* a : QList<QAction*>{m.help} + help + QList<QAction*>{m.donate, m.makeMoney})
    out << (a->isSeparator() ? a->objectName() : a->objectName() + ' ' + a->text());
  return out;
}

QString storedReminder() {
  return modTextEncoding::DecodeText(
      platform::GetSetting(platform::exeName(), kSection, modTextEncoding::EncodeText("Duration")));
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    unloadLog.clear();
  }

  // The offscreen screen is 800 x 800 pixels: 12000 x 12000 twips.
  void layoutFromScreenSize() {
    QCOMPARE(platform::screenWidthTwips(), 12000.0);
    frmMDI* m = Forms::get<frmMDI>();
    QCOMPARE(m->objectName(), QString("frmMDI"));
    QCOMPARE(m->windowTitle(), QString("Auravane v1.15"));
    QCOMPARE(platform::twLeft(m->lblCaption[0]), (12000.0 - 4500) / 2);
    QCOMPARE(platform::twLeft(m->lblCaption[2]), (12000.0 - 7125) / 2);
    QCOMPARE(platform::twLeft(m->picButtonContainer), (12000.0 - 10935) / 2);  // 532.5, unrounded
    QCOMPARE(platform::twLeft(m->lblQuorvaleBanner), (12000.0 - 9480) / 2);
    QCOMPARE(platform::twLeft(m->cmdMdiExit), 12000.0 - (1335 + 120));
    // The querent strip counts though hidden; the banner does not.
    QCOMPARE(platform::twHeight(m->RTB), 12000.0 - (915 + 900 + 735 + 1000));
    QVERIFY(m->picTop->isHidden());
    QVERIFY(!m->picMain->isHidden());
    // No empty report box while no reading is on screen.
    QVERIFY(m->picRight->isHidden());
    // The hidden strip's controls are made on its first use.
    QVERIFY(!m->txtName && !m->cmdSave);
    QCOMPARE(m->querentStrip(), m->picTop);
    QCOMPARE(m->txtName->text(), QString("aa"));
    QVERIFY(m->txtName->isReadOnly());
    // Save and Print follow the window's right edge.
    m->show();
    m->resize(700, 600);
    QCOMPARE(platform::twLeft(m->cmdPrint),
             platform::toTwips(m->frameGeometry().width()) - 1695 - 300);
    QCOMPARE(platform::twLeft(m->cmdSave), platform::twLeft(m->cmdPrint) - 1695 - 100);
  }

  // Made once the window is on screen, the querent strip shows with its
  // controls, Save and Print placed by the window's width, and Tab walks
  // through it in its place among the window's controls.
  void querentStripMadeOnScreen() {
    frmMDI* m = Forms::get<frmMDI>();
    m->show();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    shell::mainface::setQuerentStripVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(m->txtName), static_cast<QWidget*>(m->txtQ),
                       static_cast<QWidget*>(m->lblCountry), static_cast<QWidget*>(m->cmdPrint)})
      QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(platform::twLeft(m->cmdPrint),
             platform::toTwips(m->frameGeometry().width()) - 1695 - 300);
    m->cmdSelectOption[2]->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(m->txtName), static_cast<QWidget*>(m->txtDOB),
                          static_cast<QWidget*>(m->txtCountry), static_cast<QWidget*>(m->txtQ),
                          static_cast<QWidget*>(m->cmdSave), static_cast<QWidget*>(m->cmdPrint),
                          static_cast<QWidget*>(m->lblCaption[3])}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void controlsAreNamedForPeopleAndTests() {
    frmMDI* m = Forms::get<frmMDI>();
    m->querentStrip();
    for (const char* name :
         {"cmdSelectOption(0)", "cmdSelectOption(2)", "lblCaption(5)", "picMain", "picTop",
          "picRight", "RTB", "rtb1", "cmdSave", "cmdPrint", "cmdMdiExit", "Label7",
          "lblQuorvaleBanner", "txtQ", "Picture6", "PicCoBrand"})
      QVERIFY2(m->findChild<QWidget*>(name), name);
    QCOMPARE(m->cmdSelectOption[1]->accessibleName(), QString("Tarot Reading"));
    QCOMPARE(m->txtDOB->accessibleName(), QString("Date of Birth"));
    QCOMPARE(m->cmdSave->accessibleName(), QString("Save"));
    QVERIFY(m->cmdSelectOption[0]->focusPolicy() & Qt::TabFocus);
  }

  // Each menu opens its page; where no browser can open it, a message says
  // so and names the address, once.
  void menusAndLinks_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("browser");
    QTest::newRow("online help") << "mnuOnline"
                                 << "help-web-page" << true;
    QTest::newRow("visit") << "mnuVisit"
                           << "home-page" << true;
    QTest::newRow("update") << "mnuUpdate"
                            << "download-web-page" << true;
    QTest::newRow("donate") << "mnuDonate"
                            << "donate" << true;
    QTest::newRow("online help, no browser") << "mnuOnline"
                                             << "help-web-page" << false;
    QTest::newRow("donate, no browser") << "mnuDonate"
                                        << "donate" << false;
  }
  void menusAndLinks() {
    QFETCH(QString, action);
    QFETCH(QString, page);
    QFETCH(bool, browser);
    testsupport::fakes().browserPresent = browser;
    frmMDI* m = Forms::get<frmMDI>();
    QAction* a = m->findChild<QAction*>(action);
    QVERIFY(a);
    QVERIFY(a->isEnabled());
    a->trigger();
    const QString address = QString(AURAVANE_SITE_URL) + "/auravane/ssd.php?page=" + page;
    QCOMPARE(testsupport::fakes().urls, QList<QUrl>{QUrl(address)});
    const auto& boxes = testsupport::fakes().boxes;
    QCOMPARE(boxes.size(), browser ? 0 : 1);
    if (!browser) {
      QCOMPARE(boxes[0].text,
               "The page could not be opened: no web browser is available.\r"
               "Its address is " +
                   address);
      QCOMPARE(boxes[0].style, int(platform::vbExclamation));
    }
  }

  // Print in every situation a system's printers can be in: where it
  // prints, as a job named for the querent's tarot reading, and what the
  // person is told, in boxes titled as the main window.
  void printSituations_data() { printsituations::addRows(); }
  void printSituations() {
    frmMDI* m = Forms::get<frmMDI>();
    m->querentStrip();
    m->txtName->setText(QStringLiteral("  Ann\tLee "));
    printsituations::check([m] { m->cmdPrint->click(); }, QStringLiteral("Auravane v1.15"),
                           QStringLiteral("Tarot reading for Ann Lee"));
  }

  void switchedOffMenuAndClickableStrips() {
    frmMDI* m = Forms::get<frmMDI>();
    QVERIFY(!m->linkMenus.makeMoney->isEnabled());
    QCOMPARE(m->linkMenus.makeMoney->text(), QString("Make Money &Online"));
    QTest::mouseClick(m->lblQuorvaleBanner, Qt::LeftButton);
    QTest::mouseClick(m->Label7, Qt::LeftButton);
    QTest::mouseClick(m->Picture6, Qt::LeftButton, {}, QPoint(3, 3));
    const QString base = QString(AURAVANE_SITE_URL) + "/auravane/ssd.php?page=";
    QCOMPARE(testsupport::fakes().urls,
             (QList<QUrl>{QUrl(base + "home-page"), QUrl(base + "fully-branded"),
                          QUrl(base + "home-page")}));
  }

  // Every window with menus ends them with the Help menu, Donate and Make
  // Money Online, each under the names and captions of its own window, and
  // Make Money Online cannot be chosen.
  void linkMenusOfEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("entries");
    const QString common = "|mnuOnline &Online Help|mnuVisit &Visit Us Online|";
    QTest::newRow("main")
        << "frmMDI"
        << "mnuHelp &Help" + common +
               "mnuSep1|mnuUpdate Check for Software &Update|mnuSep2|"
               "mnuAbout &About Software|mnuDonate &Donate|mkmoney Make Money &Online";
    QTest::newRow("numerology input")
        << "frmKestruneSoftwareMain"
        << "mnuHelp &Help" + common +
               "mnuFileSep1|mnuUpdate &Check for Software Update|"
               "mnuFileSep2|mnuAbout &About Software|mnuDonate &Donate|"
               "mnuMakeMoney Make Money &Online";
    QTest::newRow("chooser") << "frmKestrune"
                             << "mnuHelp &Help" + common +
                                    "mnuFileSep1|mnuUpdate Check for Software &Update|mnuFileSep2|"
                                    "mnuAbout &About Software|mnuDonate &Donate|"
                                    "mnuMakeMoney Make Money &Online";
    QTest::newRow("front")
        << "frmTarotFront"
        << "mnuelp Help|mnuhelp Onine &Help|mnuOnline Visit Us &Online|mnuinid|"
           "mnuupdate Check For Software Update|mnuty|mnuSoftware About &Software|"
           "mnuDon Donate|mnuMakeMoney Make Money &Online";
    QTest::newRow("spread page")
        << "frmTarot"
        << "mnuHelp &Help" + common +
               "mnuHelpSep1|mnuUpdate Check for Software &Update|mnuHelpSep2|"
               "mnuSoftware &About Software|mnuDonate Donate|"
               "mnuMakeMoney Make Money &Online";
    QTest::newRow("manual") << "frmTarotManual"
                            << "mnuHelp &Help" + common +
                                   "mnuHelpSep1|mnuUpdate Check for Software &Update|mnuHelpSep2|"
                                   "mnuAbout &About Software|mnuDona Donate|"
                                   "mnuMakeMoney Make Money &Online";
    QTest::newRow("board") << "frmAuto"
                           << "mnuHelp &Help|mnuHelpOnline &Online Help|"
                              "mnuVisitOnline &Visit Us Online|mnuHelpSep1|"
                              "mnuUpdate Check for Software &Update|mnuHelpSep2|"
                              "mnuAbout About &Software|mnuDonate Donate|"
                              "mnuMakeMoney Make Money &Online";
    QTest::newRow("tarot-numerology input")
        << "frmTarotNumerologyMain"
        << "mnuHelp &Help" + common +
               "mnuSep2|mnuUpdate Check for Software &Update|mnuSep3|mnuAbout &About Software|"
               "mnuDonate &Donate|mnuMakeMoney Make Money &Online";
    QTest::newRow("tarot-numerology result")
        << "frmTarotNumerologyDisplay"
        << "mnuHelp &Help" + common +
               "mnuSep1|mnuUpdate Check for Software &Update|mnuSep2|mnuAbout &About Software|"
               "mnuDonate &Donate|mnuMakeMoney Make Money &Online";
  }
  void linkMenusOfEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, entries);
    const std::map<QString, std::function<shell::LinkMenus()>> windows = {
        {"frmMDI", [] { return Forms::get<frmMDI>()->linkMenus; }},
        {"frmKestruneSoftwareMain",
         [] { return Forms::get<frmKestruneSoftwareMain>()->linkMenus; }},
        {"frmKestrune", [] { return Forms::get<frmKestrune>()->linkMenus; }},
        {"frmTarotFront", [] { return Forms::get<frmTarotFront>()->linkMenus; }},
        {"frmTarot", [] { return Forms::get<frmTarot>()->linkMenus; }},
        {"frmTarotManual", [] { return Forms::get<frmTarotManual>()->linkMenus; }},
        {"frmAuto", [] { return Forms::get<frmAuto>()->linkMenus; }},
        {"frmTarotNumerologyMain", [] { return Forms::get<frmTarotNumerologyMain>()->linkMenus; }},
        {"frmTarotNumerologyDisplay",
         [] { return Forms::get<frmTarotNumerologyDisplay>()->linkMenus; }},
    };
    const shell::LinkMenus m = windows.at(window)();
    QCOMPARE(linkMenuEntries(m).join('|'), entries);
    QVERIFY(!m.makeMoney->isEnabled());
  }

  // Each routine opens its one address, nothing added; twice means twice.
  void everyLinkRoutine() {
    const QString base = QString(AURAVANE_SITE_URL) + "/auravane/ssd.php?page=";
    modHelp::GoToSoftwaresPage();
    modHelp::GoToDonatePage();
    modHelp::GoToHelpPage();
    modHelp::GoToFullyBrandedPage();
    modHelp::GoToCoBrandPage();
    modHelp::GoToHomePage();
    modHelp::GoToDownloadPage();
    modHelp::GoToDownloadPage();
    QStringList got;
    for (const QUrl& u : testsupport::fakes().urls) got << u.toString();
    QCOMPARE(got, (QStringList{base + "thrennicsoftwares", base + "donate", base + "help-web-page",
                               base + "fully-branded", base + "co-brand", base + "home-page",
                               base + "download-web-page", base + "download-web-page"}));
    QCOMPARE(shell::siteDomain(), QString("quorvale.example"));
  }

  // The switch unloads every mode window (each handler once, in the switch's
  // order) and sets the panels as the control that chose it says.
  void modeSwitch_data() {
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("mainVisible");
    QTest::newRow("button 0") << true << 0 << false;
    QTest::newRow("button 1") << true << 1 << false;
    QTest::newRow("button 2") << true << 2 << false;
    QTest::newRow("title") << false << 0 << true;
    QTest::newRow("welcome text") << false << 1 << true;
    QTest::newRow("heading") << false << 2 << true;
    QTest::newRow("caption 3") << false << 3 << false;
    QTest::newRow("caption 4") << false << 4 << false;
    QTest::newRow("caption 5") << false << 5 << false;
  }
  void modeSwitch() {
    QFETCH(bool, button);
    QFETCH(int, index);
    QFETCH(bool, mainVisible);
    frmMDI* m = Forms::get<frmMDI>();
    // Mode windows whose unload shows the welcome panel, as theirs do.
    auto* tarot = Forms::get<ModeWindowN<2>>();
    Forms::get<ModeWindowN<3>>();
    auto* board = Forms::get<ModeWindowN<1>>();
    Forms::get<ModeWindowN<0>>();
    tarot->onUnload = [m] { m->picMain->setVisible(true); };
    board->onUnload = [m] {
      m->picMain->setVisible(true);
      m->picTop->setVisible(false);
    };
    m->picMain->setVisible(false);
    m->picTop->setVisible(true);
    if (button)
      QTest::mouseClick(m->cmdSelectOption[index], Qt::LeftButton);
    else
      QTest::mouseClick(m->lblCaption[index], Qt::LeftButton);
    QCOMPARE(unloadLog,
             (QStringList{"frmKestrune", "frmAuto", "frmTarot", "frmTarotNumerologyDisplay"}));
    QCOMPARE(!m->picMain->isHidden(), mainVisible);
    QVERIFY(m->picRight->isHidden());
    QVERIFY(m->picTop->isHidden());
    for (const char* n : {"frmKestrune", "frmAuto", "frmTarot", "frmTarotNumerologyDisplay"})
      QVERIFY(!Forms::findByName(n));
    QStringList everyModesWindows;
    for (const shell::Mode& mode : shell::modes()) everyModesWindows += mode.unloads;
    QCOMPARE(shell::modeSwitchUnloads(), everyModesWindows);
  }

  // A child window stays wholly inside the client area where the program
  // places it (shown, moved, resized) and when the area's size changes: one
  // that would reach past the right or bottom edge is moved in, one larger
  // than the area keeps its top-left corner at the area's, and the welcome
  // panel gives way to a window taller than the room it leaves. Placed
  // while the area is scrolled, a window comes into sight.
  void childWindowsKeptInSight_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("asked");  // where it is placed, in pixels
    QTest::newRow("past the right") << "place" << QSize(300, 200) << QPoint(700, 10);
    QTest::newRow("past the bottom") << "place" << QSize(300, 200) << QPoint(10, 2000);
    QTest::newRow("past both") << "place" << QSize(300, 200) << QPoint(5000, 5000);
    QTest::newRow("left of and above") << "place" << QSize(300, 200) << QPoint(-50, -40);
    QTest::newRow("larger than the area") << "place" << QSize(1500, 1500) << QPoint(100, 100);
    QTest::newRow("grown past the edge") << "grow" << QSize(300, 200) << QPoint(300, 100);
    QTest::newRow("area made smaller") << "shrink" << QSize(300, 200) << QPoint(400, 300);
  }
  void childWindowsKeptInSight() {
    QFETCH(QString, how);
    QFETCH(QSize, size);
    QFETCH(QPoint, asked);
    QVERIFY(testsupport::startAtActiveMainWindow());
    frmMDI* m = Forms::get<frmMDI>();
    QWidget* area = m->mdiArea()->viewport();
    auto* w = Forms::get<ModeWindowN<0>>();
    w->frame()->resize(size);
    w->setLeft(platform::toTwips(asked.x()));
    w->setTop(platform::toTwips(asked.y()));
    if (how == "grow") {
      w->setWidth(platform::toTwips(area->width()));
    } else if (how == "shrink") {
      QVERIFY(area->rect().contains(w->frame()->geometry()));
      m->resize(m->size() - QSize(300, 300));
      QApplication::processEvents();
    }
    QApplication::processEvents();
    const QRect at = w->frame()->geometry();
    if (at.width() <= area->width() && at.height() <= area->height()) {
      QVERIFY2(area->rect().contains(at), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                         .arg(at.x())
                                                         .arg(at.y())
                                                         .arg(at.width())
                                                         .arg(at.height())
                                                         .arg(area->width())
                                                         .arg(area->height())));
      // Moved no further than it takes.
      if (asked.x() >= 0 && asked.x() + at.width() <= area->width()) QCOMPARE(at.x(), asked.x());
      if (asked.y() >= 0 && asked.y() + at.height() <= area->height()) QCOMPARE(at.y(), asked.y());
    } else {
      QCOMPARE(at.topLeft(), QPoint(0, 0));
      QVERIFY(m->picMain->isHidden());
    }

    // Scrolled to the far end of a window larger than the area, the area
    // shows the next window placed.
    auto* big = Forms::get<ModeWindowN<1>>();
    big->frame()->resize(area->size() * 2);
    big->setLeft(0);
    QScrollBar* down = m->mdiArea()->verticalScrollBar();
    QScrollBar* across = m->mdiArea()->horizontalScrollBar();
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    QVERIFY(down->value() > 0 && across->value() > 0);
    w->setTop(0);
    QVERIFY(area->rect().contains(w->frame()->geometry().topLeft()));
    // Scrolling by the bars leaves the windows where they are in the area.
    const QPoint apart = w->frame()->pos() - big->frame()->pos();
    down->setValue(down->maximum());
    QCOMPARE(w->frame()->pos() - big->frame()->pos(), apart);
    QCOMPARE(big->frame()->pos(), QPoint(-across->value(), -down->value()));
  }

  // An open or save dialog over the main window asks for its window-system
  // window before it shows; the main window's strips and menu bar stay
  // drawn into the main window's own. (Made windows of their own, they
  // stand at whole screen pixels while the drawing inside does not, and at
  // 150 % a row between two strips kept what had been there before.)
  void dialogLeavesTheStripsInTheMainWindow() {
    frmMDI* m = Forms::get<frmMDI>();
    m->show();
    QDialog dialog(m);
    dialog.winId();
    QVERIFY(dialog.testAttribute(Qt::WA_NativeWindow));
    for (QWidget* part : {m->centralWidget(), static_cast<QWidget*>(m->menuBar())})
      QVERIFY2(!part->testAttribute(Qt::WA_NativeWindow), qPrintable(part->objectName()));
  }

  void captionsUnderlineOnHover() {
    frmMDI* m = Forms::get<frmMDI>();
    m->show();
    moveOver(m->lblCaption[3]);
    moveOver(m->lblCaption[4]);  // straight from one caption to the next
    moveOver(m->lblCaption[0]);  // the title never changes
    QVERIFY(m->lblCaption[3]->font().underline());
    QVERIFY(m->lblCaption[4]->font().underline());
    QVERIFY(!m->lblCaption[5]->font().underline());
    QVERIFY(!m->lblCaption[0]->font().underline());
    moveOver(m->picMain);
    for (auto* l : m->lblCaption) QVERIFY(!l->font().underline());
  }

  void secondInstanceIsRefused() {
    QLockFile other(platform::singleInstanceLockPath(platform::exeName()));
    QVERIFY(other.tryLock(0));
    storeReminder("1/1/2001");  // would ask if the reminder ran
    QVERIFY(!shell::startProgram());
    other.unlock();
    const auto& f = testsupport::fakes();
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].text, QString("Application is already running"));
    QCOMPARE(f.boxes[0].style, int(platform::vbInformation));
    QCOMPARE(f.endCalls, 1);
    QVERIFY(!Forms::isLoaded<frmMDI>());
    QCOMPARE(storedReminder(), QString("1/1/2001"));
  }

  // The reminder asks when the stored date lies more than 14 days away in
  // either direction, and stores today whatever the answer.
  void updateReminder_data() {
    QTest::addColumn<QString>("stored");  // null: never stored
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("opensDownload");
    const QString today = "12/10/2026";
    QTest::newRow("first run") << QString() << 0 << false << today << false;
    QTest::newRow("today") << today << 0 << false << today << false;
    QTest::newRow("14 days ago") << "11/26/2026" << 0 << false << "11/26/2026" << false;
    QTest::newRow("14 days ahead") << "12/24/2026" << 0 << false << "12/24/2026" << false;
    QTest::newRow("15 days ago, yes")
        << "11/25/2026" << int(platform::vbYes) << true << today << true;
    QTest::newRow("15 days ago, no")
        << "11/25/2026" << int(platform::vbNo) << true << today << false;
    QTest::newRow("15 days ahead") << "12/25/2026" << int(platform::vbNo) << true << today << false;
    QTest::newRow("20 days ahead") << "12/30/2026" << int(platform::vbNo) << true << today << false;
    QTest::newRow("two-digit year, 13 days ago") << "11/27/26" << 0 << false << "11/27/26" << false;
    QTest::newRow("two-digit year, a year ago")
        << "12/10/25" << int(platform::vbNo) << true << today << false;
    QTest::newRow("not a date") << "soon" << 0 << false << "soon" << false;
  }
  void updateReminder() {
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(QString, after);
    QFETCH(bool, opensDownload);
    storeReminder(stored);
    testsupport::fakes().answers.push_back(answer);
    // The download page opens only after today's date is stored.
    QString storedWhenOpened;
    platform::services().openUrl = [&](const QUrl& u) {
      testsupport::fakes().urls << u;
      storedWhenOpened = storedReminder();
      return true;
    };
    modHelp::UpdateReminder();
    const auto& f = testsupport::fakes();
    QCOMPARE(f.boxes.size(), asks ? 1 : 0);
    if (asks) {
      QCOMPARE(f.boxes[0].text, QString("There maybe an update to this software available\r"
                                        "Do you want to check for an update?"));
      QCOMPARE(f.boxes[0].style, int(platform::vbYesNo | platform::vbInformation));
      QVERIFY(f.boxes[0].title.isEmpty());
    }
    QCOMPARE(storedReminder(), after);
    QCOMPARE(f.urls.size(), opensDownload ? 1 : 0);
    if (opensDownload) {
      QCOMPARE(f.urls[0].toString(),
               QString(AURAVANE_SITE_URL) + "/auravane/ssd.php?page=download-web-page");
      QCOMPARE(storedWhenOpened, after);
    }
    // A second call on the same day is silent.
    modHelp::UpdateReminder();
    QCOMPARE(testsupport::fakes().boxes.size(), asks ? 1 : 0);
  }

  // The store's path is where QSettings keeps a user's INI file of that
  // name, as it always was.
  void settingsStoreWhereItWas() {
    platform::services().settingsFolder = platform::coreServices().settingsFolder;
    const QString app = QStringLiteral("auravane-store-path");
    QCOMPARE(platform::settingsPath(app),
             QSettings(QSettings::IniFormat, QSettings::UserScope, app).fileName());
  }

  // Anything at the store's path but a regular file (or a link to one) is
  // never opened or written through: the program starts at once on its
  // defaults, asks nothing, and what stands there stays as it was. The
  // same holds for the lock file QSettings takes beside the store.
  void settingsStoreThatIsNoRegularFile_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a device") << "device link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to nothing") << "dangling link";
    QTest::newRow("named pipe at the lock file") << "pipe at lock";
  }
  void settingsStoreThatIsNoRegularFile() {
    QFETCH(QString, what);
    const QString store = platform::settingsPath(platform::exeName());
    const QByteArray path = QFile::encodeName(what == "pipe at lock" ? store + ".lock" : store);
    clearStore(store);
    // A device of our own where the system lets us make one, so that a
    // fault could replace nothing but it; /dev/null otherwise, which a
    // user without those rights cannot replace either.
    const QString device = testsupport::tempDir() + "/device";
    QString linked = what == "dangling link" ? testsupport::tempDir() + "/nothing.ini" : QString();
    if (what == "device link") {
      QFile::remove(device);
      const bool own =
          ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
      linked = own ? device : QStringLiteral("/dev/null");
    }
    if (what.contains("pipe")) QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (what == "folder") QVERIFY(QDir().mkpath(store));
    if (!linked.isEmpty()) QVERIFY(QFile::link(linked, store));
    const auto unchanged = [&] {
      struct stat st {};
      QCOMPARE(::lstat(path.constData(), &st), 0);
      if (what.contains("pipe")) QVERIFY(S_ISFIFO(st.st_mode));
      if (what == "folder") QVERIFY(S_ISDIR(st.st_mode) && QDir(store).isEmpty());
      if (!linked.isEmpty()) {
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(QFileInfo(store).symLinkTarget(), linked);
      }
      if (what == "device link") {
        QCOMPARE(::stat(QFile::encodeName(linked).constData(), &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
      }
      if (what == "dangling link") QVERIFY(!QFileInfo::exists(linked));
      if (what == "pipe at lock") QVERIFY(!QFileInfo::exists(store));
    };
    // The start's reminder reads the store (a first run, as it seems) and
    // tries to store today.
    modHelp::UpdateReminder();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    unchanged();
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key", "default"),
             QString("default"));
    QVERIFY(!platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    platform::DeleteSetting(platform::exeName(), kSection, "Key");
    unchanged();
    clearStore(store);
  }

  // A store larger than the program could ever write is not its store: the
  // start reads nothing from it and writes nothing to it. One at the limit
  // is read as ever, and written only where the write keeps it within the
  // limit (QSettings writes the store anew in its own form, comments left
  // out): a write that would take it past the limit is not made, so that
  // the next start still finds its store, and the program goes on with
  // defaults for what it could not write.
  void settingsStoreTooLarge_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("inValues");  // the store's bulk: a value, or a comment a write drops
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("written");
    QTest::newRow("one byte over the limit")
        << platform::kLargestSettingsStore + 1 << false << false << false;
    QTest::newRow("tens of megabytes") << qint64(20 * 1024 * 1024) << false << false << false;
    QTest::newRow("at the limit") << platform::kLargestSettingsStore << false << true << true;
    QTest::newRow("at the limit, all of it values")
        << platform::kLargestSettingsStore << true << true << false;
    QTest::newRow("a write's length under the limit")
        << platform::kLargestSettingsStore - 10 << true << true << false;
    QTest::newRow("room for the write")
        << platform::kLargestSettingsStore - 100 << true << true << true;
  }
  void settingsStoreTooLarge() {
    QFETCH(qint64, size);
    QFETCH(bool, inValues);
    QFETCH(bool, used);
    QFETCH(bool, written);
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    QByteArray bytes = inValues ? "[Settings]\nKey=stored\nPad=" : "[Settings]\nKey=stored\n;";
    bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
    {
      QFile f(store);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(f.write(bytes), size);
    }
    // The start's reminder finds no date and tries to store today's.
    modHelp::UpdateReminder();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    if (!written) QCOMPARE(fileBytes(store), bytes);
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key", "default"),
             QString(used ? "stored" : "default"));
    QCOMPARE(platform::SaveSetting(platform::exeName(), kSection, "Other", "value"), written);
    if (written) {
      QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Other"), QString("value"));
      QVERIFY(QFileInfo(store).size() <= platform::kLargestSettingsStore);
    } else {
      if (!used) platform::DeleteSetting(platform::exeName(), kSection, "Key");
      QCOMPARE(fileBytes(store), bytes);
      QVERIFY(!QFileInfo::exists(store + ".lock"));
    }
    // The next start finds the same store, and reads it.
    modHelp::UpdateReminder();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key", "default"),
             QString(used ? "stored" : "default"));
    clearStore(store);
  }

  // The check that keeps the store within the limit needs no temporary
  // folder: with TMPDIR naming a file, where no one can make a temporary
  // file, root included (a missing TMPDIR Qt takes for the current folder),
  // a setting is written and read back, a write that would pass the limit
  // is still not made, and nothing is left beside the store but the
  // program's empty folder of records.
  void settingsWrittenWithoutATemporaryFolder() {
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    QVERIFY(QDir(QFileInfo(store).path()).removeRecursively());  // a first run: no folder yet
    const QString file = testsupport::tempDir() + "/file";
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    const QByteArray was = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&was] {
      if (was.isNull())
        qunsetenv("TMPDIR");
      else
        qputenv("TMPDIR", was);
    });
    qputenv("TMPDIR", QFile::encodeName(file));
    QVERIFY(!QTemporaryFile().open());
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
    const QByteArray full =
        "[Settings]\nPad=" + QByteArray(platform::kLargestSettingsStore - 16, 'x') + '\n';
    {
      QFile f(store);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(f.write(full), full.size());
    }
    QVERIFY(!platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QCOMPARE(fileBytes(store), full);
    QCOMPARE(QFileInfo(store).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                              QDir::NoDotAndDotDot),
             (QStringList{"auravane-temporaries", QFileInfo(store).fileName()}));
    QCOMPARE(recordsFolder().entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot),
             QStringList{"settings.lock"});
    clearStore(store);
  }

  // A start killed in the middle of the settings check leaves the check's
  // copy in the program's own folder, and QSettings' lock of it, empty
  // where the kill came as the lock was made; the next write removes them,
  // without waiting on the lock. While a check of another running program
  // holds the check's lock, a write goes on in a folder of its own beside
  // the store, and leaves the other's copy alone. A folder of the person's
  // named as such a folder stays with what is in it.
  void settingsCheckLeftoverRemoved_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("a killed check's") << false;
    QTest::newRow("a running check's") << true;
  }
  void settingsCheckLeftoverRemoved() {
    QFETCH(bool, running);
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    const QDir beside = QFileInfo(store).dir();
    const QString mine = store + "-Ab12Cd";
    QVERIFY(QDir().mkdir(mine));
    QVERIFY(QFile(mine + "/settings.ini").open(QIODevice::WriteOnly));
    QVERIFY(QDir().mkpath(recordsFolder().path()));
    QCOMPARE(::chmod(QFile::encodeName(recordsFolder().path()).constData(), 0700), 0);
    const QString copy = recordsFolder().filePath("settings.ini");
    const QString lockPath = recordsFolder().filePath("settings.lock");
    {
      QFile left(copy);
      QVERIFY(left.open(QIODevice::WriteOnly));
      left.write("[Settings]\n");
    }
    QVERIFY(QFile(copy + ".lock").open(QIODevice::WriteOnly));
    QFile held(lockPath);
    QVERIFY(held.open(QIODevice::ReadWrite));
    if (running) QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    const auto tidy = qScopeGuard([&] {
      QDir(mine).removeRecursively();
      QFile::remove(copy);
      QFile::remove(copy + ".lock");
    });

    QElapsedTimer timer;
    timer.start();
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QVERIFY(timer.elapsed() < 10000);  // not held until the empty lock is 30 seconds old
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
    QCOMPARE(QFileInfo::exists(copy), running);
    QCOMPARE(QFileInfo::exists(copy + ".lock"), running);
    const QString pattern = QFileInfo(store).fileName() + "-*";
    QCOMPARE(beside.entryList({pattern}, QDir::AllEntries | QDir::Hidden),
             QStringList{QFileInfo(mine).fileName()});
    QCOMPARE(QDir(mine).entryList(QDir::Files), QStringList{"settings.ini"});
    clearStore(store);
  }

  // A start killed in the settings check, as the copy's temporary file was
  // given the copy's name, leaves the copy's folder: in the program's own
  // folder, or beside the store where a check of another running program
  // held the program's folder. The next write removes it, with the copy, its
  // lock and the temporary in it, and a temporary of a copy that an earlier
  // version made in the program's folder itself; what the person keeps
  // there stays. Something at the check's lock or the copy's lock in the
  // program's folder holds no write (a folder at the check's lock keeps
  // every check out of the program's folder, and its leftovers there).
  void killedSettingsCheckLeavesNothing_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("atLock");  // what stands at a lock of the check's
    QTest::newRow("in the program's folder") << false << QString();
    QTest::newRow("beside the store") << true << QString();
    QTest::newRow("a folder at the check's lock") << false << "settings.lock";
    QTest::newRow("a folder at the copy's lock") << false << "settings.ini.lock";
  }
  void killedSettingsCheckLeavesNothing() {
    QFETCH(bool, beside);
    QFETCH(QString, atLock);
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    const QDir settings = QFileInfo(store).dir();
    QVERIFY(recordsFolder().removeRecursively());
    QVERIFY(QDir().mkpath(recordsFolder().path()));
    QCOMPARE(::chmod(QFile::encodeName(recordsFolder().path()).constData(), 0700), 0);
    const auto tidy = qScopeGuard([&] { recordsFolder().removeRecursively(); });
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (!atLock.isEmpty()) {
      QVERIFY(QDir().mkpath(recordsFolder().filePath(atLock) + "/inside"));
    } else {
      filefixtures::writeBytes(store, "[Settings]\nKey=stored\n");
      QFile held(recordsFolder().filePath("settings.lock"));
      QVERIFY(held.open(QIODevice::ReadWrite));
      if (beside) QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
      const pid_t check = ::fork();
      if (check == 0) {
        if (!filefixtures::onSystemCalls({SYS_rename, SYS_renameat, SYS_renameat2}, 0)) ::_exit(99);
        platform::SaveSetting(platform::exeName(), kSection, "Key", "killed");
        ::_exit(0);
      }
      int status = 0;
      QCOMPARE(::waitpid(check, &status, 0), check);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 99) QSKIP("cannot filter system calls");
      QVERIFY2(WIFSIGNALED(status), qPrintable(QString::number(status, 16)));
      const QDir left(beside ? settings.path() : recordsFolder().path());
      const QStringList folders =
          left.entryList({beside ? QFileInfo(store).fileName() + "-??????" : "settings-??????"},
                         QDir::Dirs | QDir::Hidden);
      QCOMPARE(folders.size(), 1);
      const QStringList inside = QDir(left.filePath(folders[0])).entryList(all);
      QVERIFY2(inside.filter(QRegularExpression("^settings\\.ini\\.[A-Za-z0-9]{6}$")).size() == 1,
               qPrintable(inside.join(' ')));
    }
    // A temporary of a copy made in the program's folder itself, and the
    // person's own things beside it, and beside the store.
    filefixtures::writeBytes(recordsFolder().filePath("settings.ini.Xy12Zw"), "[Settings]\n");
    filefixtures::writeBytes(recordsFolder().filePath("settings.ini.notes"), "mine");
    const QString mine = store + "-Ab12Cd";
    QVERIFY(QDir().mkdir(mine));
    filefixtures::writeBytes(mine + "/settings.ini", "mine");
    const auto tidyMine = qScopeGuard([&] { QDir(mine).removeRecursively(); });

    QElapsedTimer timer;
    timer.start();
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
    QStringList kept = {"settings.ini.notes"};
    kept << (atLock.isEmpty() ? QStringLiteral("settings.lock") : atLock);
    if (atLock == "settings.ini.lock") kept << "settings.lock";
    if (atLock == "settings.lock") kept << "settings.ini.Xy12Zw";  // no check may use the folder
    const auto names = [&all](const QDir& dir) {
      QStringList n = dir.entryList(all);
      n.sort();
      return n;
    };
    kept.sort();
    QCOMPARE(names(recordsFolder()), kept);
    QStringList atStore = {QFileInfo(store).fileName(), QFileInfo(mine).fileName(),
                           "auravane-temporaries"};
    atStore.sort();
    QCOMPARE(names(settings), atStore);
    QCOMPARE(QDir(mine).entryList(all), QStringList{"settings.ini"});
    clearStore(store);
  }

  // A start killed as QSettings made its lock beside the store leaves the
  // lock empty, naming no holder: the next start writes its setting at
  // once, instead of waiting until the lock is 30 seconds old.
  void emptySettingsLockHoldsNothing() {
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    QVERIFY(QFile(store + ".lock").open(QIODevice::WriteOnly));
    QElapsedTimer timer;
    timer.start();
    modHelp::UpdateReminder();
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
    QVERIFY(!QFileInfo::exists(store + ".lock"));
    clearStore(store);
  }

  // No lock beside the store holds a start or a write longer than a
  // moment, whatever it is and whoever owns it. The person (not root)
  // starts with a lock in their settings folder: the start's reminder and a
  // write end at once, and the stored value reads at once. Where the lock
  // is dead and the person may remove it, it goes and the setting is
  // written; otherwise the setting is not written and nothing is changed,
  // and a later start, the lock gone, writes it.
  void settingsLockNeverHolds_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("rootsLock");  // else the person's own, or "another's"
    QTest::addColumn<bool>("old");        // older than QLockFile's stale time
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderRoots");  // the settings folder is root's
    QTest::addColumn<bool>("written");
    // Root's, which the person can neither read nor write: a root start
    // with the person's HOME, killed as it made its lock (empty) or with it
    // held (naming root's ended program).
    QTest::newRow("root's, unreadable, empty, just made")
        << "empty" << true << false << 0700 << false << false;
    QTest::newRow("root's, unreadable, empty, a minute old")
        << "empty" << true << true << 0700 << false << true;
    QTest::newRow("root's, unreadable, naming an ended program, a minute old")
        << "ended" << true << true << 0700 << false << true;
    QTest::newRow("root's, readable, naming an ended program, just made")
        << "ended, readable" << true << false << 0700 << false << true;
    QTest::newRow("root's, readable, naming a running program, just made")
        << "running, readable" << true << false << 0700 << false << false;
    // Another person's, in a folder others may write, with the sticky bit:
    // the person may remove it from a folder of their own, not from root's.
    QTest::newRow("another's, in the person's folder with the sticky bit")
        << "another's" << false << true << 01777 << false << true;
    QTest::newRow("another's, in root's folder with the sticky bit")
        << "another's" << false << true << 01777 << true << false;
    QTest::newRow("another's, just made, in the person's folder with the sticky bit")
        << "another's" << false << false << 01777 << false << false;
    // The person's own.
    QTest::newRow("naming another machine, just made")
        << "other machine" << false << false << 0700 << false << false;
    QTest::newRow("naming another machine, a minute old")
        << "other machine" << false << true << 0700 << false << true;
    QTest::newRow("held by a running program of this machine")
        << "held" << false << false << 0700 << false << false;
    QTest::newRow("a folder at the lock") << "folder" << false << false << 0700 << false << false;
  }
  void settingsLockNeverHolds() {
    QFETCH(QString, lock);
    QFETCH(bool, rootsLock);
    QFETCH(bool, old);
    QFETCH(int, folderMode);
    QFETCH(bool, folderRoots);
    QFETCH(bool, written);
    if (::geteuid() != 0 || !filefixtures::idsUnused())
      QSKIP("needs root, to make locks of others and act as the person");
    const uid_t person = filefixtures::kOtherPerson;
    const uid_t owner = rootsLock ? 0 : lock == "another's" ? filefixtures::kStranger : person;
    // The person's settings folder, in a folder the person may reach.
    QTemporaryDir home(QDir::tempPath() + "/auravane-home-XXXXXX");
    QVERIFY(home.isValid());
    const QByteArray homePath = QFile::encodeName(home.path());
    QCOMPARE(::chmod(homePath.constData(), 0755), 0);
    const QString folder = home.path() + "/config";
    QVERIFY(QDir().mkdir(folder));
    const QByteArray folderPath = QFile::encodeName(folder);
    QCOMPARE(::chown(folderPath.constData(), folderRoots ? 0 : person, folderRoots ? 0 : person),
             0);
    QCOMPARE(::chmod(folderPath.constData(), mode_t(folderMode)), 0);
    platform::services().settingsFolder = [folder] { return folder; };
    const QString store = platform::settingsPath(platform::exeName());
    const QByteArray stored = "[Settings]\nKey=stored\n";
    filefixtures::writeBytes(store, stored);
    QCOMPARE(::chown(QFile::encodeName(store).constData(), person, person), 0);

    // The lock, as its maker left it.
    const QString lockPath = store + ".lock";
    const QByteArray lockName = QFile::encodeName(lockPath);
    pid_t holder = -1;
    const auto endHolder = [&holder] {
      if (holder > 0 && ::kill(holder, SIGKILL) == 0) ::waitpid(holder, nullptr, 0);
      holder = -1;
    };
    const auto ending = qScopeGuard(endHolder);
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    // A process ID no running program has: a child's that has ended.
    const auto endedPid = [] {
      const pid_t child = ::fork();
      if (child == 0) ::_exit(0);
      ::waitpid(child, nullptr, 0);
      return QByteArray::number(child);
    };
    if (lock == "folder") {
      QVERIFY(QDir().mkdir(lockPath));
    } else if (lock == "held") {
      int ready[2];
      QCOMPARE(::pipe(ready), 0);
      // As QLockFile holds it: made, its holder written, locked.
      holder = ::fork();
      if (holder == 0) {
        const QByteArray bytes = QByteArray::number(::getpid()) + "\nauravane\n" + host + "\n";
        const int fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        const char c = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size() &&
                               ::flock(fd, LOCK_EX | LOCK_NB) == 0
                           ? 'y'
                           : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
      }
      char c = 0;
      QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
      ::close(ready[0]);
      ::close(ready[1]);
      QCOMPARE(c, 'y');
      QCOMPARE(::chown(lockName.constData(), person, person), 0);
    } else {
      QByteArray bytes;
      if (lock.startsWith("ended")) bytes = endedPid() + "\nauravane\n" + host + "\n";
      if (lock.startsWith("running"))
        bytes = QByteArray::number(::getpid()) + "\nauravane\n" + host + "\n";
      if (lock == "other machine" || lock == "another's")
        bytes = endedPid() + "\nauravane\nsome-other-machine\n";
      filefixtures::writeBytes(lockPath, bytes);
      QCOMPARE(::chown(lockName.constData(), owner, owner), 0);
      QCOMPARE(::chmod(lockName.constData(), lock.endsWith("readable") ? 0644 : 0600), 0);
    }
    if (old) {
      const struct timeval minuteAgo[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
      QCOMPARE(::lutimes(lockName.constData(), minuteAgo), 0);
    }
    const struct stat lockBefore = filefixtures::lstatOf(lockPath);

    {
      ActingAs acting(person);
      QVERIFY(acting.ok());
      QElapsedTimer timer;
      timer.start();
      modHelp::UpdateReminder();
      QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("stored"));
      QCOMPARE(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"), written);
      QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"),
             QString(written ? "value" : "stored"));
    if (written) {
      QVERIFY(!QFileInfo::exists(lockPath));
      QCOMPARE(filefixtures::lstatOf(store).st_uid, person);
      return;
    }
    QCOMPARE(fileBytes(store), stored);
    const struct stat lockAfter = filefixtures::lstatOf(lockPath);
    QCOMPARE(lockAfter.st_ino, lockBefore.st_ino);
    QCOMPARE(lockAfter.st_mtime, lockBefore.st_mtime);
    QCOMPARE(lockAfter.st_uid, lockBefore.st_uid);

    // A later start, the lock gone (its program ended, its owner removed
    // it), writes the setting.
    endHolder();
    if (::unlink(lockName.constData()) != 0) QCOMPARE(::rmdir(lockName.constData()), 0);
    ActingAs acting(person);
    QVERIFY(acting.ok());
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
  }

  // People link their settings files: a link to a regular file is read and
  // written through, the file it leads to is updated and the link stays.
  void settingsStoreThroughALink() {
    const QString store = platform::settingsPath(platform::exeName());
    clearStore(store);
    const QString target = testsupport::tempDir() + "/elsewhere.ini";
    {
      QFile f(target);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write("[Other]\nkept=1\n");
    }
    QVERIFY(QFile::link(target, store));
    QVERIFY(platform::SaveSetting(platform::exeName(), kSection, "Key", "value"));
    QVERIFY(QFileInfo(store).isSymLink());
    QCOMPARE(QFileInfo(store).symLinkTarget(), target);
    QVERIFY(QFileInfo(target).isFile());
    QVERIFY(fileBytes(target).contains("Key=value"));
    QVERIFY(fileBytes(target).contains("kept=1"));
    QCOMPARE(platform::GetSetting(platform::exeName(), kSection, "Key"), QString("value"));
    platform::DeleteSetting(platform::exeName(), kSection, "Key");
    QVERIFY(QFileInfo(store).isSymLink());
    QVERIFY(!fileBytes(target).contains("Key"));
    clearStore(store);
  }

  // An unload handler that quits again (as the exit screen's does) neither
  // unloads a window twice nor ends the program twice.
  void quitProgramEndsOnce() {
    Forms::get<frmMDI>();
    auto* a = Forms::get<ModeWindowN<4>>();
    auto* b = Forms::get<ModeWindowN<0>>();
    a->onUnload = [] { modHelp::QuitProgram(); };
    (void)b;
    modHelp::QuitProgram();
    QCOMPARE(testsupport::fakes().endCalls, 1);
    QCOMPARE(unloadLog.count("frmExitScreen"), 1);
    QCOMPARE(unloadLog.count("frmKestrune"), 1);
    QVERIFY(Forms::loadedForms().empty());
    modHelp::QuitProgram();
    QCOMPARE(testsupport::fakes().endCalls, 1);
  }
};

AURAVANE_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
