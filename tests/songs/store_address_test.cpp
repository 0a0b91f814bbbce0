// Which addresses are pages of the store: the origin of a base, in any letters and with its
// default port written or not; nothing that reaches another host or names no web page.
#include "songs/store_address.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kesto {
namespace {

TEST(StoreAddressTest, OnlyTheOriginsOfTheBasesArePagesOfTheStore) {
    LoginBlock login;
    std::snprintf(login.protocolBase, sizeof login.protocolBase, "%s", "http://127.0.0.1:8080");
    std::snprintf(login.webBase, sizeof login.webBase, "%s", "https://Web.Example/kesto");
    for (const char* page : {"http://127.0.0.1:8080/", "HTTP://127.0.0.1:8080?a=1", "https://web.example",
                             "https://web.example:443/x.jsp#top", "https://WEB.example/other"})
        EXPECT_TRUE(StoreAddress::isStorePage(login, page)) << page;
    for (const char* other :
         {"http://127.0.0.1/", "https://127.0.0.1:8080/", "http://127.0.0.1:8080@evil.example/",
          "http://evil.example\\@127.0.0.1:8080/", "http://127.0.0.1:8080.evil.example/",
          "http://web.example/", "file:///etc/passwd", "javascript:alert(1)", "songinfo://1/",
          "http://127.0.0.1:99999/", "http://127.0.0.1:8080:1/", "http:///x", "http://127.0.0.1 :8080/", ""})
        EXPECT_FALSE(StoreAddress::isStorePage(login, other)) << other;
    EXPECT_FALSE(StoreAddress::isStorePage(LoginBlock{}, "http://127.0.0.1:8080/"));
}

} // namespace
} // namespace kesto
