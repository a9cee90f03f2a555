/*
 * Checks how address text becomes a server list, whether given directly or downloaded from the
 * development server.
 */
#include <gmock/gmock.h>

#include "Common/Models/SvURLHolder.h"
#include "engine/net/HttpClient.h"
#include "standins/server/DevServer.h"
#include "support/Paths.h"

namespace {

// Writes the holder's entries as "name=address;" in order, up to the first index without an
// address.
std::string Listed(const std::string& text) {
  SvURLHolder holder;
  holder.AddMulti(text);
  std::string listed;
  for (size_t i = 0; holder.GetAddress(i); ++i) {
    listed += holder.GetMulti(i)->name + "=" + holder.GetAddress(i) + ";";
  }
  return listed;
}

TEST(SvURLHolderTest, ReadsAListOrASingleAddress) {
  EXPECT_EQ(Listed(R"({"address_infos":[{"name":"A","address_str":"a:1"},{"address_str":"b:2"}]})"),
            "A=a:1;=b:2;");
  EXPECT_EQ(Listed(R"({"address_infos":[]})"), "");
  EXPECT_EQ(Listed("10.0.0.1:80:443"), "=10.0.0.1:80:443;");
  // Text that does not parse as a list is kept as an address, not dropped.
  EXPECT_EQ(Listed(R"({"address_infos")"), R"({"address_infos"={"address_infos";)");
}

TEST(SvURLHolderTest, DownloadsTheListAndTakesNoErrorPageForOne) {
  const support::TemporaryDirectory folder;
  const standins::DevServer server;
  // The client needs this certificate before it can accept the development server's connection.
  engine::HttpClient::SetCaFile(server.WriteCaFile(folder.path()));
  EXPECT_EQ(Listed(server.server_list_url()), "Development=" + server.address() + ";");

  const std::string missing = server.server_list_url() + ".gone";
  // A failed download leaves the link itself as the one nameless address.
  EXPECT_EQ(Listed(missing), "=" + missing + ";");
}

}  // namespace
