// The addresses the four web buttons open. The searches carry their query in GBK, percent-
// encoded, with the blank as "+", because the search engine reads GBK queries; QUrlQuery would
// write UTF-8 and "%20". An address here is already encoded: plain ASCII.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace qubrix::game {

// The GBK bytes of a UTF-8 text, percent-encoded for a query: letters, digits and "-._~" stay,
// the blank becomes "+", every other byte "%XX" in capitals.
QByteArray gbkQueryEncoded(std::string_view utf8Text);

// The search engine's address for a query text.
QString searchAddress(std::string_view utf8Query);

struct WebAddresses {
  QString firstProductSearch;   // Command1 and the help text
  QString secondProductSearch;  // Command2
  QString homePage;             // Command3 and Command4
};

// The four pages from the settings.
WebAddresses webAddresses();

}  // namespace qubrix::game
