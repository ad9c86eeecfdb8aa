/*
 * Keeps the program's one slot for a report box with clickable addresses. EnableUrlDetect fills
 * the slot and connects the box's link clicks to OpenClickedAddress, and DisableUrlDetect empties
 * it and cuts that connection.
 */
#include "shell/modRTBAutoUrlDetect.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "platform/ProgramState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"
#include "shell/Site.h"

namespace {

// The program's one slot for a report box with clickable addresses.
struct UrlDetectSlot {
  bool on = false;
  QPointer<platform::RichTextBox> box;
  QPointer<QWidget> parent;  // the window that holds the box
  QMetaObject::Connection clicks;
};

UrlDetectSlot& urlDetectSlot() { return platform::programState<UrlDetectSlot>(); }

}  // namespace

void modRTBAutoUrlDetect::EnableUrlDetect(platform::RichTextBox* rtb, QWidget* parent) {
  UrlDetectSlot& slot = urlDetectSlot();
  // The slot counts as taken only while on is set and the guarded box still exists, so a destroyed
  // box frees it without a DisableUrlDetect call.
  if (slot.on && slot.box) return;
  if (!rtb) return;
  slot.on = true;
  slot.box = rtb;
  slot.parent = parent;
  // The box is the connection's context, so the link ends with the box; the handle is kept so
  // DisableUrlDetect can cut it.
  slot.clicks = QObject::connect(rtb, &platform::RichTextBox::urlClicked, rtb, &OpenClickedAddress);
  rtb->setUrlDetect(true);
}

void modRTBAutoUrlDetect::DisableUrlDetect() {
  UrlDetectSlot& slot = urlDetectSlot();
  if (!slot.on) return;
  slot.on = false;
  QObject::disconnect(slot.clicks);
  if (slot.box) slot.box->setUrlDetect(false);
}

void modRTBAutoUrlDetect::OpenClickedAddress(const QString& linkText) {
  const QUrl url = platform::webAddressToOpen(linkText);
  if (url.isValid()) shell::openInBrowser(url);
}
