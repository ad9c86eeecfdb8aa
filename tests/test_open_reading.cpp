/*
 * Tests opening a saved .lqs reading from the tarot front page. Each test queues a path as the
 * answer to the open dialog, clicks Open, and then checks four things. These are the frmAuto board
 * pictures (compared with deck faces as RGB images), card positions in twips, the report in
 * frmMDI's RTB, and the shared tarot reading state. Reading files are built with line() records: s
 * is the spread name, d the deck letter, c a card number and r a reversed card. A refused file
 * must leave board, report and state as they were, and show exactly one critical message box.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "board/frmAuto.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/frmMDI.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/frmTarotFront.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;

namespace {

using namespace tarotfixtures;

// A Celtic Cross of the second deck whose reversed lines name the crossing
// card (40) and card 3.
QByteArray celticCross() {
  QByteArray b = line("sCeltic Cross") + line("dm");
  // Ten card records, in the order of the Celtic Cross positions.
  for (int c : {3, 40, 12, 0, 77, 22, 5, 60, 31, 18}) b += line("c" + QString::number(c));
  // The reversed records follow all the card records.
  return b + line("r40") + line("r3");
}

void openFile(const QString& path) {
  // The queued path answers the next open dialog in place of a user choice.
  testsupport::fakes().openChoices.push_back(path);
  Forms::get<frmTarotFront>()->cmdOpen->click();
}

}  // namespace

class TestOpenReading : public QObject {
  Q_OBJECT
 private slots:
  // Resets the program before each test, so each one starts without an open board and with empty
  // fakes.
  void init() { testsupport::resetProgram(); }

  void celticCrossIsLaidOutAgain() {
    openFile(writeFile("cross.lqs", celticCross()));
    // The first open request records the filter and title the dialog was shown with.
    const auto& req = testsupport::fakes().openRequests.at(0);
    QCOMPARE(req.filter, QString("Auravane (*.lqs)|*.lqs"));
    QCOMPARE(req.title, QString("Select the source file"));
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board);
    const int cards[10] = {3, 40, 12, 0, 77, 22, 5, 60, 31, 18};
    for (int k = 0; k < 10; ++k) {
      // p holds the board's card pictures in position order.
      const QImage shown = rgb(board->p[std::size_t(k)]->pixmap());
      if (k == 1)  // upright and turned, though a reversed line names it
        QCOMPARE(shown, platform::turnQuarter(face("m", 40)).convertToFormat(QImage::Format_RGB32));
      else if (cards[k] == 3)
        QCOMPARE(shown, platform::turnHalf(face("m", 3)).convertToFormat(QImage::Format_RGB32));
      else
        QCOMPARE(shown, face("m", cards[k]));
    }
    // The crossing card sits at 2300 by 4200 twips on the board.
    QCOMPARE(platform::twLeft(board->p[1]), 2300.0);
    QCOMPARE(platform::twTop(board->p[1]), 4200.0);
    // The board has 21 picture slots; a ten-card spread leaves slots 10 to 20 hidden.
    for (int k = 10; k < 21; ++k) QVERIFY(board->p[std::size_t(k)]->isHidden());

    frmMDI* mdi = Forms::get<frmMDI>();
    const QString report = mdi->RTB->Text();
    // Opening writes the spread header into the report once.
    QCOMPARE(report.count("Spread Type - Celtic Cross Spread"), 1);  // one header only
    QVERIFY(report.contains("Three of Wands - Reversed") == false);
    QVERIFY(report.contains(TarotCardTable::reversedName(40)));
    QVERIFY(report.contains(TarotCardTable::reversedName(3)));
    // Card 18, the last laid, ends its report line with CRLF.
    QVERIFY(report.contains(TarotCardTable::name(18) + "\r\n"));
    QVERIFY(!mdi->picRight->isHidden());
    QVERIFY(!mdi->picTop->isHidden());
    QCOMPARE(mdi->txtName->text(), QString());
    QVERIFY(Forms::find<frmTarotFront>());  // the front page stays

    const tarot::TarotReadingState& st = tarot::tarotState();
    QVERIFY(!st.blnOpenedReading);
    QCOMPARE(st.strSpreadName, QString("Celtic Cross"));
    QCOMPARE(st.strDeckLetter, QString("m"));
  }

  // Save right after Open writes the same file again, byte for byte.
  void openThenSave() {
    // Saving must reproduce the opened file's records exactly, in the same order.
    const QByteArray original = celticCross();
    openFile(writeFile("again.lqs", original));
    const QString out = testsupport::tempDir() + "/saved-again.lqs";
    // Removes any file left by an earlier run, so the comparison reads only this save's output.
    QFile::remove(out);
    testsupport::fakes().saveChoices.push_back(out);
    Forms::get<frmMDI>()->cmdSave->click();
    QCOMPARE(readAll(out), original);
  }

  // Whatever options an earlier reading left, an opened reading deals
  // nothing, and a file opened twice gives the same board and report.
  void earlierOptionsPlayNoPart() {
    tarot::TarotReadingState& st = tarot::tarotState();
    // These options would shape a dealt reading; an opened file must ignore them.
    st.blnAutoCast = true;
    st.blnReverseCards = true;
    st.blnMajorArcana = true;
    st.blnManualMode = true;
    const QString path = writeFile(
        "three.lqs", line("sThree Cards") + line("dr") + line("c70") + line("c71") + line("c72"));
    openFile(path);
    const QString first = Forms::get<frmMDI>()->RTB->Text();
    // No reseed shows the cards came from the file, not from a draw.
    QCOMPARE(testsupport::fakes().randomizeCalls, 0);
    openFile(path);
    QCOMPARE(Forms::get<frmMDI>()->RTB->Text(), first);
    frmAuto* board = Forms::find<frmAuto>();
    for (int k = 0; k < 3; ++k)
      QCOMPARE(rgb(board->p[std::size_t(k)]->pixmap()), face("r", 70 + k));
    QVERIFY(board->p[3]->isHidden());
    // The reversed-card list stays without bounds, so no card was marked reversed.
    QVERIFY(!st.lngReversedCards.hasBounds());
  }

  // A refused file changes nothing: state, board and report stay.
  void refusedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The extension check is case-sensitive, so .LQS is refused.
    QTest::newRow("upper-case extension") << "READING.LQS" << celticCross();
    QTest::newRow("other extension") << "reading.txt" << celticCross();
    QTest::newRow("plain text") << "plain.lqs" << QByteArray("sCeltic Cross\r\ndr\r\n");
    // Card 80 lies outside the 78-card deck.
    QTest::newRow("card out of the deck")
        << "bad.lqs" << line("sOne Card") + line("dr") + line("c80");
    QTest::newRow("no layout") << "four.lqs"
                               << line("sOne Card") + line("dr") + line("c1") + line("c2") +
                                      line("c3") + line("c4");
    QTest::newRow("empty") << "empty.lqs" << QByteArray();
  }
  void refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Opens a good reading first, so there is a board, report and state that the refused open must
    // preserve.
    openFile(writeFile("good.lqs", line("sTwo Cards") + line("dr") + line("c8") + line("c9")));
    const QString report = Forms::get<frmMDI>()->RTB->Text();
    const tarot::TarotReadingState before = tarot::tarotState();
    openFile(writeFile(name, bytes));
    const auto& boxes = testsupport::fakes().boxes;
    // Exactly one box: a refused file gives one message, not one per bad record.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString("Please Check The File."));
    QCOMPARE(boxes[0].style, int(platform::vbCritical));
    QCOMPARE(Forms::get<frmMDI>()->RTB->Text(), report);
    const tarot::TarotReadingState& after = tarot::tarotState();
    QVERIFY(after.lngOpenedCards == before.lngOpenedCards);
    QVERIFY(after.lngChosenCards == before.lngChosenCards);
    QCOMPARE(after.strDeckLetter, before.strDeckLetter);
    QCOMPARE(after.strOpenedSpreadName, before.strOpenedSpreadName);
    QVERIFY(!after.blnOpenedReading);
    // The board still shows card 8 of deck r from the good reading.
    QCOMPARE(rgb(Forms::find<frmAuto>()->p[0]->pixmap()), face("r", 8));
  }

  void cancelChangesNothing() {
    // No path is queued, so the dialog returns none, as when the user cancels.
    Forms::get<frmTarotFront>()->cmdOpen->click();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QVERIFY(!Forms::find<frmAuto>());
    QVERIFY(!tarot::tarotState().blnOpenedReading);
  }

  // Only a regular file is opened: a named pipe (which would wait for a
  // writer), a device, a socket or a folder is refused at once with the
  // message, and the reading on screen stays as it was.
  void onlyRegularFilesOpen_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("socket") << "socket";
    QTest::newRow("folder") << "folder";
  }
  void onlyRegularFilesOpen() {
    QFETCH(QString, kind);
    openFile(writeFile("first.lqs", celticCross()));
    const QString report = Forms::get<frmMDI>()->RTB->Text();
    const QString dir = testsupport::tempDir() + "/special-" + kind;
    // Clears what an earlier run left, including a socket file, so mkfifo, link and bind can
    // create the path.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QString path = dir + "/reading.lqs";
    int sock = -1;
    // A pipe with no writer; opening it to read would block, which the timer below catches.
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "device") {
      // A device whose name ends in "lqs": a link to one, followed on open.
      QVERIFY(QFile::link("/dev/zero", path));
    }
    if (kind == "socket") {
      // The pathname must fit in sun_path with a terminating zero; addr is zero-filled, so the
      // copied name ends in one.
      sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      const QByteArray name = QFile::encodeName(path);
      QVERIFY(name.size() < int(sizeof(addr.sun_path)));
      std::copy(name.begin(), name.end(), addr.sun_path);
      // Binding creates the socket file at the path.
      QCOMPARE(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    }
    // A folder named reading.lqs passes the extension check and must be refused for its file type.
    if (kind == "folder") QVERIFY(QDir().mkpath(path));
    // Drops any box from the first open, so the count below covers only this open.
    testsupport::fakes().boxes.clear();
    QElapsedTimer clock;
    clock.start();
    openFile(path);
    // Five seconds bounds the open, so a blocking read of the pipe fails the test instead of
    // hanging it.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].text, QString("Please Check The File."));
    QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
    QCOMPARE(Forms::get<frmMDI>()->RTB->Text(), report);
    QCOMPARE(tarot::tarotState().strSpreadName, QString("Celtic Cross"));
    // Only the socket row opens a descriptor; its file stays until the next run's
    // removeRecursively.
    if (sock >= 0) ::close(sock);
  }
};

AURAVANE_TEST_MAIN(TestOpenReading)
#include "test_open_reading.moc"
