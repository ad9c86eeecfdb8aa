/*
 * Builds and opens the refer-a-friend address. SubmitTellAFriend checks the five stored values,
 * builds the address from them into strTafUrl, and has OpenTellAFriendUrl open it; the values live
 * in one TellAFriendValues for the whole run.
 */
#include "shell/modTellAFriend.h"

#include <QUrl>

#include "platform/ProgramState.h"
#include "platform/Services.h"
#include "platform/VbString.h"
#include "shell/Site.h"

namespace shell {
namespace {
QString encoded(const QString& typed) {
  // Besides the unreserved characters, "@" is kept, so an e-mail address passes as typed; the
  // result is pure ASCII, so reading it as Latin-1 is exact.
  return QString::fromLatin1(QUrl::toPercentEncoding(typed, QByteArrayLiteral("@")));
}
}  // namespace

QString tellAFriendAddress(const TellAFriendValues& v) {
  // taf1 to taf5 carry the five encoded values; taf6 carries the site's own address without
  // encoding.
  return siteBase() + QStringLiteral("/auravane/ssd.php?page=vrtc-refer-a-friend") +
         QStringLiteral("&taf1=") + encoded(v.strTafName) + QStringLiteral("&taf2=") +
         encoded(v.strTafEmail) + QStringLiteral("&taf3=") + encoded(v.strTafMessage) +
         QStringLiteral("&taf4=") + encoded(v.strTafFriendName) + QStringLiteral("&taf5=") +
         encoded(v.strTafFriendEmail) + QStringLiteral("&taf6=") + siteBase() +
         QStringLiteral("/auravane/");
}

TellAFriendValues& tellAFriend() { return platform::programState<TellAFriendValues>(); }

}  // namespace shell

void modTellAFriend::SubmitTellAFriend() {
  shell::TellAFriendValues& v = shell::tellAFriend();
  // Each check refers to the stored value rather than copying it.
  struct Check {
    const QString& value;
    const char* placeholder;
    const char* message;
  };
  const Check checks[] = {
      {v.strTafName, "Your Name", "Please Enter Your Name"},
      {v.strTafEmail, "Your Email Address", "Please Enter Your Email"},
      {v.strTafMessage, "Your Message", "Please Enter Your Message"},
      {v.strTafFriendName, "Friend's Name", "Please Enter Your Friend's Name"},
      {v.strTafFriendEmail, "Friend's Email Address", "Please Enter Your Friend's Email"},
  };
  for (const Check& c : checks) {
    const QString t = platform::vb::Trim(c.value);
    // A value of only spaces counts as empty. The first failing value in table order gets its
    // message and ends the submit.
    if (t.isEmpty() || t == QLatin1String(c.placeholder)) {
      platform::MsgBox(QString::fromLatin1(c.message), platform::vbCritical);
      return;
    }
  }
  // The address is built from the stored values as they are, not from their trimmed copies.
  v.strTafUrl = shell::tellAFriendAddress(v);
  modTellAFriend::OpenTellAFriendUrl();
}

void modTellAFriend::OpenTellAFriendUrl() {
  const QString& address = shell::tellAFriend().strTafUrl;
  shell::openInBrowser(QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode));
}
