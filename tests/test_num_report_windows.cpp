#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>

#include "numerology/NumberCatalogue.h"
#include "numerology/NumerologyReadingFile.h"
#include "numfixtures.h"
#include "platform/VbString.h"
#include "printsituations.h"
#include "shell/ClipboardRule.h"
#include "shell/Site.h"

using namespace numfixtures;
using numerology::NumberId;
using platform::Forms;

namespace {

// The middle of the character at a position of the box's text.
QPoint pointOnCharacter(platform::RichTextBox* box, int vbPos) {
  QTextCursor c(box->document());
  c.setPosition(box->toDocPos(vbPos));
  const QRect left = box->cursorRect(c);
  c.setPosition(box->toDocPos(vbPos) + 1);
  const QRect right = box->cursorRect(c);
  return QPoint((left.x() + right.x()) / 2, left.center().y());
}

// Runs one action inside the single-number window of the Life Path.
void inSingleWindow(frmKestrune* c, const std::function<void(frmKestruneSoftwareDisplay*)>& act) {
  QVERIFY(whileModal<frmKestruneSoftwareDisplay>([c] { c->cmdLifePath->click(); }, act));
}

void inComprehensiveWindow(frmKestrune* c,
                           const std::function<void(frmKestruneSoftwareSave*)>& act) {
  QVERIFY(whileModal<frmKestruneSoftwareSave>([c] { c->cmdComprehensiveReading->click(); }, act));
}

}  // namespace

class TestNumReportWindows : public QObject {
  Q_OBJECT
 private slots:
  void init() { reset(); }

  // Every report window opens on its beginning, whichever number wrote it,
  // and the whole reading too: the caret at the start and the view on the
  // first line, though the report is longer than the box. The text stays
  // as it was written, and is written once: shown again, the window keeps
  // it as it is.
  void opensOnItsBeginning_data() {
    QTest::addColumn<int>("number");  // -1: the comprehensive reading
    QTest::addColumn<QString>("heading");
    QTest::newRow("Life Path") << int(NumberId::LifePath) << "Your LifePath Number is: 9\r\n";
    QTest::newRow("Pinnacles") << int(NumberId::PinnaclePhases) << "Pinnacle Phases";
    QTest::newRow("Personal Aspects")
        << int(NumberId::PersonalAspects) << "Your Planes of Expression is towards";
    QTest::newRow("comprehensive reading")
        << -1 << "Name: ANN  LEE\r\nDate of Birth: August 2, 1979";
  }
  void opensOnItsBeginning() {
    QFETCH(int, number);
    QFETCH(QString, heading);
    frmKestrune* c = openChooser("ANN", "", "LEE", "August", "2", "1979");
    const auto inspect = [&](KestruneReportWindow* w) {
      QVERIFY2(w->RTB->Text().startsWith(heading), qPrintable(w->RTB->Text().left(80)));
      QCOMPARE(w->RTB->SelStart(), 0);
      QCOMPARE(w->RTB->SelLength(), 0);
      QVERIFY(w->RTB->verticalScrollBar()->maximum() > 0);
      QCOMPARE(w->RTB->verticalScrollBar()->value(), 0);
      QCOMPARE(w->RTB->cursorForPosition(QPoint(2, 2)).position(), 0);
      const QString text = w->RTB->Text();
      w->hide();
      w->show();
      QCOMPARE(w->RTB->Text(), text);
    };
    if (number < 0) {
      QVERIFY(whileModal<frmKestruneSoftwareSave>([c] { c->cmdComprehensiveReading->click(); },
                                                  inspect));
    } else {
      QPushButton* b = c->button(NumberId(number));
      QVERIFY(whileModal<frmKestruneSoftwareDisplay>([b] { b->click(); }, inspect));
    }
  }

  // Save writes the reading of the last "&Next" - the trimmed names and the
  // date - byte for byte from either window, and the file opens again.
  void saveAndOpenAgain_data() {
    QTest::addColumn<bool>("comprehensive");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("single, empty middle") << false << " ANN "
                                          << ""
                                          << "LEE"
                                          << "ann.num"
                                          << "ann.num";
    QTest::newRow("comprehensive, pasted case") << true << "mary-ann"
                                                << "Q"
                                                << "O'NEIL"
                                                << "mary"
                                                << "mary.num";
    QTest::newRow("other extension gets .num") << false << "JOHN"
                                               << ""
                                               << "SMITH"
                                               << "reading.txt"
                                               << "reading.txt.num";
    QTest::newRow("capital NUM gets .num") << true << "JOHN"
                                           << ""
                                           << "SMITH"
                                           << "r.NUM"
                                           << "r.NUM.num";
  }
  void saveAndOpenAgain() {
    QFETCH(bool, comprehensive);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    const QString dir = testsupport::tempDir() + "/" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(dir));
    frmKestrune* c = openChooser(first, middle, last, "October", "12", "1905");
    testsupport::fakes().saveChoices.push_back(dir + "/" + chosen);
    const auto save = [](KestruneReportWindow* w) { w->cmdSave->click(); };
    if (comprehensive)
      inComprehensiveWindow(c, save);
    else
      inSingleWindow(c, save);

