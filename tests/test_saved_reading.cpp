/*
 * Tests the saving, loading and printing of a tarot reading through the main window's Save and
 * Print buttons and through the reading-file codec. Before each test, init resets the program and
 * the shared reading state. The test then fills that state as a manual or automatic deal and
 * clicks Save or Print. Test fakes answer the dialogs, message boxes and printer, and record the
 * save requests, boxes and printed texts that the tests compare. On disk, the tests check golden
 * bytes, earlier files left untouched, ownership and permissions, and that no stray names are left
 * in the folder. The decoding tests feed bytes straight to decode or load, and the PDF tests swap
 * in a print service that writes a real PDF, which external tools then read back.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "platform/WindowServices.h"
#include "shell/ReadingDialogs.h"
#include "shell/frmMDI.h"
#include "tarot/TarotReadingFile.h"
#include "tarot/TarotReadingState.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using TarotReadingFile::Reading;

namespace {

using tarotfixtures::line;
using tarotfixtures::readAll;

// Replaces the file's content with the given bytes. A QVERIFY failure here returns only from this
// helper, so the calling test goes on and fails again at its own comparisons.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Fills the shared reading state as an automatic deal. Chosen cards are sized with redim and
// filled by index. Reversed cards are erased and then appended, so no reversed list from earlier
// state can leak into the deal.
void setAutomatic(const QString& spread, const QString& deck, std::vector<int> cards,
                  std::vector<int> reversed) {
  tarot::TarotReadingState& s = tarot::tarotState();
  s.strSpreadName = spread;
  s.strDeckLetter = deck;
  s.blnManualMode = false;
  s.lngChosenCards.redim(int(cards.size()));  // the deal's spare last element
  for (int i = 0; i < int(cards.size()); ++i) s.lngChosenCards[i] = cards[std::size_t(i)];
  s.lngReversedCards.erase();
  for (int r : reversed) s.lngReversedCards.append(r);
}

}  // namespace

// The main window's Save and Print, as a person reaches them: on the
// querent strip, shown.
void clickSave() {
  frmMDI* m = platform::Forms::get<frmMDI>();
  m->querentStrip()->show();
  // With no path queued in fakes().saveChoices, the click still makes a save request;
  // cancelWritesNothing relies on this and expects no box afterwards.
  m->cmdSave->click();
}

void clickPrint() {
  frmMDI* m = platform::Forms::get<frmMDI>();
  m->querentStrip()->show();
  m->cmdPrint->click();
}

// Qt Test runs each private slot in turn with init before it, and each _data slot supplies the
// rows for the test slot of the same name.
class TestSavedReading : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    // Assigning a default-constructed state clears the cards, reversed cards, mode, spread and
    // deck left by the previous test.
    tarot::tarotState() = tarot::TarotReadingState();
  }

  // Each row pairs a reading with the exact bytes Save must write: the s line, the d line, one c
  // line per card in dealt order, then one r line per reversed card in the order listed. Reversed
  // cards are not sorted: the manual row lists 61 before 5 and expects r61 before r5.
  void goldenFiles_data() {
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("spread");
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QList<int>>("reversed");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("automatic, three cards")
        << false << "Three Cards"
        << "r" << QList<int>{12, 0, 77} << QList<int>{}
        << (line("sThree Cards") + line("dr") + line("c12") + line("c0") + line("c77"));
    QTest::newRow("automatic with reversed cards")
        << false << "Two Cards"
        << "m" << QList<int>{7, 40} << QList<int>{40}
        << (line("sTwo Cards") + line("dm") + line("c7") + line("c40") + line("r40"));
    QTest::newRow("manual with two reversed")
        << true << "Three Cards"
        << "r" << QList<int>{5, 61, 22} << QList<int>{61, 5}
        << (line("sThree Cards") + line("dr") + line("c5") + line("c61") + line("c22") +
            line("r61") + line("r5"));
    // A reading without cards has no layout, so its file would never open
    // again: nothing is written, and the save says it failed.
    QTest::newRow("manual before the first pick: nothing written")
        << true << "Celtic Cross"
        << "r" << QList<int>{} << QList<int>{} << QByteArray();
  }
  // Manual rows are filled by appending straight to the state, and automatic rows go through
  // setAutomatic, so both ways of filling the state reach the same encoder.
  void goldenFiles() {
    QFETCH(bool, manual);
    QFETCH(QString, spread);
    QFETCH(QString, deck);
    QFETCH(QList<int>, cards);
    QFETCH(QList<int>, reversed);
    QFETCH(QByteArray, expected);
    tarot::TarotReadingState& s = tarot::tarotState();
    if (manual) {
      s.strSpreadName = spread;
      s.strDeckLetter = deck;
      s.blnManualMode = true;
      for (int c : cards) s.lngChosenCards.append(c);
      for (int r : reversed) s.lngReversedCards.append(r);
    } else {
      setAutomatic(spread, deck, {cards.begin(), cards.end()}, {reversed.begin(), reversed.end()});
    }
    const QString path = testsupport::tempDir() + "/golden.lqs";
    // Removing any earlier golden file lets the empty-expected row prove that nothing at all was
    // written.
    QFile::remove(path);
    // Queues the path that the fake save dialog hands back for this save.
    testsupport::fakes().saveChoices.push_back(path);
    clickSave();
    // Every row checks the dialog's filter, default extension and title, including the row that
    // writes nothing, so the dialog is shown before the reading is judged.
    const auto& req = testsupport::fakes().saveRequests.at(0);
    QCOMPARE(req.filter, QString("Auravane | *.lqs"));
    QCOMPARE(req.defaultExt, QString("lqs"));
    QCOMPARE(req.title, QString("Auravane"));
    // An empty expected value marks the manual reading with no card picked: no file must exist,
    // and exactly one critical box must be shown.
    if (expected.isEmpty()) {
      QVERIFY(!QFile::exists(path));
      QCOMPARE(testsupport::fakes().boxes.size(), 1);
      QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
      return;
    }
    QCOMPARE(readAll(path), expected);
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    // The byte examples of the format.
    QCOMPARE(line("dr"), QByteArray("\xB9\xC7\r\n"));
    QCOMPARE(line("c12"), QByteArray("\xB8\x86\x87\r\n"));
  }

  // No save choice is queued, so the dialog returns without a file: exactly one request is made
  // and no box appears.
  void cancelWritesNothing() {
    setAutomatic("One Card", "r", {3}, {});
    clickSave();  // no file chosen
    QCOMPARE(testsupport::fakes().saveRequests.size(), 1);
    QVERIFY(testsupport::fakes().boxes.isEmpty());
  }

  // A write that cannot be made says why, and what to do; an existing file
  // stays whole. A reading written whose place in its folder the system
  // could not confirm on the disk says that instead, and asks for the save
  // again. Another person's file is refused, saying whose it is and what
  // to do; so is one's own file of a group one is not in, saying that its
  // group would change. Every box bears the main window's title.
  void failedSaveIsReported_data() {
    // The what column picks the setup in failedSaveIsReported. In the shared template, %1 is the
    // file name without its folder, %2 is the cause, and %3 is the remedy after a carriage return.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("message");
    const QString nothing("The reading could not be saved to \"%1\": %2 Nothing was written.\r%3");
    QTest::newRow("no folder") << "no folder" << int(platform::vbCritical)
                               << nothing.arg("x.lqs",
                                              "the folder it would go into does not exist.",
                                              "Save the reading in a folder that exists.");
    QTest::newRow("a read-only reading")
        << "read-only" << int(platform::vbCritical)
        << nothing.arg("kept.lqs", "the file is read-only.",
                       "Make the file writable, or save the reading under another name.");
    QTest::newRow("a loop of links")
        << "loop" << int(platform::vbCritical)
        << nothing.arg("first.lqs",
                       "the name is a link that leads back to itself, or through too many links.",
                       "Save the reading under another name.");
    // This is the one row styled as an exclamation rather than critical, because the file was
    // written and only the folder's sync failed.
    QTest::newRow("the folder's sync fails after the rename")
        << "folder not synced" << int(platform::vbExclamation)
        << QString(
               "The reading was written to \"kept.lqs\", but the system could not confirm "
               "that it is safely on the disk.\rSave the reading again to make sure.");
    QTest::newRow("another person's reading, written by all")
        << "another's" << int(platform::vbCritical)
        << QString(
               "The reading could not be saved to \"kept.lqs\": the file belongs to another "
               "person, and saving over it would make it yours. Nothing was "
               "written.\rSave the reading under another name.");
    QTest::newRow("one's own reading of a group one is not in")
        << "another group's" << int(platform::vbCritical)
        << QString(
               "The reading could not be saved to \"kept.lqs\": the file belongs to a group you "
               "are not a member of, and saving over it would change its group to yours. "
               "Nothing was written.\rSave the reading under another name.");
  }
  void failedSaveIsReported() {
    QFETCH(QString, what);
    QFETCH(int, style);
    QFETCH(QString, message);
    setAutomatic("One Card", "r", {3}, {});
    const QTemporaryDir dir(testsupport::tempDir() + "/XXXXXX");
    const QByteArray earlier =
        line("sThree Cards") + line("dr") + line("c1") + line("c2") + line("c3");
    // The default target lies under folders that do not exist. The kept rows replace it with
    // kept.lqs, which holds an earlier three-card reading that must survive.
    QString path = dir.path() + "/no/such/folder/x.lqs";
    const bool others = what == "another's" || what == "another group's";
    // The kept rows start from an existing file, and both ownership rows count among them.
    const bool kept = what == "read-only" || what == "folder not synced" || others;
    if (kept) {
      path = dir.path() + "/kept.lqs";
      writeFile(path, earlier);
    }
    // Someone without an account here owns it, and another saves over it;
    // or the saver owns it, and the other's group.
    constexpr uid_t kOwner = 47120, kSaver = 47121;
    // chown below always sets the group to kOwner. In the group row the saver owns the file but is
    // not acting with that group. In the other person's row, kOwner holds both owner and group.
    const uid_t owner = what == "another group's" ? kSaver : kOwner;
    if (others) {
      // Giving a file to another user and switching effective ids both need root, so these two
      // rows are skipped otherwise.
      if (::geteuid() != 0) QSKIP("only root can give a file away and act as another person");
      const QByteArray name = QFile::encodeName(path);
      // Mode 0666 lets the saver write the file itself, so the refusal must come from the
      // ownership check and not from its permissions.
      QVERIFY(::chown(name.constData(), owner, kOwner) == 0 &&
              ::chmod(name.constData(), 0666) == 0);
      // Mode 0711 lets the saver pass through the shared temp folder, and 0777 lets it create
      // files in the test folder, so a folder permission error cannot be what stops these saves.
      QVERIFY(::chmod(QFile::encodeName(testsupport::tempDir()).constData(), 0711) == 0 &&
              ::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    }
    if (what == "read-only") {
      QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (what == "loop") {
      path = dir.path() + "/first.lqs";
      // The two relative links point at each other, so resolving first.lqs loops, and the save
      // must leave both names as links.
      QVERIFY(QFile::link("second.lqs", path));
      QVERIFY(QFile::link("first.lqs", dir.path() + "/second.lqs"));
    }
    testsupport::fakes().saveChoices.push_back(path);
    {
      // The failing sync lives only inside this block, so only this save sees folder syncs fail.
      std::optional<testsupport::FailingSync> failing;
      if (what == "folder not synced") failing.emplace(testsupport::FailingSync::Folders);
      // The group is changed before the user, because once the effective user is no longer root
      // the process may not set its group. acting is false for the other rows and whenever either
      // call fails.
      const bool acting = others && ::setegid(kSaver) == 0 && ::seteuid(kSaver) == 0;
      clickSave();
      // Root is restored user first, so that the process again has the right to set its group
      // back.
      if (acting) QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
    }
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].style, style);
    QCOMPARE(testsupport::fakes().boxes[0].text, message);
    // The box carries the main window's full title, including its version;
    // everyCauseHasItsOwnMessage instead passes its own title directly.
    QCOMPARE(testsupport::fakes().boxes[0].title, QString("Auravane v1.15"));
    // After a refused save, the owner, the group and every byte stay as they were.
    if (others) {
      QCOMPARE(QFileInfo(path).ownerId(), owner);
      QCOMPARE(QFileInfo(path).groupId(), kOwner);
      QCOMPARE(readAll(path), earlier);
    }
    if (what == "read-only") {
      // The mask 0x7077 keeps Qt's Owner, Group and Other flags and drops the User flags, which
      // describe whoever runs the test and so would vary.
      QCOMPARE(QFile::permissions(path) & 0x7077,
               QFile::Permissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      QCOMPARE(readAll(path), earlier);
    }
    // The new reading is the file, as the message says.
    if (what == "folder not synced")
      QCOMPARE(readAll(path), line("sOne Card") + line("dr") + line("c3"));
    if (what == "loop") {
      QVERIFY(QFileInfo(path).isSymLink());
      QVERIFY(QFileInfo(dir.path() + "/second.lqs").isSymLink());
    }
    // Nothing is left beside it.
    const QStringList names = kept             ? QStringList{"kept.lqs"}
                              : what == "loop" ? QStringList{"first.lqs", "second.lqs"}
                                               : QStringList();
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             names);
  }

  // Every outcome of a save that wrote nothing names its cause in the
  // person's words and what to do about it, keeping "Nothing was written."
  // and the file's name; the box bears the title of the window whose Save it
  // answers.
  void everyCauseHasItsOwnMessage_data() {
    // One row per cause, giving the sentence and remedy its box must show. The row lambda keeps
    // each entry to a single call, with the enum cast to int for the column.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("remedy");
    using platform::SaveOutcome;
    // Shared remedy for the causes that only another name can get round.
    const QString otherName("Save the reading under another name.");
    const auto row = [](const char* name, SaveOutcome outcome, const QString& why,
                        const QString& remedy) {
      QTest::newRow(name) << int(outcome) << why << remedy;
    };
    row("another person's", SaveOutcome::BelongsToAnother,
        "the file belongs to another person, and saving over it would make it yours.", otherName);
    row("another group's", SaveOutcome::BelongsToAnotherGroup,
        "the file belongs to a group you are not a member of, and saving over it would change "
        "its group to yours.",
        otherName);
    row("owner and group", SaveOutcome::OwnerNotKept,
        "this disk would not give the new file the owner and group of the old one.", otherName);
    row("mode bits", SaveOutcome::ModeNotKept,
        "this disk would not give the new file the permissions of the old one.", otherName);
    row("extended attributes", SaveOutcome::AttributesNotKept,
        "this disk would not give the new file the extended attributes of the old one.", otherName);
    row("set-group-ID", SaveOutcome::SetGroupNotKept,
        "the file is marked set-group-ID for a group you are not a member of, and only a member "
        "of that group may mark the new file so.",
        otherName);
    row("read-only file", SaveOutcome::ReadOnlyFile, "the file is read-only.",
        "Make the file writable, or save the reading under another name.");
    row("file not one's to change", SaveOutcome::FileNotPermitted,
        "you do not have permission to change the file.", otherName);
    row("folder not one's to write", SaveOutcome::FolderNotPermitted,
        "you do not have permission to write in its folder.",
        "Save the reading in another folder.");
    row("no folder", SaveOutcome::FolderMissing, "the folder it would go into does not exist.",
        "Save the reading in a folder that exists.");
    row("a folder or device", SaveOutcome::NotAFile,
        "that name belongs to a folder or a device, not a file.", otherName);
    row("no room", SaveOutcome::NoRoom, "there is no room left on the disk.",
        "Make room on the disk, or save the reading on another disk.");
    row("read-only disk", SaveOutcome::ReadOnlyDisk, "this disk can only be read.",
        "Save the reading on another disk.");
    row("size limit", SaveOutcome::TooLarge,
        "the file would be larger than the system's size limit allows.",
        "Raise the limit on the size of files, or save the reading on another disk.");
    row("loop of links", SaveOutcome::LinkLoop,
        "the name is a link that leads back to itself, or through too many links.", otherName);
    row("name too long", SaveOutcome::NameTooLong, "the name is longer than the disk allows.",
        "Save the reading under a shorter name.");
    row("name not held", SaveOutcome::NameNotHeld,
        "the name holds characters that this disk cannot keep in a file's name.", otherName);
    row("disk failed", SaveOutcome::DiskFailed, "the disk failed as it was written to.",
        "Check the disk, or save the reading on another disk.");
    row("disk gone", SaveOutcome::DiskGone, "the disk is no longer there.",
        "Connect the disk again, or save the reading on another disk.");
    row("reading not whole", SaveOutcome::NotWhole,
        "the reading is not complete, and its file would not open again.",
        "Complete the reading, then save it.");
  }
  void everyCauseHasItsOwnMessage() {
    QFETCH(int, outcome);
    QFETCH(QString, why);
    QFETCH(QString, remedy);
    // Called directly with a full path and a title: the text must name only kept.lqs, and the box
    // must carry exactly the title passed in.
    shell::reportSaveFailure("/stick/kept.lqs", platform::SaveOutcome(outcome), "Sylvaric");
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
    QCOMPARE(testsupport::fakes().boxes[0].title, QString("Sylvaric"));
    // The cause follows a colon, the fixed sentence follows the cause, and the remedy follows a
    // carriage return.
    QCOMPARE(testsupport::fakes().boxes[0].text,
             "The reading could not be saved to \"kept.lqs\": " + why + " Nothing was written.\r" +
                 remedy);
  }

  // No two outcomes share a message: an outcome added without its own
  // would fall to the one of a cause the system did not name.
  void noTwoCausesShareAMessage() {
    QStringList texts;
    // Reports every outcome from NothingWritten through NotWhole, without a title argument. The
    // loop makes NotWhole − NothingWritten + 1 reports, so the size check passes only while
    // NothingWritten is 1.
    for (int outcome = int(platform::SaveOutcome::NothingWritten);
         outcome <= int(platform::SaveOutcome::NotWhole); ++outcome)
      shell::reportSaveFailure("kept.lqs", platform::SaveOutcome(outcome));
    for (const testsupport::ShownBox& box : testsupport::fakes().boxes) texts << box.text;
    QCOMPARE(texts.size(), int(platform::SaveOutcome::NotWhole));
    // If removing duplicates changes the count, two outcomes share a text.
    texts.removeDuplicates();
    QCOMPARE(texts.size(), int(platform::SaveOutcome::NotWhole));
    // NothingWritten has the generic text, with no colon and no cause: the message an outcome
    // without one of its own would show.
    QCOMPARE(texts[0], QString("The reading could not be saved to \"kept.lqs\". Nothing was "
                               "written.\rTry again, or save the reading under another name or on "
                               "another disk."));
  }

  // Saving over an earlier reading on a disk that fills up part-way: the
  // critical message shows, and the earlier file keeps every byte.
  void failedSaveKeepsTheEarlierReading() {
    const QString path = testsupport::tempDir() + "/earlier.lqs";
    // The earlier file holds one card, and the new reading holds three cards with one reversed, so
    // its file is the longer one.
    const QByteArray earlier = line("sOne Card") + line("dr") + line("c3");
    writeFile(path, earlier);
    setAutomatic("Three Cards", "m", {12, 0, 77}, {77});
    testsupport::fakes().saveChoices.push_back(path);
    {
      // The limit of 10 lasts only for this block, so the same save below runs without it.
      testsupport::FileSizeLimit full(10);
      clickSave();
    }
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
    // The failure box names the target file.
    QVERIFY(testsupport::fakes().boxes[0].text.contains("earlier.lqs"));
    QCOMPARE(readAll(path), earlier);
    // With room on the disk the same save goes through.
    testsupport::fakes().saveChoices.push_back(path);
    clickSave();
    // The count stays at one: a save that succeeds adds no box.
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(readAll(path), line("sThree Cards") + line("dm") + line("c12") + line("c0") +
                                line("c77") + line("r77"));
  }

  void openThenSaveReproducesTheFile() {
    // Ten cards with the spread named Celtic Cross, the deck m, and cards 1 and 77 reversed.
    const QByteArray original = line("sCeltic Cross") + line("dm") + line("c0") + line("c1") +
                                line("c2") + line("c3") + line("c4") + line("c5") + line("c6") +
                                line("c7") + line("c8") + line("c77") + line("r1") + line("r77");
    const auto r = TarotReadingFile::decode(original);
    QVERIFY(r);
    // Equal bytes show that decode keeps the order of cards and of reversed cards, and that encode
    // adds nothing and drops nothing.
    QCOMPARE(TarotReadingFile::encode(*r), original);
  }

  // The rows pin what load accepts: the encoded form rather than plain text, both an s and a d
  // line, deck r or m but not x, and cards and reversed cards from 0 to 77.
  void damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const QByteArray good =
        line("sThree Cards") + line("dr") + line("c1") + line("c2") + line("c3");
    QTest::newRow("good") << good << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("plain text") << QByteArray("sThree Cards\r\ndr\r\nc1\r\nc2\r\nc3\r\n") << false;
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xFF\x13\x37\x80\x81\x8D\n\r\x00\x01", 11) << false;
    QTest::newRow("no s line") << line("dr") + line("c1") + line("c2") + line("c3") << false;
    QTest::newRow("no d line") << line("sThree Cards") + line("c1") + line("c2") + line("c3")
                               << false;
    QTest::newRow("deck x") << line("sThree Cards") + line("dx") + line("c1") + line("c2") +
                                   line("c3")
                            << false;
    QTest::newRow("card 78") << line("sThree Cards") + line("dr") + line("c1") + line("c2") +
                                    line("c78")
                             << false;
    QTest::newRow("card -1") << line("sThree Cards") + line("dr") + line("c1") + line("c2") +
                                    line("c-1")
                             << false;
    QTest::newRow("card blank") << line("sThree Cards") + line("dr") + line("c1") + line("c2") +
                                       line("c")
                                << false;
    QTest::newRow("reversed 99") << good + line("r99") << false;
    // Four cards under Three Cards are refused, since that name's layout takes three.
    QTest::newRow("four cards: no layout")
        << line("sThree Cards") + line("dr") + line("c1") + line("c2") + line("c3") + line("c4")
        << false;
    // Ten cards decode under Celtic Cross in openThenSaveReproducesTheFile, yet under an unknown
    // name they are refused, while three under an unknown name pass. The count stands in for the
    // name only for some counts.
    QTest::newRow("ten cards, unknown name")
        << line("sMy Cross") + line("dr") + line("c1") + line("c2") + line("c3") + line("c4") +
               line("c5") + line("c6") + line("c7") + line("c8") + line("c9") + line("c10")
        << false;
    QTest::newRow("unknown name, count decides")
        << line("sMy Three") + line("dm") + line("c5") + line("c6") + line("c7") << true;
    QByteArray lf = good;
    // LF and lone CR line ends are accepted as well as CRLF.
    lf.replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << true;
    QByteArray cr = good;
    cr.replace("\r\n", "\r");
    QTest::newRow("CR line ends") << cr << true;
    // Tags may come in any order. Unknown tags and a line holding a lone CR are passed over,
    // repeated c lines each count, and the last s and d lines win.
    QTest::newRow("any order, unknown tags, duplicates, last s and d")
        << line("c1") + line("xjunk") + line("dm") + line("sOne Card") + line("c1") + line("\r") +
               line("sThree Cards") + line("c1") + line("dr")
        << true;
    // A good reading followed by 70 KiB of newline bytes is refused, though every extra byte is a
    // blank line that would otherwise be passed over: the size alone refuses it.
    QTest::newRow("large file") << good + QByteArray(70 * 1024, '\n') << false;
  }
  void damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const QString path = testsupport::tempDir() + "/damaged.lqs";
    writeFile(path, bytes);
    QCOMPARE(TarotReadingFile::load(path).has_value(), accepted);
    // A file that does not exist also gives no reading rather than an error.
    QVERIFY(!TarotReadingFile::load(testsupport::tempDir() + "/missing.lqs"));
  }

  void lastLinesWin() {
    const auto r =
        TarotReadingFile::decode(line("c1") + line("dm") + line("sOne Card") + line("c4") +
                                 line("sThree Cards") + line("c1") + line("dr"));
    QVERIFY(r);
    QCOMPARE(r->spreadName, QString("Three Cards"));
    QCOMPARE(r->deckLetter, QString("r"));
    // Cards keep file order, the duplicate 1 included, while the s and d lines taken are the last
    // ones.
    QCOMPARE(r->cards, (std::vector<int>{1, 4, 1}));
  }

  // Each print is the header, the report as it is now, and the footer.
  void printComposesAfresh() {
    frmMDI* m = platform::Forms::get<frmMDI>();
    const QString by = QString("Report Generated By ") + AURAVANE_SITE_URL;
    // The report box holds CRLF line ends, but each print has plain LF lines, framed as header,
    // blank line, report, blank line, footer.
    m->RTB->setText("First report\r\nline two");
    clickPrint();
    m->RTB->setText("Second");
    clickPrint();
    const QStringList printed = testsupport::fakes().printed;
    QCOMPARE(printed.size(), 2);
    QCOMPARE(printed[0], by + "\n\nFirst report\nline two\n\n" + by);
    QCOMPARE(printed[1], by + "\n\nSecond\n\n" + by);
    m->RTB->setText("");
    // An empty report still prints the header and footer with the blank lines between them.
    clickPrint();
    QCOMPARE(testsupport::fakes().printed[2], by + "\n\n\n\n" + by);
    QVERIFY(testsupport::fakes().boxes.isEmpty());
  }

  void noPrinterSaysSo() {
    // With no printer present, the print shows exactly one box saying nothing was printed.
    testsupport::fakes().printerPresent = false;
    clickPrint();
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QVERIFY(testsupport::fakes().boxes[0].text.contains("Nothing was printed"));
  }

  // A real print through the program's printing to a PDF file, read back
  // line by line: the header, the report's lines, the footer, and nothing
  // the toolkit would add (no page number).
  void realPrintToPdf() {
    // The PDF is read back through pdftotext, so the test is skipped without it.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    const QString pdf = testsupport::tempDir() + "/report.pdf";
    QFile::remove(pdf);
    // Replaces the print service so the job is written to a PDF at a known path, with std::nullopt
    // for the page layout.
    platform::services().print = [pdf](const platform::PrintJob& job,
                                       const platform::PrinterChoice&) {
      return platform::HandOver{platform::printToPdf(job, pdf, std::nullopt), QString()};
    };
    frmMDI* m = platform::Forms::get<frmMDI>();
    m->RTB->setText("The Tower\r\nThe Tower stands for sudden change.\r\n\r\nThe Star");
    clickPrint();
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(20000));
    // Each line is trimmed, and trailing blank or form-feed lines are dropped, because -layout
    // pads lines with spaces and pdftotext marks page ends with a form feed.
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& l : lines) l = l.trimmed();
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == "\f")) lines.removeLast();
    const QString by = QString("Report Generated By ") + AURAVANE_SITE_URL;
    // The blank report line, and the blank lines around the header and footer, must each come back
    // as an empty line.
    QCOMPARE(lines, (QStringList{by, "", "The Tower", "The Tower stands for sudden change.", "",
                                 "The Star", "", by}));
  }

  // A name of 200 letters without a space, and a run of 2,500 (which the
  // screen's box keeps on one line), break at the paper's edge: every letter
  // is on the page, over several lines. The PDF made for the print service
  // bears the job's name, shortened, as its title.
  void longNameWrapsOnPaper() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
      QSKIP("pdftotext or pdfinfo is not installed");
    const QString pdf = testsupport::tempDir() + "/long-name.pdf";
    QFile::remove(pdf);
    platform::services().print = [pdf](const platform::PrintJob& job,
                                       const platform::PrinterChoice&) {
      // A4 portrait with zero margins, so only the paper's width decides where lines wrap.
      return platform::HandOver{
          platform::printToPdf(
              job, pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())),
          QString()};
    };
    QString name, run;
    // 200 lowercase letters cycling through a to z, and 2,500 capitals, neither with a space to
    // break at.
    for (int i = 0; i < 200; ++i) name += QChar('a' + i % 26);
    for (int i = 0; i < 2500; ++i) run += QChar('A' + i % 26);
    frmMDI* m = platform::Forms::get<frmMDI>();
    m->querentStrip();
    m->txtName->setText(name);
    m->RTB->setText("Name: " + name + "\r\n" + run + "\r\nThe Star");
    clickPrint();
    QVERIFY(testsupport::fakes().boxes.isEmpty());

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(20000));
    // SkipEmptyParts drops blank lines, so the body runs line after line from Name: to The Star.
    const QStringList lines =
        QString::fromUtf8(text.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const int first = int(lines.indexOf(QRegularExpression("^Name:.*")));
    QVERIFY2(first >= 0, qPrintable(lines.join('|')));
    QString onPaper;
    int lineCount = 0;
    // Joins the lines from Name: up to The Star, trimmed and without form feeds, counting them.
    // The expected text is "Name:" with no space, which shows the first break fell at that space,
    // since the 200 letters do not fit after it.
    for (int i = first; i < lines.size() && !lines[i].startsWith("The Star"); ++i, ++lineCount)
      onPaper += lines[i].trimmed().remove(QLatin1Char('\f'));
    QCOMPARE(onPaper, "Name:" + name + run);
    // At least 28 lines: more than 2 for the name plus 2500 / 100 = 25 for the run, as if no
    // printed line held over 100 capitals.
    QVERIFY2(lineCount > 2 + 2500 / 100, qPrintable(lines.join('|')));

    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished(20000));
    const QString shown = QString::fromUtf8(info.readAllStandardOutput());
    // The title keeps the prefix whole, then the first 77 letters of the name and three dots.
    const QString title = "Tarot reading for " + name.left(77) + "...";
    QVERIFY2(
        shown.contains(QRegularExpression("^Title: +" + QRegularExpression::escape(title) + "$",
                                          QRegularExpression::MultilineOption)),
        qPrintable(shown));
  }

  // A card value is a whole number from 0 to 77, with or without leading
  // zeros, for cards and reversed cards alike.
  void cardValues_data() {
    // Only plain decimal digits are accepted, with leading zeros allowed. A sign, a space on
    // either side, a hex prefix, or any value past 77 is refused, even 0100, which is 100 once its
    // zero is dropped.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("card");  // -1: the file is refused
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("07") << "07" << 7;
    QTest::newRow("077") << "077" << 77;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("000000077") << "000000077" << 77;
    QTest::newRow("078") << "078" << -1;
    QTest::newRow("100") << "100" << -1;
    QTest::newRow("0100") << "0100" << -1;
    QTest::newRow("+7") << "+7" << -1;
    QTest::newRow(" 7") << " 7" << -1;
    QTest::newRow("7 ") << "7 " << -1;
    QTest::newRow("0x1") << "0x1" << -1;
  }
  void cardValues() {
    QFETCH(QString, value);
    QFETCH(int, card);
    const QByteArray head = line("sOne Card") + line("dr");
    const auto asCard = TarotReadingFile::decode(head + line("c" + value));
    // The same value is tried as the only card and as a reversed card after card 1, so both tags
    // follow the same number rule.
    const auto asReversed = TarotReadingFile::decode(head + line("c1") + line("r" + value));
    QCOMPARE(asCard.has_value(), card >= 0);
    QCOMPARE(asReversed.has_value(), card >= 0);
    if (card < 0) return;
    QCOMPARE(asCard->cards, std::vector<int>{card});
    QCOMPARE(asReversed->reversed, std::vector<int>{card});
  }
};

// The test entry macro runs this class, and the moc include after it supplies the Q_OBJECT code
// for a class declared in a .cpp file.
AURAVANE_TEST_MAIN(TestSavedReading)
#include "test_saved_reading.moc"
