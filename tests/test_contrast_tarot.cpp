#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "board/frmAuto.h"
#include "contrast.h"
#include "manual/frmTarotManual.h"
#include "platform/Forms.h"
#include "shell/Look.h"
#include "shell/frmAbout.h"
#include "shell/frmExitScreen.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "testsupport.h"

using platform::Forms;

// The main window, the tarot windows, About and the exit screen read on a
// dark and a black high-contrast desktop: every text against what lies
// behind it.
namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

frmTarotOpen* openSplash() {
  mdi()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  if (splash) splash->Timer1_Timer();  // Continue shows
  return splash;
}

frmTarotFront* openFront() {
  openSplash()->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

frmTarot* openSpreadPage() {
  frmTarotFront* front = openFront();
  front->txtName->setText(QStringLiteral("Ann"));
  front->txtCountry->setText(QStringLiteral("Wales"));
  front->txtQuestion->setPlainText(QStringLiteral("Will it rain?"));
  front->cmdNext->click();
  frmTarot* page = Forms::find<frmTarot>();
  if (page) page->lstOption->setCurrentRow(1);  // a description and a layout shown
  return page;
}

// Opens the window as a person reaches it; the widget to read (a child
// window's own, or the main window whole where the strips and the report
// are what is read).
QWidget* open(const QString& window) {
  if (window == "main window") return mdi();
  if (window == "splash") return openSplash();
  if (window == "front page") return openFront();
  if (window == "set-up page") return openSpreadPage();
  if (window == "please-wait panel") {
    // The panel alone: it lies over the page's list, whose hidden items
    // would be read against it.
    frmTarot* page = openSpreadPage();
    page->picMessage->show();
    page->picMessage->raise();
    return page->picMessage;
  }
  if (window == "pick window") {
    frmTarot* page = openSpreadPage();
    page->cmdManual->click();
    return Forms::find<frmTarotManual>();
  }
  if (window == "board and report") {
    // The reading beside its board: the querent strip, the report, the board.
    openSpreadPage()->cmdAuto->click();
    return Forms::find<frmAuto>() ? mdi() : nullptr;
  }
  if (window == "About") {
    frmAbout* about = Forms::get<frmAbout>();
    about->show();
    return about;
  }
  if (window == "exit screen") {
    frmExitScreen* exit = Forms::get<frmExitScreen>();
    exit->Show();
    return exit;
  }
  return nullptr;
}

// The text read in w whose widget is named name (the last part of its path).
const testsupport::TextOnGround* textOf(const QList<testsupport::TextOnGround>& texts,
                                        const QString& name) {
  for (const testsupport::TextOnGround& t : texts) {
    const QString path = t.where.left(t.where.indexOf(QStringLiteral(" \"")));
    if (path == name || path.endsWith(QLatin1Char('/') + name)) return &t;
  }
  return nullptr;
}

bool near(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
         qAbs(a.blue() - b.blue()) <= 8;
}

// The texts that may read below 4.5:1 because they read so on the light
// desktop too, in colours the program fixes: the set-up page's two red
// captions on the page's own picture (3.3:1), and the selected spread in
// the light desktop's selection colours, which the page keeps (3.7:1).
bool readsAsOnTheLightDesktop(const testsupport::TextOnGround& t) {
  const QString path = t.where.left(t.where.indexOf(QStringLiteral(" \"")));
  if ((path.endsWith(QStringLiteral("frmTarot_client/Label4(0)")) ||
       path.endsWith(QStringLiteral("frmTarot_client/Label4(1)"))) &&
      t.text == QColor(Qt::red))
    return true;
  return path.endsWith(QStringLiteral("frmTarot_client/lstOption")) &&
         t.text == shell::ownColour(QPalette::HighlightedText) &&
         near(t.ground, shell::ownColour(QPalette::Highlight));
}

const QStringList kWindows = {"main window",       "splash",      "front page",       "set-up page",
                              "please-wait panel", "pick window", "board and report", "About",
                              "exit screen"};

}  // namespace

class TestContrastTarot : public QObject {
  Q_OBJECT
  QPalette light_;

 private slots:
  void initTestCase() { light_ = QApplication::palette(); }
  void cleanup() {
    testsupport::resetProgram();
    QApplication::setPalette(light_);
  }

