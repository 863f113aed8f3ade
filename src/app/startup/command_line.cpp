/*
 * Turns the process arguments into option values, or into an exit status with text to print. The
 * parser setup and the usage text both loop over one option table, so an entry added there reaches
 * both, while its value must still be read at the end of parsing. A connection URL stays plain
 * text during parsing; a bad one is noticed only when parseConnectionUrl turns it into a target.
 */
#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QUrl>
#include <stdexcept>

namespace vornakit::app {
namespace {

struct OptionSpec {
  const char* name;
  const char* valueHelp;  // null for a flag or an option without value help
  bool takesValue;
  const char* help;
};

constexpr OptionSpec kOptions[] = {
    {"connection", "URL", true,
     "Decides how the app connects to the Vornakit Plug-In, for example grpc://127.0.0.1:39051 for the plug-in "
     "on this machine listening on port 39051."},
    {"location", nullptr, true, "A path that decides which page is shown initially. Example: /instance/0/rondelay"},
    {"help", nullptr, false, "Explains possible command line options."},
};

}  // namespace

host_api::ConnectionTarget parseConnectionUrl(std::string_view text) {
  const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
  // Empty text also makes an invalid QUrl, but it passes on to the last throw and is reported as
  // an unknown connection type.
  if (!url.isValid() && !text.empty()) {
    throw std::invalid_argument("Invalid connection URL '" + std::string(text) + "': " +
                                url.errorString().toStdString());
  }
  const std::string scheme = url.scheme().toStdString();
  if (scheme == "grpc") return host_api::GrpcConnection{url.host().toStdString(), url.port(host_api::kDefaultGrpcPort)};
  if (scheme == "embedded") return host_api::EmbeddedConnection{static_cast<uint32_t>(url.port(0))};
  throw std::invalid_argument("Unknown connection type '" + scheme + "'");
}

std::string commandLineUsage() {
  std::vector<std::pair<std::string, std::string>> rows;
  size_t width = 0;
  for (const auto& o : kOptions) {
    std::string left = std::string("--") + o.name;
    if (o.takesValue && o.valueHelp) left += std::string("=<") + o.valueHelp + ">";
    width = std::max(width, left.size());
    rows.emplace_back(left, o.help);
  }
  std::string usage;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) usage += '\n';
    // The longest left column, "--connection=<URL>", has 18 characters, so "--help" with 6 gets 18
    // - 6 + 4 = 16 spaces and every help text starts at column 22.
    usage += rows[i].first + std::string(width - rows[i].first.size() + 4, ' ') + rows[i].second;
  }
  return usage;
}

std::variant<CommandLineOptions, CommandLineExit> parseCommandLineOptions(const std::vector<std::string>& args) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const auto& o : kOptions) {
    QCommandLineOption option(QString::fromUtf8(o.name), QString::fromUtf8(o.help));
    // Qt lets an option take a value only if its value name is not empty, hence the fallback for
    // "location".
    if (o.takesValue) option.setValueName(QString::fromUtf8(o.valueHelp ? o.valueHelp : "value"));
    parser.addOption(option);
  }
  // The parser skips the first entry as the program name, which args does not contain.
  QStringList list{QStringLiteral("vornakit-app")};
  for (const auto& a : args) list << QString::fromStdString(a);
  // Unlike process(), parse() returns on an error instead of ending the program. It runs before
  // the help check, so --help next to an unknown option still yields 64.
  if (!parser.parse(list)) {
    return CommandLineExit{64, parser.errorText().toStdString() + "\n\nUsage:\n" + commandLineUsage() + "\n"};
  }
  if (parser.isSet("help")) return CommandLineExit{0, commandLineUsage() + "\n"};
  CommandLineOptions options;
  if (parser.isSet("connection")) options.connection = parser.value("connection").toStdString();
  if (parser.isSet("location")) options.location = parser.value("location").toStdString();
  return options;
}

}  // namespace vornakit::app
