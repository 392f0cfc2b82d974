// The web buttons' addresses: GBK bytes percent-encoded, the blank as "+".
#include <gtest/gtest.h>

#include <QUrl>

#include "game/WebAddresses.h"

namespace qubrix::game {
namespace {

TEST(WebAddressesTest, QueriesAreGbkPercentEncodedWithThePlusForTheBlank) {
  // Each Chinese character becomes two GBK bytes and so two escapes, as 软 gives %C8%ED. Letters,
  // digits and - _ . ~ pass unchanged, and a literal plus becomes %2B, which keeps it apart from
  // the + that stands for a blank.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Lumora 软件下载", "Lumora+%C8%ED%BC%FE%CF%C2%D4%D8"},
      {"Pexlin转换", "Pexlin%D7%AA%BB%BB"},
      {"a-b_c.d~e", "a-b_c.d~e"},
      {"&=+%/?", "%26%3D%2B%25%2F%3F"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gbkQueryEncoded(c.text), QByteArray(c.encoded)) << c.text;
}

TEST(WebAddressesTest, AddressesSurviveTheTripThroughQUrlUnchanged) {
  const WebAddresses pages = webAddresses();
  EXPECT_EQ(pages.firstProductSearch,
            QStringLiteral("https://www.baidu.com/s?ie=gbk&wd=Lumora+%C8%ED%BC%FE%CF%C2%D4%D8"));
  EXPECT_EQ(pages.secondProductSearch, QStringLiteral("https://www.baidu.com/s?ie=gbk&wd=Pexlin%D7%AA%BB%BB"));
  for (const QString& address : {pages.firstProductSearch, pages.secondProductSearch, pages.homePage}) {
    // Strict mode makes a malformed address invalid instead of quietly repairing it, and the
    // comparison of encoded bytes then shows that QUrl has not rewritten the GBK escapes, which
    // are not UTF-8 text.
    const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << address.toStdString();
    EXPECT_EQ(url.toEncoded(), address.toLatin1());
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
  }
}

}  // namespace
}  // namespace qubrix::game
