#pragma once
#include <QDate>
#include <QString>

// Links to the maker's web pages, the update reminder and quitting.
namespace modHelp {

void GoToSoftwaresPage();
void GoToDonatePage();
void GoToHelpPage();
void GoToFullyBrandedPage();
void GoToCoBrandPage();
void GoToHomePage();
void GoToDownloadPage();

// Asks now and then whether to look for a newer version (see the .cpp).
void UpdateReminder();

// Unloads every loaded window and ends the program, exactly once.
void QuitProgram();

}  // namespace modHelp

namespace shell {

// The reminder's date as it is stored: the short date form of the user's
// locale, with a four-digit year.
QString formatReminderDate(const QDate& d);
// Reads a stored reminder date; accepts two- and four-digit years. Invalid
// when the text is no date.
QDate parseReminderDate(const QString& text);

}  // namespace shell
