#pragma once
#include <QMainWindow>
#include <array>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "shell/Menus.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// The spread page: the visit's querent as the front page handed them to the
// reading's state, the choice of spread, deck, part of the deck and reversed
// cards, and the hand-over to an automatic (AutoCast) or a manual reading.
class frmTarot : public QMainWindow, public platform::Form {
  Q_OBJECT
 public:
  frmTarot();

  QLabel* background;  // the page's picture, under every control
  platform::VbLabel* Label6;
  QLabel* lblName;
  QLineEdit* txtName;
  QLabel* lblDOB;
  QLineEdit* txtDOB;
  QLabel* lblCountry;
  QLineEdit* txtCountry;
  QLabel* lblQ;
  QPlainTextEdit* txtQ;
  QLabel* Label4[2];
  QComboBox* cboCards;
  QListWidget* lstOption;
  QGroupBox* frmArcane;
  QCheckBox* chkHA;
  QCheckBox* chkLA;
  QCheckBox* chkRev;
  QLabel* Label3;
  QPlainTextEdit* txtDisp;
  QLabel* pctCard;
  platform::VbButton* cmdManual;
  platform::VbButton* cmdAuto;
  platform::VbButton* cmdBack;
  platform::VbButton* cmdCancel;
  QWidget* picMessage;
  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* fraFullBrand;
  platform::VbLabel* lblCobrand;
  platform::VbLabel* lblFullBrand;

  QAction* mnuFile;
  QAction* mnuSpread;
  // mnuCeltic ... mnuNumerology, by spread index.
  std::array<QAction*, TarotSpreadTable::kSpreadCount> mnuSpreadItem{};
  QAction* mnuManual;
  QAction* mnuCast;
  QAction* mnuBack;
  QAction* mnuExit;
  shell::LinkMenus linkMenus;  // Help (About: mnuSoftware), Donate, Make Money Online

  void cboCards_Click();
  void lstOption_Click();
  void chkHA_Click();
  void chkLA_Click();
  void chkRev_Click();
  void cmdAuto_Click();
  void cmdManual_Click();
  void cmdBack_Click();
  void cmdCancel_Click();
  void Label6_Click();
  void mnuCast_Click();
  void mnuExit_Click();
  // A spread item of the File menu: selects the list entry whose text
  // matches, without regard to case.
  void mnuSpread_Click(int index);

  // Shows the page with its querent boxes filled from the reading's state:
  // the querent the front page has just handed on.
  void showForQuerent();

  // The choice the page shows, as AutoCast and Manual hand it over: the
  // selected spread's list text and number of positions, the deck, the
  // part of the deck and whether cards may lie reversed.
  tarot::TarotReadingState::Choice choice() const;

  // The question with CR LF line breaks.
  QString questionText() const;

 private:
  void SetSpreadInfo(int index);
  void showSpreadPicture(int index);
  // The querent boxes show the visit's querent.
  void showQuerent();
  // Writes the reading record of an automatic or a manual reading of the
  // choice, from a clean state.
  void startReading(tarot::TarotReadingState::Choice choice, bool manual);

  int i = 0;             // index of the selected spread entry
  int no = 0;            // number of positions of the selected spread
  int MaxCardInSet = 0;  // spread index of the selected spread

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

namespace tarot {
// The two decks, in list order, and their picture letters.
QString deckName(int index);
QString deckLetter(int index);
// Pause for ms milliseconds. Repaints and timers run meanwhile; user input
// waits until the pause is over.
void pauseKeepingPaint(int ms);
// The main window's querent strip shows the querent of the reading.
void showQuerentInStrip();
}  // namespace tarot
