#pragma once
#include <QMainWindow>
#include <array>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "shell/Menus.h"
#include "tarot_numerology/TarotNumerologyReading.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// The input form of the tarot-numerology mode: a name and a birth date, or a
// saved reading, lead to the result window with the Life Path and Destiny
// numbers.
class frmTarotNumerologyMain : public QMainWindow, public platform::Form {
  Q_OBJECT
 public:
  frmTarotNumerologyMain();

  platform::VbLabel* Label14;
  platform::VbLabel* Label3;
  QLabel* Label6;
  std::array<QLabel*, 1> Label4;
  QGroupBox* fraDetails;
  QLabel* Label1;
  QLineEdit* txtName;
  QLabel* Label2;
  QComboBox* cboDate;
  QComboBox* cboMonth;
  QComboBox* cboYear;
  QLabel* Label5;
  std::array<QRadioButton*, 2> optSex;
  platform::VbButton* cmdProceed;
  platform::VbButton* cmdOpen;
  QGroupBox* fraFullBrand;
  platform::VbLabel* lblFullBrand;
  platform::VbLabel* lblCobrand;

  QAction* mnuFile;
  QAction* mnuCalculate;
  QAction* mnuSep1;
  QAction* mnuExit;
  // Help (separators mnuSep2, mnuSep3), Donate and Make Money Online.
  shell::LinkMenus linkMenus;

  // Checks the name box; shows the reason and puts the focus there when it
  // refuses.
  bool ValidateInput();
  void cmdProceed_Click();
  void mnuCalculate_Click();
  void cmdOpen_Click();
  void mnuExit_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel) override;
  void Form_Unload(bool& cancel) override;

 private:
  // The input check of a reading: false, after its message and with the
  // focus in the name box, when it refuses.
  bool accepts(const tarotnumerology::Reading& r);
  // The reading the form's box and lists hold, and the reverse.
  tarotnumerology::Reading readingOnForm() const;
  void showReading(const tarotnumerology::Reading& r);
  // The reading becomes the mode's current one and the result window shows
  // it.
  void beginReading(const tarotnumerology::Reading& r);
  // The result window's "&Back": the form again, as it was.
  void backFromDisplay();
};