  // On a dark desktop and on a black one, every text of every window reads
  // at 4.5:1 at the least against its ground.
  void everyTextReadsOnADarkDesktop_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("desktop");
    for (const QString& w : kWindows) {
      QTest::newRow(qPrintable(w + ", dark")) << w << testsupport::darkDesktopPalette();
      QTest::newRow(qPrintable(w + ", black")) << w << testsupport::blackDesktopPalette();
    }
  }
  void everyTextReadsOnADarkDesktop() {
    QFETCH(QString, window);
    QFETCH(QPalette, desktop);
    QApplication::setPalette(desktop);
    QVERIFY(testsupport::startAtActiveMainWindow());
    QWidget* w = open(window);
    QVERIFY(w);
    testsupport::handlePendingEvents();
    QStringList poor;
    for (const testsupport::TextOnGround& t : testsupport::textsOn(w))
      if (t.ratio < 4.5 && !readsAsOnTheLightDesktop(t))
        poor << QStringLiteral("%1: %2 on %3, %4:1")
                    .arg(t.where, t.text.name(), t.ground.name())
                    .arg(t.ratio, 0, 'f', 2);
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
  }

  // The windows that keep the program's own look show every text in the
  // same colours, on the same grounds, on a dark or black desktop as on the
  // light one: no box or button among them takes the desktop's colours.
  void ownWindowsLookAlikeOnEveryDesktop_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("desktop");
    for (const char* w :
         {"splash", "front page", "set-up page", "pick window", "About", "exit screen"}) {
      QTest::addRow("%s, dark", w) << QString(w) << testsupport::darkDesktopPalette();
      QTest::addRow("%s, black", w) << QString(w) << testsupport::blackDesktopPalette();
    }
  }
  void ownWindowsLookAlikeOnEveryDesktop() {
    QFETCH(QString, window);
    QFETCH(QPalette, desktop);
    const auto read = [&] {
      QStringList out;
      if (!testsupport::startAtActiveMainWindow()) return out;
      QWidget* w = open(window);
      if (!w) return out;
      testsupport::handlePendingEvents();
      for (const testsupport::TextOnGround& t : testsupport::textsOn(w))
        out << QStringLiteral("%1: %2 on %3").arg(t.where, t.text.name(), t.ground.name());
      return out;
    };
    const QStringList light = read();
    QVERIFY(!light.isEmpty());
    QApplication::setPalette(desktop);
    QCOMPARE(read(), light);
  }

  // On the light desktop the windows keep their design's colours exactly:
  // the writing in its colour, on its ground (none where the ground is a
  // picture).
  void lightDesktopKeepsTheDesignColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    const QColor none;
    auto row = [](const char* window, const char* widget, QRgb text, QColor ground) {
      QTest::addRow("%s: %s", window, widget)
          << QString(window) << QString(widget) << QColor(text) << ground;
    };
    row("main window", "lblCaption(0)", 0x00ffff, Qt::black);
    row("main window", "lblCaption(1)", 0xff0000, Qt::black);
    row("main window", "lblQuorvaleBanner", 0x000000, QColor(0xc0c0ff));
    row("main window", "Label7", 0x000000, QColor(0xc0c0ff));
    row("board and report", "RTB", 0x000000, Qt::white);
    row("board and report", "picTop/lblName", 0x000000, QColor(0xefefef));
    row("front page", "Label6", 0x0000ff, none);
    row("front page", "lblName", 0x000000, none);
    row("front page", "cmbMonth", 0x000000, none);
    row("set-up page", "Label4(0)", 0xff0000, none);
    row("set-up page", "txtDisp", 0x000000, Qt::white);
    row("set-up page", "lstOption", 0x000000, Qt::white);
    row("please-wait panel", "Label1", 0x0000ff, Qt::white);
    row("pick window", "Label6", 0x0000ff, Qt::white);
    row("About", "Label1", 0xffffff, Qt::black);
    row("About", "lblHomePage", 0x00ffff, Qt::black);
    row("exit screen", "Label2", 0x000000, Qt::white);
    row("exit screen", "Check1", 0x0000c0, none);
    row("exit screen", "Label3", 0xffffff, QColor(0x000080));
    row("exit screen", "lblGoToHome", 0xffff00, QColor(0x000080));
    row("exit screen", "txtName", 0x000000, Qt::white);
  }
  void lightDesktopKeepsTheDesignColours() {
    QFETCH(QString, window);
    QFETCH(QString, widget);
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QVERIFY(testsupport::startAtActiveMainWindow());
    QWidget* w = open(window);
    QVERIFY(w);
    testsupport::handlePendingEvents();
    const QList<testsupport::TextOnGround> texts = testsupport::textsOn(w);
    const testsupport::TextOnGround* t = textOf(texts, widget);
    QVERIFY2(t, qPrintable(widget + " shows no text"));
    QCOMPARE(t->text.name(), text.name());
    if (ground.isValid()) QCOMPARE(t->ground.name(), ground.name());
  }
};

AURAVANE_TEST_MAIN(TestContrastTarot)
#include "test_contrast_tarot.moc"
