#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <vector>

#include "platform/Forms.h"
#include "shell/Menus.h"
#include "shell/ShellWindows.h"
#include "shell/modHelp.h"

namespace CardPictures {
class FacesAhead;
}
class QAction;
class QLabel;

// The spread board: the child window on which the cards of every tarot
// reading lie. It carries 21 card slots p(0)..p(20), each with its position
// number lbl(k) = k + 1. Loading it starts the automatic deal that the
// reading's options choose; the manual reading and an opened saved reading
// lay their cards on it through layOutSpread, placeSlot and showCards.
class frmAuto : public QMainWindow, public platform::Form {
  Q_OBJECT
 public:
  static constexpr int kSlotCount = 21;

  frmAuto();
  ~frmAuto() override;

  // Unused by the program; kept as part of the board's interface.
  int Ind = 0;

  // The card slots: picture boxes with a one-pixel border that take the
  // size of their picture. Positions are in twips from the board's top-left
  // corner (platform::setTwLeft / twLeft).
  std::array<QLabel*, kSlotCount> p{};
  // The position numbers, each inside its slot's top-left corner.
  std::array<QLabel*, kSlotCount> lbl{};
  // Hidden holder a reversed card's picture passes through.
  QLabel* IMG = nullptr;

  // The deals: 1 whole deck, 2 Minor Arcana, 3 Major Arcana, all upright;
  // 4, 5, 6 the same with reversed cards. no is the spread's number of
  // positions; the spread is the current reading's spread name. Each deal
  // draws, lays the board out, loads the pictures, records the cards in the
  // current reading and writes the reading into the main window's report.
  // A deal that cannot be completed leaves the reading as it was.
  void DONE1(int no);
  void DONE2(int no);
  void DONE3(int no);
  void DONE4(int no);
  void DONE5(int no);
  void DONE6(int no);
  // Lays out the opened saved reading of the current-reading record (what
  // DONE1 does while one is opened): the saved spread, its cards as saved
  // and its report. Nothing while no saved reading is opened.
  void layOutOpenedReading(int no);
  // Empties the pictures of p(0)..p(9).
  void Clear_PicBox();

  // Lays the board out for a spread (a spread index): the spread's slots go to
  // their positions with a plain upright card back, shown and numbered; the
  // other slots and numbers are hidden.
  void layOutSpread(int spreadIndex);
  // Moves slot k to its position in a spread and shows it with its number;
  // its picture stays. A k the spread does not have shows the slot where it
  // lies.
  void placeSlot(int spreadIndex, int k);
  // Lays a card's picture (current deck) into slot k: upright, upside down,
  // or a quarter turn across the card beneath. A picture that cannot be read
  // leaves a plain card back in the slot.
  enum class Turn { Upright, Reversed, Crossing };
  void showCard(int k, int card, Turn turn);
  // A card to lay: its slot, its number and how it lies.
  struct CardFace {
    int k;
    int card;
    Turn turn;
  };
  // Lays each card as showCard does, in order; their pictures are read on
  // worker threads meanwhile.
  void showCards(const std::vector<CardFace>& faces);
  // The area the slots lie in.
  QWidget* slotArea() const { return client_; }

  // The board takes all the room the main window's client area gives it;
  // the frame sizes it from these. Every card whole, its position number
  // included:
  QSize minimumSizeHint() const override;
  // and a margin past the lowest and rightmost cards, where the board ends
  // when the area scrolls. With no card laid, the board's design size.
  QSize sizeHint() const override;

  // Menus.
  QAction* mnuFile = nullptr;
  QAction* mnuStart = nullptr;
  QAction* mnuExit = nullptr;
  // Help (mnuHelpOnline, mnuVisitOnline, ...), Donate and Make Money Online.
  shell::LinkMenus linkMenus;

  void mnuStart_Click();
  void mnuExit_Click();
  // The link items run the handlers every window shares (connected by
  // shell::addLinkMenus); these are their names on the board.
  static constexpr auto& mnuHelpOnline_Click = modHelp::GoToHelpPage;
  static constexpr auto& mnuVisitOnline_Click = modHelp::GoToHomePage;
  static constexpr auto& mnuUpdate_Click = modHelp::GoToDownloadPage;
  static constexpr auto& mnuAbout_Click = shell::showAboutBox;
  static constexpr auto& mnuDonate_Click = modHelp::GoToDonatePage;
  static constexpr auto& mnuMakeMoney_Click = modHelp::GoToFullyBrandedPage;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  void deal(int method, int no);
  // The board is loaded: a deal is made on a loaded board only.
  bool inPlace() const;
  QPixmap designPicture(int k) const;
  // The cards laid on the board, their position numbers included; empty
  // when none is laid.
  QRect cardsExtent() const;
  // Tells the frame when the cards' extent has changed.
  void cardsMoved();
  // Starts reading the faces' pictures on worker threads, for showCards.
  void readFacesAhead(const std::vector<CardFace>& faces);

  // The faces of the cards being laid, read ahead on worker threads; while
  // set, showCard takes its pictures from here.
  std::unique_ptr<CardPictures::FacesAhead> facesAhead_;
  QWidget* client_ = nullptr;
  // The cards' extent the frame was last told of.
  QRect toldExtent_;
  // While cards are being laid, the frame is told once, at the end.
  bool layingCards_ = false;
  int lngCard = 0;  // the card last drawn
  QPixmap picCard;  // the last reversed card's picture
};
