#include "numerology/frmKestrune.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "numerology/KestruneLook.h"
#include "numerology/KestruneReportWindow.h"
#include "numerology/NumberCatalogue.h"
#include "numerology/NumerologyState.h"
#include "platform/ChildMenus.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Look.h"
#include "shell/MainFace.h"
#include "shell/Menus.h"
#include "shell/modHelp.h"

using numerology::NumberEntry;
using numerology::NumberId;
using platform::named;
using platform::setTwGeometry;

namespace {

// A chooser button whose caption keeps a margin inside the button on every
// side: on one line where it fits, else (where the button lets it wrap) on
// two, in a smaller type (not under 6.5 pt) where the room needs it.
class CaptionButton : public platform::VbButton {
 public:
  enum class Lines { OneOrTwo, One };

  CaptionButton(const QString& caption, Lines lines, QWidget* parent)
      : platform::VbButton(caption, parent),
        flags_(Qt::AlignCenter | (lines == Lines::OneOrTwo ? int(Qt::TextWordWrap) : 0)) {}

  // Shrinks the font, a quarter point at a time, until the caption fits.
  void fitCaption() {
    QFont f = font();
    for (;;) {
      const QFontMetrics fm(f);
      const QRect room = captionRoom();
      const QRect used = fm.boundingRect(room, flags_, text());
      if (room.contains(used) || f.pointSizeF() <= 6.5) break;
      f.setPointSizeF(qMax(6.5, f.pointSizeF() - 0.25));
    }
    setFont(f);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.drawItemText(captionRoom(), flags_ | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
  }

 private:
  // The button's contents less half the style's button margin at either
  // side and a little above and below, so that no caption comes near the
  // button's edges, not even one on two lines.
  QRect captionRoom() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const int side = style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this) / 2;
    return content.adjusted(side, kAboveBelow, -side, -kAboveBelow);
  }

  static constexpr int kAboveBelow = 2;
  int flags_;
};

}  // namespace

