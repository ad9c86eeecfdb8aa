#pragma once
#include <QStringList>
#include <QTest>
#include <functional>

#include "platform/Services.h"
#include "testsupport_core.h"

// The situations a Print can meet, one table for every window that prints:
// the printers the system offers, what the print dialog answers, whether the
// print service takes the job; and what becomes of two presses of Print:
// where they print, and what the person is told, in boxes titled as the
// window.
namespace printsituations {

// The printers as "Office*,Lab!": a name, "*" for the default, "!" for a
// paused queue.
inline QList<platform::PrinterEntry> printersOf(const QString& list) {
  QList<platform::PrinterEntry> out;
  for (QString name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    platform::PrinterEntry p;
    p.paused = name.endsWith(QLatin1Char('!'));
    if (p.paused) name.chop(1);
    p.isDefault = name.endsWith(QLatin1Char('*'));
    if (p.isDefault) name.chop(1);
    p.name = name;
    out << p;
  }
  return out;
}

inline void addRows() {
  QTest::addColumn<QString>("printers");
  QTest::addColumn<QString>("chosen");   // the dialog's answer; empty: cancelled
  QTest::addColumn<QString>("refusal");  // the print service's refusal; empty: it takes jobs
  QTest::addColumn<QString>("printedOn");
  QTest::addColumn<bool>("dialog");
  QTest::addColumn<QString>("told");  // each press's box; empty: none

  const QString refused = QStringLiteral("the printer \"Office\" is not taking jobs now.");
  const QString paused = QStringLiteral(
      "The report waits in the queue of the printer \"Office\", which is paused: it will be "
      "printed when the printer is started again.\rEach Print adds another copy to that queue.");
  QTest::newRow("default") << "Office,Lab*"
                           << ""
                           << ""
                           << "Lab" << false << "";
  QTest::newRow("no default, one printer") << "Office"
                                           << ""
                                           << ""
                                           << "Office" << false << "";
  QTest::newRow("no default, several, one chosen") << "Office,Lab"
                                                   << "Lab"
                                                   << ""
                                                   << "Lab" << true << "";
  QTest::newRow("no default, several, cancelled") << "Office,Lab"
                                                  << ""
                                                  << ""
                                                  << "" << true << "";
  QTest::newRow("no printer") << ""
                              << ""
                              << ""
                              << "" << false
                              << "The report could not be printed: no printer is available. "
                                 "Nothing was printed.";
  QTest::newRow("refused") << "Office*"
                           << "" << refused << "" << false
                           << "The report could not be printed: " + refused +
                                  " Nothing was printed.";
  QTest::newRow("refused, chosen in the dialog")
      << "Office,Lab"
      << "Office" << refused << "" << true
      << "The report could not be printed: " + refused + " Nothing was printed.";
  QTest::newRow("paused") << "Office*!"
                          << ""
                          << ""
                          << "Office" << false << paused;
  QTest::newRow("paused, the only one") << "Office!"
                                        << ""
                                        << ""
                                        << "Office" << false << paused;
  QTest::newRow("paused, chosen in the dialog") << "Lab,Office!"
                                                << "Office"
                                                << ""
                                                << "Office" << true << paused;
  QTest::newRow("paused and refusing")
      << "Office*!"
      << "" << refused << "" << false
      << "The report could not be printed: " + refused + " Nothing was printed.";
  QTest::newRow("another paused, the default ready") << "Office!,Lab*"
                                                     << ""
                                                     << ""
                                                     << "Lab" << false << "";
}

// Sets the system up as the row says, presses Print twice in the window
// titled windowTitle, and checks what became of both presses. A job that
// prints is named job.
inline void check(const std::function<void()>& pressPrint, const QString& windowTitle,
                  const QString& job) {
  QFETCH(QString, printers);
  QFETCH(QString, chosen);
  QFETCH(QString, refusal);
  QFETCH(QString, printedOn);
  QFETCH(bool, dialog);
  QFETCH(QString, told);

  testsupport::Fakes& f = testsupport::fakes();
  f.printers = printersOf(printers);
  for (int i = 0; i < 2; ++i)
    f.printerChoices.push_back(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
  if (!refusal.isEmpty()) f.printRefusal = refusal;

  pressPrint();
  pressPrint();

  QStringList names;
  for (const platform::PrinterEntry& p : f.printers) names << p.name;
  const QList<QStringList> dialogs =
      dialog ? QList<QStringList>({names, names}) : QList<QStringList>();
  const QStringList printedTwice = QStringList({printedOn, printedOn});
  const QStringList jobTwice = QStringList({job, job});
  QCOMPARE(f.printerDialogs, dialogs);
  QCOMPARE(f.printedOn, printedOn.isEmpty() ? QStringList() : printedTwice);
  QCOMPARE(f.printTitles, printedOn.isEmpty() ? QStringList() : jobTwice);
  QCOMPARE(f.boxes.size(), told.isEmpty() ? 0 : 2);
  for (const testsupport::ShownBox& box : f.boxes) {
    QCOMPARE(box.text, told);
    QCOMPARE(box.title, windowTitle);
    QCOMPARE(box.style, int(platform::vbExclamation));
  }
}

}  // namespace printsituations
