#pragma once
// What the display draws, seen from the display's side: a connection of its
// own to the X server that is told of every window put on the screen (map)
// and of every drawing on the screen (the DAMAGE extension, on the root
// window, which reports the drawing of every window on it). Each report is
// timed as it arrives; the watcher sleeps in poll() on the connection in
// between, so a report is timed within a fraction of a millisecond of the
// server's handling the drawing.
#include <QString>
#include <QtGlobal>

struct xcb_connection_t;

namespace bench {

class ScreenWatch {
 public:
  // Connects to $DISPLAY. On failure, ok() is false and error() says why.
  ScreenWatch();
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  bool ok() const { return connection_ != nullptr; }
  QString error() const { return error_; }

  // Forgets what has happened so far and waits until nothing has been drawn
  // for quietMs (at most limitMs).
  void settle(int quietMs, int limitMs);

  struct Seen {
    qint64 mapNs = 0;        // the first window put on the screen
    qint64 firstDrawNs = 0;  // the first drawing of the program's own window
    qint64 lastDrawNs = 0;   // the last drawing on the screen before the quiet
    int draws = 0;           // rectangles drawn on the screen
  };
  // Watches a start: from now until a window has been put on the screen and
  // drawn and then nothing has been drawn for quietMs, or until that window
  // leaves the screen. Gives up after limitMs: then lastDrawNs is 0.
  Seen watchStart(int quietMs, int limitMs);

 private:
  xcb_connection_t* connection_ = nullptr;
  quint32 root_ = 0;
  int damageEvent_ = 0;
  QString error_;
};

}  // namespace bench