frmKestrune::frmKestrune() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmKestrune"));
  setWindowTitle(QStringLiteral("Kestrune Software"));
  shell::standardColours(this);
  setFont(shell::verdana(8.25));

  // The page is one of the program's own surfaces; the menus and the frame
  // follow the desktop.
  const QColor ground = platform::vbColor(0xE0E0E0);
  auto* client = shell::fixedClient(this, 9000, 6720, ground);
  shell::ownSurface(client, ground);

  Label2 = named(new QLabel(QStringLiteral("Kestrune Software"), client), QStringLiteral("Label2"));
  Label2->setFont(shell::verdana(14.25, true));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setTwGeometry(Label2, 0, 60, 9000, 420);

  fraButtons = named(
      new QGroupBox(numerology::siteName() + QStringLiteral("'s Free Kestrune Software"), client),
      QStringLiteral("fraButtons"));
  setTwGeometry(fraButtons, 120, 540, 8760, 4980);

  Label8 =
      shell::linkLabel(numerology::forumLine(), QStringLiteral("Label8"), 8.25, false, fraButtons);
  Label8->setFont(shell::verdana(7.5, false, true));
  setTwGeometry(Label8, 4080, 120, 4560, 570);
  connect(Label8, &platform::VbLabel::Click, this, &frmKestrune::Label8_Click);

  fraAllLabels = named(new QGroupBox(client), QStringLiteral("fraAllLabels"));
  fraAllLabels->hide();

  // Three columns of number buttons, in the catalogue's order;
  // "Comprehensive Reading", larger, in the bottom right corner.
  const auto& all = numerology::catalogue();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const NumberEntry& e = all[i];
    auto* b =
        named(new CaptionButton(e.caption, CaptionButton::Lines::OneOrTwo, fraButtons), e.button);
    const int column = int(i) / 8;
    const int row = int(i) % 8;
    setTwGeometry(b, 120 + column * 2880, 720 + row * 480, 2760, 420);
    b->fitCaption();
    buttons_[e.id] = b;
    if (!e.label.isEmpty()) {
      auto* l = named(new QLabel(e.labelCaption, fraAllLabels), e.label);
      labels_[e.id] = l;
    }
    const NumberId id = e.id;
    if (id == NumberId::Challenge)
      connect(b, &platform::VbButton::Click, this, [this] { cmdChallenge_Click(1); });
    else
      connect(b, &platform::VbButton::Click, this, [this, id] { runNumber(id); });
  }
  // "Comprehensive Reading" stays on one line, its type a little smaller
  // where the line needs it.
  auto* comprehensive = named(new CaptionButton(QStringLiteral("Comprehensive Reading"),
                                                CaptionButton::Lines::One, fraButtons),
                              QStringLiteral("cmdComprehensiveReading"));
  comprehensive->setFont(shell::verdana(9.75, true));
  setTwGeometry(comprehensive, 120 + 2 * 2880, 720 + 7 * 480, 2760, 780);
  comprehensive->fitCaption();
  cmdComprehensiveReading = comprehensive;
  connect(cmdComprehensiveReading, &platform::VbButton::Click, this,
          &frmKestrune::cmdComprehensiveReading_Click);

  const auto b = [this](NumberId id) { return buttons_.at(id); };
  cmdLifePath = b(NumberId::LifePath);
  cmdBirthDay = b(NumberId::BirthDay);
  cmdMaturityNumber = b(NumberId::Maturity);
  cmdDestiny = b(NumberId::Destiny);
  cmdSoulUrge = b(NumberId::SoulUrge);
  cmdInnerDreams = b(NumberId::InnerDreams);
  cmdHiddenPassionNumber = b(NumberId::HiddenPassion);
  cmdKarmicLessonsNumber = b(NumberId::KarmicLessons);
  cmdSubconsciousSelfNumber = b(NumberId::SubconsciousSelf);
  cmdBalanceNumber = b(NumberId::Balance);
  cmdRationalThoughtNumber = b(NumberId::RationalThought);
  cmdLEBidgeNumber = b(NumberId::LEBridge);
  cmdHPBridgeNumber = b(NumberId::HPBridge);
  cmdKarmicDebtNumbers = b(NumberId::KarmicDebt);
  cmdMarriageVibrationNumber = b(NumberId::MarriageVibration);
  cmdChallenge[1] = b(NumberId::Challenge);
  cmdPinnaclePhases = b(NumberId::PinnaclePhases);
  cmdLifePathPeriods = b(NumberId::LifePathPeriods);
  cmdPersonal = b(NumberId::PersonalYear);
  cmdPersonalMonth = b(NumberId::PersonalMonth);
  cmdPersonalDay = b(NumberId::PersonalDay);
  cmdEssence = b(NumberId::Essence);
  cmdPersonalAspects = b(NumberId::PersonalAspects);

  const auto l = [this](NumberId id) { return labels_.at(id); };
  lblLifePath = l(NumberId::LifePath);
  lblBirthDay = l(NumberId::BirthDay);
  lblMaturity = l(NumberId::Maturity);
  lblDestiny = l(NumberId::Destiny);
  lblSoulUrge = l(NumberId::SoulUrge);
  lblInnerDreams = l(NumberId::InnerDreams);
  lblHiddenPassionNumber = l(NumberId::HiddenPassion);
  lblKarmicLessonsNumber = l(NumberId::KarmicLessons);
  lblSubconsciousSelfNumber = l(NumberId::SubconsciousSelf);
  lblBalanceNumber = l(NumberId::Balance);
  lblRationalThoughtNumber = l(NumberId::RationalThought);
  lblLEBridgeNumber = l(NumberId::LEBridge);
  lblHPBridgeNumber = l(NumberId::HPBridge);
  lblKarmicDebtNumbers = l(NumberId::KarmicDebt);
  lblChallenge = l(NumberId::Challenge);
  lblPersonal = l(NumberId::PersonalYear);
  lblPersonalAspects = l(NumberId::PersonalAspects);
  // Labels that nothing writes.
  const auto spare = [this](const char* name, const char* caption) {
    return named(new QLabel(QLatin1String(caption), fraAllLabels), QLatin1String(name));
  };
  lblPinnaclePhases = spare("lblPinnaclePhases", "Pinnacle Phases");
  lblLifePathPeriods = spare("lblLifePathPeriods", "Life Path Periods");
  lblPersonalMonth = spare("lblPersonalMonth", "Personal Month");
  lblPersonalDay = spare("lblPersonalDay", "Personal Day");
  lblEssence = spare("lblEssence", "Essence");
  lblMarriageVibrationNumber = spare("lblMarriageVibrationNumber", "Marriage Vibration Number");

  const shell::PromoFrame brand = numerology::promoFrame(client, 120, 5580, 5280, 1080);
  fraFullBrand = brand.fraFullBrand;
  lblFullBrand = brand.lblFullBrand;
  lblCobrand = brand.lblCobrand;
  connect(lblFullBrand, &platform::VbLabel::Click, this, &frmKestrune::lblFullBrand_Click);
  connect(lblCobrand, &platform::VbLabel::Click, this, &frmKestrune::lblCobrand_Click);

  cmdBack =
      named(new platform::VbButton(QStringLiteral("&Back"), client), QStringLiteral("cmdBack"));
  cmdDonate =
      named(new platform::VbButton(QStringLiteral("&Donate"), client), QStringLiteral("cmdDonate"));
  cmdDonate->setFont(shell::verdana(8.25, true));
  cmdExit[1] =
      named(new platform::VbButton(QStringLiteral("E&xit"), client), QStringLiteral("cmdExit(1)"));
  setTwGeometry(cmdBack, 5580, 5910, 1035, 420);
  setTwGeometry(cmdDonate, 6720, 5910, 1035, 420);
  setTwGeometry(cmdExit[1], 7845, 5910, 1035, 420);
  connect(cmdBack, &platform::VbButton::Click, this, &frmKestrune::cmdBack_Click);
  connect(cmdDonate, &platform::VbButton::Click, this, &frmKestrune::cmdDonate_Click);
  connect(cmdExit[1], &platform::VbButton::Click, this, [this] { cmdExit_Click(1); });

  // Keyboard order: the number buttons column by column, the comprehensive
  // reading, then Back, Donate, Exit and the links.
  QList<QWidget*> order;
  for (const NumberEntry& e : all) order << buttons_.at(e.id);
  order << cmdComprehensiveReading << cmdBack << cmdDonate << cmdExit[1] << Label8 << lblFullBrand;
  platform::tabOrder(order);

  // Menus.
  using shell::MenuRow;
  shell::MenuTable menus = {
      {MenuRow::Menu, QStringLiteral("&File"), QStringLiteral("mnuFile"), &mnuFile},
      {MenuRow::Item, QStringLiteral("&Back"), QStringLiteral("mnuBack"), &mnuBack,
       [this] { mnuBack_Click(); }},
      {MenuRow::Item, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {MenuRow::EndMenu, QString(), QString()},
  };
  shell::addLinkMenus(menus, numerology::fileWindowLinks(), linkMenus);
  platform::declareMenus(this, shell::buildMenus(this, menus));
}