    const auto& req = testsupport::fakes().saveRequests.at(0);
    QCOMPARE(req.filter, QStringLiteral("Rich Text Format | *.num"));
    QCOMPARE(req.title, QStringLiteral("Save Your Kestrune Result ...."));
    QCOMPARE(req.defaultExt, QStringLiteral("num"));
    QVERIFY(req.overwritePrompt);
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    const QByteArray expected = encodedLine(platform::vb::Trim(first)) + encodedLine(middle) +
                                encodedLine(last) + encodedLine("October") + encodedLine("12") +
                                encodedLine("1905");
    QCOMPARE(readAll(dir + "/" + written), expected);
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{written});

    // Open it again from a fresh page.
    c->cmdBack->click();
    frmKestruneSoftwareMain* page = Forms::find<frmKestruneSoftwareMain>();
    fill(page, "OTHER", "", "PERSON", "May", "1", "2000");
    testsupport::fakes().openChoices.push_back(dir + "/" + written);
    page->cmdOpen->click();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(page->txtFirstName->text(), platform::vb::Trim(first));
    QCOMPARE(page->txtMiddleName->text(), middle);
    QCOMPARE(page->cboMonth->currentText(), QStringLiteral("October"));
    QCOMPARE(page->cboDate->currentText(), QStringLiteral("12"));
    QCOMPARE(page->cboYear->currentText(), QStringLiteral("1905"));
    QVERIFY(Forms::isLoaded<frmKestrune>());
  }

  // A cancelled dialog writes nothing and says nothing; a save that fails
  // says why, and so does one written whose folder the system could not
  // sync; each box bears the window's title.
  void cancelAndFailure() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    QString title;
    const auto save = [&] {
      inSingleWindow(c, [&](frmKestruneSoftwareDisplay* w) {
        title = w->windowTitle();
        w->cmdSave->click();
      });
    };
    save();
    QCOMPARE(testsupport::fakes().saveRequests.size(), 1);
    QVERIFY(testsupport::fakes().boxes.isEmpty());

    const QString dir = testsupport::tempDir();
    writeFile(dir + "/afile", "x");
    testsupport::fakes().saveChoices.push_back(dir + "/afile/reading.num");
    save();
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
    QCOMPARE(testsupport::fakes().boxes[0].text,
             QString("The reading could not be saved to \"reading.num\": the folder it would go "
                     "into does not exist. Nothing was written.\rSave the reading in a folder "
                     "that exists."));

    // A name without ".num" of a file that is there asks first.
    writeFile(dir + "/kept.num", "x");
    testsupport::fakes().saveChoices.push_back(dir + "/kept");
    testsupport::fakes().answers.push_back(platform::vbNo);
    save();
    QCOMPARE(testsupport::fakes().boxes.size(), 2);
    QCOMPARE(testsupport::fakes().boxes[1].text,
             QString("kept.num already exists.\rDo you want to replace it?"));
    QCOMPARE(readAll(dir + "/kept.num"), QByteArray("x"));

    testsupport::fakes().saveChoices.push_back(dir + "/unsynced.num");
    {
      testsupport::FailingSync failing(testsupport::FailingSync::Folders);
      save();
    }
    QCOMPARE(testsupport::fakes().boxes.size(), 3);
    QCOMPARE(testsupport::fakes().boxes[2].style, int(platform::vbExclamation));
    QVERIFY(testsupport::fakes().boxes[2].text.startsWith(
        "The reading was written to \"unsynced.num\", but the system could not confirm"));
    QVERIFY(NumerologyReadingFile::load(dir + "/unsynced.num"));
    QCOMPARE(title, QString("LifePath Number"));
    for (const testsupport::ShownBox& box : testsupport::fakes().boxes) QCOMPARE(box.title, title);
  }

  // Characters the file cannot keep: Save names them and asks first; No
  // writes nothing, Yes writes the reading without them.
  void charactersTheFileCannotKeep_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(platform::vbNo);
    QTest::newRow("Yes") << int(platform::vbYes);
  }
  void charactersTheFileCannotKeep() {
    QFETCH(int, answer);
    const QString path = testsupport::tempDir() + "/accents-" + QString::number(answer) + ".num";
    frmKestrune* c = openChooser(QString::fromUtf8("JOSÉ"), QString::fromUtf8("ŁUKASZ"), "ÉLAN");
    testsupport::fakes().answers.push_back(answer);
    testsupport::fakes().saveChoices.push_back(path);
    QString title;
    inSingleWindow(c, [&](frmKestruneSoftwareDisplay* w) {
      title = w->windowTitle();
      w->cmdSave->click();
    });
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    const auto& box = testsupport::fakes().boxes[0];
    QCOMPARE(box.style & 7, int(platform::vbYesNo));
    QCOMPARE(box.title, title);
    QVERIFY(box.text.contains(QString::fromUtf8("É Ł")));
    if (answer == platform::vbNo) {
      QVERIFY(testsupport::fakes().saveRequests.isEmpty());
      QVERIFY(!QFileInfo::exists(path));
      return;
    }
    QCOMPARE(readAll(path), encodedLine("JOS") + encodedLine("UKASZ") + encodedLine("LAN") +
                                encodedLine("August") + encodedLine("6") + encodedLine("1979"));
  }

  // Print sends the whole report with its bold and colours, whatever is
  // selected, and leaves the report as it was.
  void print() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    const QString pdf = testsupport::tempDir() + "/report.pdf";
    QStringList printedRuns;
    platform::services().print = [&](const platform::PrintJob& job,
                                     const platform::PrinterChoice&) {
      printedRuns = runs(job.document);
      QPdfWriter writer(pdf);
      writer.setPageSize(QPageSize(QPageSize::A4));
      job.document->print(static_cast<QPagedPaintDevice*>(&writer));
      return platform::HandOver{true, QString()};
    };
    QStringList shownRuns;
    QString before, after;
    inComprehensiveWindow(c, [&](frmKestruneSoftwareSave* w) {
      shownRuns = runs(w->RTB->document());
      before = w->RTB->Text();
      w->RTB->setSelStart(6);
      w->RTB->setSelLength(4);
      w->cmdPrint->click();
      after = w->RTB->Text();
    });
    QCOMPARE(printedRuns, shownRuns);
    QCOMPARE(after, before);
    const QByteArray bytes = readAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.size() > 1000);
  }

  // Print in both report windows, in every situation a system's printers
  // can be in: the job is named for the number shown, or for the whole
  // reading; the boxes are titled as the window.
  void printSituations_data() { printsituations::addRows(); }
  void printSituations() {
    frmKestrune* c = openChooser("Ann", " Marie ", "Lee");
    const QString number = numerology::entry(NumberId::LifePath).title;
    inSingleWindow(c, [&](frmKestruneSoftwareDisplay* w) {
      printsituations::check([w] { w->cmdPrint->click(); }, number,
                             number + QStringLiteral(" for Ann Marie Lee"));
    });
    testsupport::installFakes();
    inComprehensiveWindow(c, [](frmKestruneSoftwareSave* w) {
      printsituations::check([w] { w->cmdPrint->click(); }, QStringLiteral("Kestrune Software"),
                             QStringLiteral("Numerology reading for Ann Marie Lee"));
    });
  }

  // The report box clears the clipboard of what this program put there, on
  // a change or any mouse event over it; another program's text stays.
  void clipboardRule() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    QClipboard* cb = QGuiApplication::clipboard();
    QString afterCopy, afterMove, foreignAfterMove;
    inSingleWindow(c, [&](frmKestruneSoftwareDisplay* w) {
      w->RTB->selectAll();
      w->RTB->copy();
      afterCopy = cb->text();
      QTest::mouseMove(w->RTB->viewport(), QPoint(10, 10));
      afterMove = cb->text();
      cb->setText(QStringLiteral("from another program"));
      QTest::mouseMove(w->RTB->viewport(), QPoint(20, 20));
      QTest::mouseClick(w->RTB->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
      w->RTB->append(QStringLiteral("x"));
      foreignAfterMove = cb->text();
    });
    QVERIFY(afterCopy.startsWith("Your LifePath Number is"));
    QCOMPARE(afterMove, QString());
    QCOMPARE(foreignAfterMove, QStringLiteral("from another program"));
  }

  // Writing a report empties the clipboard of a copy this program put
  // there, by the time its window is up; another program's text stays.
  void writingClearsAnOwnCopy() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    QClipboard* cb = QGuiApplication::clipboard();
    auto* own = new QMimeData;
    own->setText(QStringLiteral("copied out of a report"));
    shell::markOwnCopy(own);
    cb->setMimeData(own);
    inSingleWindow(c, [cb](frmKestruneSoftwareDisplay*) { QTRY_COMPARE(cb->text(), QString()); });

    cb->setText(QStringLiteral("from another program"));
    QString foreignWhileShown;
    inComprehensiveWindow(c, [&](frmKestruneSoftwareSave*) {
      QCoreApplication::processEvents();
      foreignWhileShown = cb->text();
    });
    QCOMPARE(foreignWhileShown, QStringLiteral("from another program"));
    cb->clear();
  }

  // Each window keeps its own clickable addresses while it is open: the
  // single-number window over the hidden comprehensive one, and the
  // comprehensive one itself.
  void clickableLinks() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    const auto clickSite = [](KestruneReportWindow* w) {
      const int at = w->RTB->Text().indexOf(shell::siteBase());
      QVERIFY(at >= 0);
      QTest::mousePress(w->RTB->viewport(), Qt::LeftButton, {}, pointOnCharacter(w->RTB, at + 3));
      QTest::mouseRelease(w->RTB->viewport(), Qt::LeftButton, {}, pointOnCharacter(w->RTB, at + 3));
    };
    testsupport::fakes().urls.clear();
    inSingleWindow(c, clickSite);
    inComprehensiveWindow(c, clickSite);
    QCOMPARE(testsupport::fakes().urls.size(), 2);
    for (const QUrl& u : testsupport::fakes().urls) QCOMPARE(u, QUrl(shell::siteBase()));
  }
};

AURAVANE_TEST_MAIN(TestNumReportWindows)
#include "test_num_report_windows.moc"
