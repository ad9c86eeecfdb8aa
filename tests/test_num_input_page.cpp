#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

#include "numerology/NumerologyReadingFile.h"
#include "numfixtures.h"

using namespace numfixtures;
using platform::Forms;

class TestNumInputPage : public QObject {
  Q_OBJECT
 private slots:
  void init() { reset(); }

  // The mode button opens the page as a person first sees it.
  void opensFromTheModeButton() {
    frmKestruneSoftwareMain* page = openInputPage();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral("Kestrune Software"));
    QCOMPARE(page->cboMonth->currentText(), QStringLiteral("August"));
    QCOMPARE(page->cboDate->currentText(), QStringLiteral("6"));
    QCOMPARE(page->cboYear->currentText(), QStringLiteral("1979"));
    QCOMPARE(page->cboMonth->count(), 12);
    QCOMPARE(page->cboDate->count(), 31);
    QCOMPARE(page->cboYear->count(), 151);
    QCOMPARE(page->cboYear->itemText(150), QStringLiteral("2050"));
    QVERIFY(!page->cboMonth->isEditable());
    QVERIFY(!Forms::find<frmMDI>()->picMain->isVisible());
    // The comprehensive report window is loaded with the page, and hidden.
    QVERIFY(Forms::isLoaded<frmKestruneSoftwareSave>());
    QVERIFY(!Forms::find<frmKestruneSoftwareSave>()->isVisible());
    QVERIFY(!page->linkMenus.makeMoney->isEnabled());
    // The page is a child window placed at the top of the frame.
    QCOMPARE(page->frame()->y(), 0);
  }

  // The date lists are named by what they show, as the choice changes by
  // keys or by an opened reading; what each is for is its description.
  void listsAreNamedByWhatTheyShow() {
    frmKestruneSoftwareMain* page = openInputPage();
    const QList<QPair<QComboBox*, QString>> lists = {{page->cboMonth, "Birth month"},
                                                     {page->cboDate, "Birth date"},
                                                     {page->cboYear, "Birth year"}};
    for (const auto& [list, purpose] : lists) {
      QCOMPARE(list->accessibleDescription(), purpose);
      QCOMPARE(list->accessibleName(), list->currentText());
      list->setFocus(Qt::TabFocusReason);
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(list->accessibleName(), list->currentText());
    }
    const QString path = testsupport::tempDir() + "/named.num";
    writeFile(path, encodedLine("ANN") + encodedLine("") + encodedLine("LEE") +
                        encodedLine("March") + encodedLine("29") + encodedLine("1999"));
    testsupport::fakes().openChoices.push_back(path);
    page->cmdOpen->click();
    QCOMPARE(page->cboMonth->accessibleName(), QStringLiteral("March"));
    QCOMPARE(page->cboDate->accessibleName(), QStringLiteral("29"));
    QCOMPARE(page->cboYear->accessibleName(), QStringLiteral("1999"));
  }

  // Each check in its order, with its message and the focus it leaves;
  // a name of blanks only counts as missing. A name a saved reading would
  // keep nothing of (written in another script, an emoji, invisible
  // characters) has a message of its own: its reading could be saved but
  // never opened again. A name with letters the file keeps goes on.
  void validation_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("both empty") << ""
                                << ""
                                << "Please Enter Your First Name"
                                << "txtFirstName";
    QTest::newRow("first blanks only") << "   "
                                       << "LEE"
                                       << "Please Enter Your First Name"
                                       << "txtFirstName";
    QTest::newRow("last empty") << "ANN"
                                << ""
                                << "Please Enter Your Last Name"
                                << "txtLastName";
    QTest::newRow("last blanks only") << "ANN"
                                      << "  "
                                      << "Please Enter Your Last Name"
                                      << "txtLastName";
    QTest::newRow("complete") << " ANN "
                              << "LEE"
                              << ""
                              << "";
    const QString first =
        "Please Enter Your First Name In Letters A Saved Reading Can Keep, Such As A To Z";
    const QString last =
        "Please Enter Your Last Name In Letters A Saved Reading Can Keep, Such As A To Z";
    QTest::newRow("Cyrillic first name")
        << QString::fromUtf8("ИВАН") << QString::fromUtf8("ПЕТРОВ") << first << "txtFirstName";
    QTest::newRow("Chinese first name")
        << QString::fromUtf8("王芳") << "LEE" << first << "txtFirstName";
    QTest::newRow("Greek first name, blanks around")
        << QString::fromUtf8(" ΕΛΕΝΗ ") << "LEE" << first << "txtFirstName";
    QTest::newRow("emoji last name")
        << "ANN" << QString::fromUtf8("\U0001F600") << last << "txtLastName";
    QTest::newRow("zero-width space")
        << "ANN" << QString::fromUtf8("\u200B") << last << "txtLastName";
    QTest::newRow("right-to-left mark and blanks")
        << "ANN" << QString::fromUtf8(" \u200F ") << last << "txtLastName";
    QTest::newRow("wide blank") << QString::fromUtf8("\u3000") << "LEE" << first << "txtFirstName";
    QTest::newRow("byte-order mark") << "ANN" << QString(QChar(0xFEFF)) << last << "txtLastName";
    QTest::newRow("another script, a blank between")
        << QString::fromUtf8("Иван Петров") << "LEE" << first << "txtFirstName";
    QTest::newRow("some letters kept")
        << QString::fromUtf8("Иван Smith") << QString::fromUtf8("ÉLAN") << ""
        << "";
  }
  void validation() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    frmKestruneSoftwareMain* page = openInputPage();
    page->activateWindow();
    fill(page, first, "", last);
    page->cmdNext->click();
    auto& boxes = testsupport::fakes().boxes;
    if (message.isEmpty()) {
      QVERIFY(boxes.isEmpty());
      QVERIFY(Forms::isLoaded<frmKestrune>());
      QCOMPARE(numerology::numerologyState().reading.ReadingFirstName(), first.trimmed());
      return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].style, int(platform::vbInformation));
    QCOMPARE(page->focusWidget()->objectName(), focus);
    QVERIFY(!Forms::isLoaded<frmKestrune>());
    QVERIFY(page->isVisible());
  }

  // A name given through a screen reader's editing may hold nothing but
  // control characters, which no key types; it is no name, as blanks are
  // none (a saved reading would open again without it).
  void controlCharactersAreNoName_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("first name") << "txtFirstName"
                                << "\t\x01"
                                << "Please Enter Your First Name";
    QTest::newRow("last name, with blanks") << "txtLastName"
                                            << " \x1b \x7f"
                                            << "Please Enter Your Last Name";
  }
  void controlCharactersAreNoName() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    frmKestruneSoftwareMain* page = openInputPage();
    page->activateWindow();
    fill(page, "ANN", "", "LEE");
    auto* edit = page->findChild<QLineEdit*>(box);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(a && a->editableTextInterface());
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
    QCOMPARE(edit->text(), text);
    page->cmdNext->click();
    auto& boxes = testsupport::fakes().boxes;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(page->focusWidget(), edit);
    QVERIFY(!Forms::isLoaded<frmKestrune>());
  }

  // A name with some letters the file keeps goes on as any name does: Save
  // names what it leaves out and, answered Yes, writes the rest, which opens
  // again.
  void nameWithSomeKeptLettersSavesAndOpens() {
    frmKestrune* c = openChooser(QString::fromUtf8("Иван Smith"), "", "LEE");
    QVERIFY(c);
    const QString path = testsupport::tempDir() + "/mixed.num";
    testsupport::fakes().answers.push_back(platform::vbYes);
    testsupport::fakes().saveChoices.push_back(path);
    QVERIFY(whileModal<frmKestruneSoftwareSave>(
        [c] { c->cmdComprehensiveReading->click(); },
        [](frmKestruneSoftwareSave* w) { w->cmdSave->click(); }));
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QVERIFY(testsupport::fakes().boxes[0].text.contains(QString::fromUtf8("И в а н")));

    reset();
    frmKestruneSoftwareMain* page = openInputPage();
    testsupport::fakes().openChoices.push_back(path);
    page->cmdOpen->click();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QVERIFY(Forms::isLoaded<frmKestrune>());
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("Smith"));
    QCOMPARE(numerology::numerologyState().reading.ReadingFirstName(), QStringLiteral("Smith"));
  }

  // The page unloaded while it asks (its own Exit, pressed through the
  // accessibility interface, which reaches a control behind a modal box):
  // once the box or dialog is answered nothing touches the page, which
  // outlives the handler, and nothing of the mode comes back. The stand-in
  // boxes run real modal windows, in whose event loops the page would
  // otherwise be destroyed.
  void pageUnloadedWhileItAsks_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("Next's message") << false;
    QTest::newRow("the open dialog") << true;
  }
  void pageUnloadedWhileItAsks() {
    QFETCH(bool, open);
    QVERIFY(testsupport::startAtActiveMainWindow());
    frmKestruneSoftwareMain* page = openInputPage();
    testsupport::dialogsAsModalWindows();
    const QString path = testsupport::tempDir() + "/asked.num";
    writeFile(path, encodedLine("ANN") + encodedLine("") + encodedLine("LEE") + encodedLine("May") +
                        encodedLine("1") + encodedLine("2000"));
    if (open) testsupport::fakes().openChoices.push_back(path);
    page->cboYear->setFocus();
    const QPointer<frmKestruneSoftwareMain> kept(page);
    QWidget* focus = nullptr;
    testsupport::fakes().meanwhile = [&] {
      QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(page->cmdExit);
      exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTRY_VERIFY(!Forms::isLoaded<frmKestruneSoftwareMain>());
      if (kept) focus = kept->focusWidget();
    };
    (open ? page->cmdOpen : page->cmdNext)->click();
    QVERIFY(kept);
    QCOMPARE(testsupport::fakes().boxes.size(), open ? 0 : 1);
    QVERIFY(!Forms::isLoaded<frmKestruneSoftwareMain>());
    QVERIFY(!Forms::isLoaded<frmKestrune>());
    QCOMPARE(kept->focusWidget(), focus);
    QCOMPARE(kept->txtFirstName->text(), QString());
    QTRY_VERIFY(!kept);
  }

  // The page unloaded while its load asks about updates (as the main
  // window's Exit, pressed meanwhile, would): the load goes no further.
  void pageUnloadedWhileTheReminderAsks() {
    frmMDI* mdi = Forms::get<frmMDI>();
    mdi->show();
    testsupport::setReminderDate(testsupport::fakes().today.addDays(-30));
    QPointer<frmKestruneSoftwareMain> loading;
    testsupport::fakes().meanwhile = [&] {
      loading = Forms::find<frmKestruneSoftwareMain>();
      Forms::unload(loading);
    };
    mdi->cmdSelectOption[0]->click();
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QVERIFY(loading);
    QVERIFY(!Forms::isLoaded<frmKestruneSoftwareMain>());
    QCOMPARE(loading->cboMonth->count(), 0);
    QVERIFY(loading->frame()->isHidden());
  }

  // Typed lower-case letters become capitals, and so do pasted ones: a
  // paste goes in as typed.
  void typedAndPastedCase() {
    frmKestruneSoftwareMain* page = openInputPage();
    QTest::keyClicks(page->txtFirstName, "anne-marie 2");
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("ANNE-MARIE 2"));
    QTest::keyClicks(page->txtMiddleName, "zo");
    QTest::sendKeyEvent(QTest::Click, page->txtMiddleName, Qt::Key_unknown, QString::fromUtf8("é"),
                        Qt::NoModifier);
    QCOMPARE(page->txtMiddleName->text(), QString::fromUtf8("ZOé"));
    QGuiApplication::clipboard()->setText(QStringLiteral("smith"));
    page->txtLastName->setFocus();
    QTest::keyClick(page->txtLastName, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(page->txtLastName->text(), QStringLiteral("SMITH"));
  }

  // "&Next" keeps the trimmed reading, starts the chooser's numbers afresh,
  // hides the page and opens the chooser.
  void nextKeepsTheReadingAndResetsTheChooser() {
    frmKestrune* first = openChooser("ANN", "", "LEE");
    QVERIFY(first);
    numerology::numerologyState().recordLifePath(7, 25);
    numerology::numerologyState().recordDestiny(44, 8);
    first->cmdBack->click();
    frmKestruneSoftwareMain* page = Forms::find<frmKestruneSoftwareMain>();
    fill(page, "  JOHN ", " Q ", " SMITH  ", "December", "31", "2050");
    page->mnuNext->trigger();
    const numerology::NumerologyReading& r = numerology::numerologyState().reading;
    QCOMPARE(r.ReadingFirstName(), QStringLiteral("JOHN"));
    QCOMPARE(r.ReadingMiddleName(), QStringLiteral("Q"));
    QCOMPARE(r.ReadingLastName(), QStringLiteral("SMITH"));
    QCOMPARE(r.ReadingBirthMonth(), QStringLiteral("December"));
    QCOMPARE(r.ReadingBirthDate(), QStringLiteral("31"));
    QCOMPARE(r.ReadingBirthYear(), QStringLiteral("2050"));
    QCOMPARE(numerology::numerologyState().chooser.LifePathNum, 0);
    QCOMPARE(numerology::numerologyState().chooser.DestinyTotal, 0);
    QVERIFY(!page->isVisible());
    QVERIFY(Forms::isLoaded<frmKestruneSoftwareMain>());
    QVERIFY(Forms::find<frmKestrune>()->isVisible());
    QVERIFY(!Forms::find<frmMDI>()->picMain->isVisible());
    // The page's boxes still hold what was typed (the numbers read them).
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("  JOHN "));
  }

  // Exit, from the button or the menu, and the close box close the page
  // and bring the welcome panel back.
  void exitClosesThePage_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("menu") << "menu";
    QTest::newRow("close box") << "close";
  }
  void exitClosesThePage() {
    QFETCH(QString, how);
    frmKestruneSoftwareMain* page = openInputPage();
    if (how == "button") page->cmdExit->click();
    if (how == "menu") page->mnuExit->trigger();
    if (how == "close") page->frame()->close();
    QVERIFY(!Forms::isLoaded<frmKestruneSoftwareMain>());
    QVERIFY(Forms::find<frmMDI>()->picMain->isVisible());
  }

  // A saved reading opens again: the page is filled and the chooser opens.
  void openFillsThePageAndGoesOn() {
    const QString path = testsupport::tempDir() + "/anne.num";
    writeFile(path, encodedLine("mary-ann") + encodedLine("") + encodedLine("O'NEIL") +
                        encodedLine("February") + encodedLine("29") + encodedLine("1900"));
    frmKestruneSoftwareMain* page = openInputPage();
    testsupport::fakes().openChoices.push_back(path);
    page->cmdOpen->click();
    const auto& req = testsupport::fakes().openRequests.at(0);
    QCOMPARE(req.filter, QStringLiteral("Kestrune (*.num)|*.num"));
    QCOMPARE(req.title, QStringLiteral("Select the source file"));
    QCOMPARE(req.defaultExt, QStringLiteral("num"));
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("mary-ann"));
    QCOMPARE(page->txtMiddleName->text(), QString());
    QCOMPARE(page->txtLastName->text(), QStringLiteral("O'NEIL"));
    QCOMPARE(page->cboMonth->currentText(), QStringLiteral("February"));
    QCOMPARE(page->cboDate->currentText(), QStringLiteral("29"));
    QCOMPARE(page->cboYear->currentText(), QStringLiteral("1900"));
    QVERIFY(Forms::isLoaded<frmKestrune>());
    QCOMPARE(numerology::numerologyState().reading.ReadingLastName(), QStringLiteral("O'NEIL"));
  }

  // A file whose names are missing opens into the page and stops at the
  // first name's message, as "&Next" would.
  void openWithoutANameStopsAtNext() {
    const QString path = testsupport::tempDir() + "/noname.num";
    writeFile(path, encodedLine("") + encodedLine("") + encodedLine("LEE") + encodedLine("May") +
                        encodedLine("1") + encodedLine("2000"));
    frmKestruneSoftwareMain* page = openInputPage();
    fill(page, "OLD", "", "NAME");
    testsupport::fakes().openChoices.push_back(path);
    page->cmdOpen->click();
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].text, QStringLiteral("Please Enter Your First Name"));
    QCOMPARE(page->txtFirstName->text(), QString());
    QCOMPARE(page->cboMonth->currentText(), QStringLiteral("May"));
    QVERIFY(!Forms::isLoaded<frmKestrune>());
  }

  // Refused files: one message with the critical icon; the page keeps what
  // it shows and the chooser does not open. A cancelled dialog says nothing.
  void openRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = encodedLine("ANN") + encodedLine("") + encodedLine("LEE") +
                            encodedLine("August") + encodedLine("6") + encodedLine("1979");
    QTest::newRow("capital NUM") << "reading.NUM" << good;
    QTest::newRow("other extension") << "reading.txt" << good;
    QTest::newRow("missing file") << "" << QByteArray();
    QTest::newRow("empty file") << "empty.num" << QByteArray();
    QTest::newRow("plain text") << "plain.num"
                                << QByteArray("ANN\r\n\r\nLEE\r\nAugust\r\n6\r\n1979\r\n");
    QTest::newRow("bad year") << "year.num"
                              << encodedLine("ANN") + encodedLine("") + encodedLine("LEE") +
                                     encodedLine("August") + encodedLine("6") + encodedLine("1850");
    QTest::newRow("too large") << "large.num"
                               << good + QByteArray(NumerologyReadingFile::kMaxFileSize, '\xa0');
  }
  void openRefuses() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = testsupport::tempDir() + "/" + (name.isEmpty() ? "absent.num" : name);
    if (!name.isEmpty()) writeFile(path, bytes);
    frmKestruneSoftwareMain* page = openInputPage();
    fill(page, "KEEP", "THIS", "NAME", "March", "3", "2003");
    testsupport::fakes().openChoices.push_back(path);
    page->cmdOpen->click();
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes[0].text, QStringLiteral("Please Check The File."));
    QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbCritical));
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("KEEP"));
    QCOMPARE(page->txtMiddleName->text(), QStringLiteral("THIS"));
    QCOMPARE(page->cboMonth->currentText(), QStringLiteral("March"));
    QCOMPARE(page->cboYear->currentText(), QStringLiteral("2003"));
    QVERIFY(!Forms::isLoaded<frmKestrune>());

    // Cancelled: nothing at all.
    testsupport::fakes().boxes.clear();
    page->cmdOpen->click();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(page->txtFirstName->text(), QStringLiteral("KEEP"));
  }

  // The page's links and menus open their pages.
  void linksAndMenus() {
    frmKestruneSoftwareMain* page = openInputPage();
    auto& urls = testsupport::fakes().urls;
    urls.clear();
    QTest::mouseClick(page->Label61, Qt::LeftButton);
    QTest::mouseClick(page->lblFullBrand, Qt::LeftButton);
    page->lblCobrand_Click();
    page->linkMenus.visit->trigger();
    page->linkMenus.donate->trigger();
    page->linkMenus.online->trigger();
    page->linkMenus.update->trigger();
    QStringList keys;
    for (const QUrl& u : urls) keys << u.query().section('=', 1);
    QCOMPARE(keys, (QStringList{"home-page", "fully-branded", "co-brand", "home-page", "donate",
                                "help-web-page", "download-web-page"}));
    QCOMPARE(page->linkMenus.update->text(), QStringLiteral("&Check for Software Update"));
  }
};

AURAVANE_TEST_MAIN(TestNumInputPage)
#include "test_num_input_page.moc"
