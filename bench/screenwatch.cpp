#include "screenwatch.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QHash>
#include <cstdlib>

#include "benchsupport.h"

namespace bench {

ScreenWatch::ScreenWatch() {
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    error_ = QStringLiteral("cannot connect to the X display");
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!screens.rem || !damage || !damage->present) {
    xcb_disconnect(c);
    error_ = QStringLiteral("the X server has no DAMAGE extension");
    return;
  }
  // The extension answers nothing before its version is asked.
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  root_ = screens.data->root;
  damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
  // Every rectangle drawn, as it is drawn: nothing to acknowledge between
  // reports.
  xcb_damage_create(c, xcb_generate_id(c), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  xcb_flush(c);
  connection_ = c;
}

ScreenWatch::~ScreenWatch() {
  if (connection_) xcb_disconnect(connection_);
}

void ScreenWatch::settle(int quietMs, int limitMs) {
  if (!connection_) return;
  const qint64 start = nowNs();
  qint64 lastDraw = start;
  pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
  for (;;) {
    const qint64 now = nowNs();
    const qint64 quietLeft = lastDraw + qint64(quietMs) * 1000000 - now;
    if (quietLeft <= 0 || now - start >= qint64(limitMs) * 1000000) return;
    ::poll(&fd, 1, int(quietLeft / 1000000) + 1);
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
      if ((e->response_type & 0x7f) == damageEvent_) lastDraw = nowNs();
      std::free(e);
    }
  }
}

ScreenWatch::Seen ScreenWatch::watchStart(int quietMs, int limitMs) {
  Seen seen;
  if (!connection_) return seen;
  const qint64 start = nowNs();
  const qint64 quiet = qint64(quietMs) * 1000000;
  // A window manager puts the program's window into a frame of its own
  // (reparents it) and puts the frame on the screen.
  QHash<quint32, quint32> framed;  // frame -> window inside
  quint32 shown = 0;               // the window put on the screen (or its frame)
  quint32 own = 0;                 // the program's own window
  qint64 lastDraw = 0;
  pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
  for (;;) {
    const qint64 now = nowNs();
    if (now - start >= qint64(limitMs) * 1000000)
      return Seen{seen.mapNs, seen.firstDrawNs, 0, seen.draws};
    if (lastDraw && now - lastDraw >= quiet) break;
    const qint64 wait =
        lastDraw ? lastDraw + quiet - now : qint64(limitMs) * 1000000 - (now - start);
    ::poll(&fd, 1, int(wait / 1000000) + 1);
    // Every report read in one go is timed at its reading.
    const qint64 arrived = nowNs();
    bool gone = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
      const int type = e->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        // Each new window is watched on its own too, so that the program's
        // own drawing is told from its frame's. No window is drawn before
        // it is put on the screen, which comes long after this.
        const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (!create->override_redirect)
          xcb_damage_create(connection_, xcb_generate_id(connection_), create->window,
                            XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      } else if (type == XCB_REPARENT_NOTIFY) {
        const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
        framed.insert(reparent->parent, reparent->window);
      } else if (type == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (!shown && !map->override_redirect) {
          shown = map->window;
          own = framed.value(shown, shown);
          seen.mapNs = arrived;
        }
      } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        // The window going away draws the screen behind it: not part of the start.
        const quint32 window = type == XCB_UNMAP_NOTIFY
                                   ? reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window
                                   : reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window;
        if (shown && window == shown) gone = true;
      } else if (type == damageEvent_ && shown && !gone) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        if (damage->drawable == root_) {
          lastDraw = arrived;
          ++seen.draws;
        } else if (damage->drawable == own && !seen.firstDrawNs) {
          seen.firstDrawNs = arrived;
        }
      }
      std::free(e);
    }
    xcb_flush(connection_);
    if (gone && lastDraw) break;
  }
  seen.lastDrawNs = lastDraw;
  return seen;
}

}  // namespace bench
