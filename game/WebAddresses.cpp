// Builds the web buttons' addresses from the settings (see WebAddresses.h).
#include "game/WebAddresses.h"

#include <QStringEncoder>

#include "game/QtText.h"
#include "game/Settings.h"

namespace qubrix::game {

// The query's GBK bytes, percent-encoded but for the unreserved characters, a blank as "+".
QByteArray gbkQueryEncoded(std::string_view utf8Text) {
  QStringEncoder toGbk("GBK");
  const QByteArray gbk = toGbk(qtText(utf8Text));
  return gbk.toPercentEncoding(QByteArrayLiteral(" ")).replace(' ', '+');
}

QString searchAddress(std::string_view utf8Query) {
  return qtText(settings::kSearchAddressPrefix) + QString::fromLatin1(gbkQueryEncoded(utf8Query));
}

WebAddresses webAddresses() {
  return {searchAddress(settings::kFirstProductSearch), searchAddress(settings::kSecondProductSearch),
          qtText(settings::kHomePage)};
}

}  // namespace qubrix::game
