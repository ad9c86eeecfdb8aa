#pragma once
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QTimer;

// The tarot splash: the first window of the tarot mode. It runs the update
// reminder, makes sure the card and spread pictures are installed, and after
// three seconds offers "Continue...." to the front page.
class frmTarotOpen : public QWidget, public platform::Form {
  Q_OBJECT
 public:
  frmTarotOpen();

  QLabel* Image1;
  platform::VbButton* cmdContd;
  QTimer* Timer1;

  void Timer1_Timer();
  void cmdContd_Click();
  // The splash is shown and "Continue...." has not come yet: the three
  // seconds' wait runs. Choosing the tarot mode again meanwhile changes
  // nothing, so the wait is never started over.
  bool waiting() const;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};
