/*
 * Derives the web addresses the program uses from the site base fixed at build time, and opens
 * them in a browser.
 */
#include "shell/Site.h"

#include <QUrl>

#include "platform/Services.h"

namespace shell {

QString siteBase() {
  QString base = QStringLiteral(AURAVANE_SITE_URL);
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return base;
}

QString siteHost() { return QUrl(siteBase()).host(); }

QString siteDomain() {
  QString host = siteHost();
  if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) host = host.mid(4);
  return host;
}

QString pageAddress(const QString& pageKey) {
  // The key is appended as given, without escaping.
  return siteBase() + QStringLiteral("/auravane/ssd.php?page=") + pageKey;
}

void openInBrowser(const QUrl& url) {
  if (platform::OpenUrl(url)) return;
  platform::MsgBox(QStringLiteral("The page could not be opened: no web browser is available.\r"
                                  "Its address is ") +
                       url.toString(),
                   platform::vbExclamation);
}

}  // namespace shell
