/*
 * Pins down how the command line is turned into start options. parseCommandLineOptions() yields
 * either the options or an exit with status and output, and keeps the connection as plain text;
 * parseConnectionUrl() turns such text into a target and throws std::invalid_argument when it
 * cannot. The messages and the usage text are compared too, so rewording them means changing these
 * tests.
 */
#include "app/startup/command_line.h"

#include <gtest/gtest.h>

namespace vornakit::app {
namespace {

using host_api::EmbeddedConnection;
using host_api::GrpcConnection;

TEST(ParseConnectionUrl, Schemes) {
  EXPECT_EQ(parseConnectionUrl("grpc://127.0.0.1:40000"), host_api::ConnectionTarget(GrpcConnection{"127.0.0.1", 40000}));
  // Without a port, a grpc address gets 39051.
  EXPECT_EQ(parseConnectionUrl("grpc://studio.local"), host_api::ConnectionTarget(GrpcConnection{"studio.local", 39051}));
  // For embedded targets only the number after the colon counts: host name and path are ignored,
  // and a missing number becomes 0.
  EXPECT_EQ(parseConnectionUrl("embedded://whatever:7"), host_api::ConnectionTarget(EmbeddedConnection{7}));
  EXPECT_EQ(parseConnectionUrl("embedded://x:7/some/path"), host_api::ConnectionTarget(EmbeddedConnection{7}));
  EXPECT_EQ(parseConnectionUrl("embedded://x"), host_api::ConnectionTarget(EmbeddedConnection{0}));
}

TEST(ParseConnectionUrl, Failures) {
  const std::pair<const char*, const char*> cases[] = {
      {"ftp://x", "Unknown connection type 'ftp'"},
      {"http://127.0.0.1:39051", "Unknown connection type 'http'"},
      {"", "Unknown connection type ''"},
  };
  for (const auto& [url, message] : cases) {
    try {
      parseConnectionUrl(url);
      // Reached only if nothing was thrown. Another exception type is not caught below and fails
      // the test as well.
      ADD_FAILURE() << url;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  // A port must fit into 16 bits, so at most 65535.
  EXPECT_THROW(parseConnectionUrl("grpc://host:99999"), std::invalid_argument);
}

TEST(ParseCommandLineOptions, Values) {
  auto r = parseCommandLineOptions({});
  ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(r));
  EXPECT_FALSE(std::get<CommandLineOptions>(r).connection);
  EXPECT_FALSE(std::get<CommandLineOptions>(r).location);

  // Covers both spellings, the value as the next argument and after an equals sign.
  r = parseCommandLineOptions({"--connection", "grpc://a:1", "--location=/instance/0/rondelay"});
  ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(r));
  EXPECT_EQ(std::get<CommandLineOptions>(r).connection, "grpc://a:1");
  EXPECT_EQ(std::get<CommandLineOptions>(r).location, "/instance/0/rondelay");
}

TEST(ParseCommandLineOptions, HelpWinsOverOtherOptions) {
  // The ftp address would be refused as a connection, yet help still exits with 0.
  const auto r = parseCommandLineOptions({"--connection", "ftp://x", "--help"});
  ASSERT_TRUE(std::holds_alternative<CommandLineExit>(r));
  EXPECT_EQ(std::get<CommandLineExit>(r).status, 0);
  EXPECT_EQ(std::get<CommandLineExit>(r).output, commandLineUsage() + "\n");
}

TEST(ParseCommandLineOptions, ParseErrorsExit64WithUsage) {
  // An unknown option, and a known one without its value.
  for (const auto& args : {std::vector<std::string>{"--nope"}, std::vector<std::string>{"--connection"}}) {
    const auto r = parseCommandLineOptions(args);
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(r));
    const auto& exit = std::get<CommandLineExit>(r);
    EXPECT_EQ(exit.status, 64);
    // The error text comes first and is not compared; only the usage block after it is.
    EXPECT_NE(exit.output.find("\n\nUsage:\n" + commandLineUsage()), std::string::npos) << exit.output;
  }
}

TEST(CommandLineUsage, ListsTheOptionsWithTheirHelp) {
  const std::string usage = commandLineUsage();
  EXPECT_NE(usage.find("--connection=<URL>"), std::string::npos);
  EXPECT_NE(usage.find("A path that decides which page is shown initially. Example: /instance/0/rondelay"),
            std::string::npos);
  EXPECT_NE(usage.find("--help"), std::string::npos);
  EXPECT_NE(usage.find("Explains possible command line options."), std::string::npos);
}

}  // namespace
}  // namespace vornakit::app
