// Builds the web buttons' addresses from the settings (see WebAddresses.h).
#include "game/WebAddresses.h"

#include <QStringEncoder>

#include "game/Settings.h"

namespace qubrix::game {

namespace {

bool isUnreserved(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
         ch == '_' || ch == '.' || ch == '~';
}

QString fromSetting(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QByteArray gbkQueryEncoded(std::string_view utf8Text) {
  QStringEncoder toGbk("GBK");
  const QByteArray gbk = toGbk(fromSetting(utf8Text));
  static constexpr char kHex[] = "0123456789ABCDEF";
  QByteArray encoded;
  for (const char ch : gbk) {
    const auto byte = static_cast<unsigned char>(ch);
    if (isUnreserved(ch)) {
      encoded += ch;
    } else if (ch == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

QString searchAddress(std::string_view utf8Query) {
  return fromSetting(settings::kSearchAddressPrefix) + QString::fromLatin1(gbkQueryEncoded(utf8Query));
}

WebAddresses webAddresses() {
  return {searchAddress(settings::kFirstProductSearch), searchAddress(settings::kSecondProductSearch),
          fromSetting(settings::kHomePage)};
}

}  // namespace qubrix::game