void frmKestrune::Form_Load() {
  // The comprehensive report window is loaded (hidden) with the chooser.
  platform::Forms::get<frmKestruneSoftwareSave>()->RTB->setSelStart(0);
  shell::fixFrame(this, shell::FrameStyle::FixedDialog);
  placeTopCentre();
}

void frmKestrune::Form_Unload(bool&) {
  // Back from the button shows the input page and keeps the welcome panel
  // hidden; every other way out shows it.
  if (cmdBack->value()) return;
  shell::mainface::setWelcomeVisibleWhilePresent(true);
}

platform::VbButton* frmKestrune::button(NumberId id) const { return buttons_.at(id); }

QLabel* frmKestrune::resultLabel(NumberId id) const {
  const auto it = labels_.find(id);
  return it == labels_.end() ? nullptr : it->second;
}

void frmKestrune::showLabelCaption(NumberId id, const QString& caption) {
  if (caption.isNull()) return;
  if (QLabel* label = resultLabel(id)) label->setText(caption);
}

// A number alone: its section (or its refusal) in the single-number window,
// which is then shown modal.
void frmKestrune::runNumber(NumberId id) {
  const NumberEntry& e = numerology::entry(id);
  if (!e.compute) return;  // a number without a computation does nothing
  const numerology::NumberSection s =
      numerology::numberSection(id, numerology::numerologyState(), platform::Today());
  showLabelCaption(id, s.labelCaption);
  auto* display = platform::Forms::get<frmKestruneSoftwareDisplay>();
  if (!s.refused) platform::setCaption(display, e.title);
  display->showReport(s.pieces);
}

// The whole reading goes into the comprehensive window, which shows it
// whole from its first paint.
void frmKestrune::cmdComprehensiveReading_Click() {
  const numerology::ComprehensiveReport report =
      numerology::comprehensiveReading(numerology::numerologyState(), platform::Today());
  for (const auto& [id, caption] : report.labelCaptions) showLabelCaption(id, caption);
  frmKestruneSoftwareSave* save = platform::Forms::get<frmKestruneSoftwareSave>();
  save->showReport(report.pieces);
}

void frmKestrune::cmdChallenge_Click(int index) {
  if (index == 1) runNumber(NumberId::Challenge);
}

// Back from the button: the input page again, with its name boxes emptied
// and the birth date kept; the welcome panel stays hidden.
void frmKestrune::cmdBack_Click() {
  platform::Forms::unload(this);
  emit backToInputPage(true);
  shell::mainface::setWelcomeVisible(false);
}

// Back from the menu: the input page as it was; the unload shows the
// welcome panel.
void frmKestrune::mnuBack_Click() {
  platform::Forms::unload(this);
  emit backToInputPage(false);
}

void frmKestrune::cmdExit_Click(int) { platform::Forms::unload(this); }
void frmKestrune::mnuExit_Click() { platform::Forms::unload(this); }
void frmKestrune::cmdDonate_Click() { modHelp::GoToDonatePage(); }
void frmKestrune::Label8_Click() { modHelp::GoToHomePage(); }
void frmKestrune::lblCobrand_Click() { modHelp::GoToCoBrandPage(); }
void frmKestrune::lblFullBrand_Click() { modHelp::GoToFullyBrandedPage(); }
