#include "app/dialogs/licence_text.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace vornakit::app {

namespace {

// "License: MIT" gives the name "License" and the first line "MIT"; the indented lines below it go
// to `more`.
struct Field {
  QString name;
  QString firstLine;
  QStringList more;  // continuation lines, their leading marker removed
};

using Paragraph = std::vector<Field>;

// Ignores case and returns the first match, or null. The pointer leads into `paragraph`, so it is
// valid only while that vector is unchanged.
const Field* fieldOf(const Paragraph& paragraph, const QString& name) {
  for (const Field& f : paragraph) {
    if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  }
  return nullptr;
}

std::vector<Paragraph> paragraphsOf(const QString& text) {
  static const QRegularExpression fieldLine(QStringLiteral("^([A-Za-z][A-Za-z0-9-]*):[ \\t]?(.*)$"));
  // Starts with one empty paragraph so that back() is valid from the first line on.
  std::vector<Paragraph> paragraphs(1);
  for (QString line : text.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty()) {
      // Several blank lines in a row still open just one new paragraph.
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
      continue;
    }
    if (line.front().isSpace()) {
      if (paragraphs.back().empty()) continue;  // a stray continuation: nothing to continue
      // Removes one leading character only, so deeper indentation in a licence body survives.
      QString rest = line.mid(1);
      if (rest.trimmed() == QLatin1String(".")) rest.clear();  // an empty line inside a value
      paragraphs.back().back().more.push_back(rest);
      continue;
    }
    const auto match = fieldLine.match(line);
    // Unindented lines that are not "Name: value", such as "#" comments, are dropped.
    if (!match.hasMatch()) continue;
    paragraphs.back().push_back({match.captured(1), match.captured(2).trimmed(), {}});
  }
  // Blank lines at the end, or input without any field, leave an empty last paragraph.
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

bool onlyPackaging(const Field& files) {
  QStringList patterns =
      files.firstLine.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  for (const QString& more : files.more)
    patterns += more.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (patterns.isEmpty()) return false;
  for (const QString& p : patterns) {
    if (!p.startsWith(QLatin1String("debian/"))) return false;
  }
  return true;
}

QStringList copyrightLines(const Field* copyright) {
  QStringList lines;
  if (!copyright) return lines;
  if (!copyright->firstLine.isEmpty()) lines.push_back(copyright->firstLine);
  for (const QString& more : copyright->more) {
    if (!more.trimmed().isEmpty()) lines.push_back(more.trimmed());
  }
  // Shown after a "©" of our own.
  static const QRegularExpression mark(QStringLiteral("^(copyright\\b|\\(c\\)|©|[\\s:])+"),
                                       QRegularExpression::CaseInsensitiveOption);
  for (QString& line : lines) line.remove(mark);
  lines.removeAll(QString());
  return lines;
}

struct LicenceGroup {
  QString name;
  QStringList holders;
};

}  // namespace

QString readableLicenceText(const QString& text) {
  const auto paragraphs = paragraphsOf(text);
  if (paragraphs.empty() || !fieldOf(paragraphs.front(), QStringLiteral("Format"))) return text;

  std::vector<LicenceGroup> groups;
  std::vector<std::pair<QString, QStringList>> texts;  // licence name, body
  // The first body stored under a name wins; later ones with the same name are ignored.
  auto addText = [&texts](const QString& name, const QStringList& body) {
    for (const auto& [known, unused] : texts) {
      if (known == name) return;
    }
    texts.emplace_back(name, body);
  };
  std::vector<std::pair<QString, QStringList>> standalone;
  for (const Paragraph& p : paragraphs) {
    const Field* licence = fieldOf(p, QStringLiteral("License"));
    const Field* files = fieldOf(p, QStringLiteral("Files"));
    // The header paragraph may have a License field of its own; it is not a group of files.
    if (!licence || fieldOf(p, QStringLiteral("Format"))) continue;
    if (!files) {
      standalone.emplace_back(licence->firstLine, licence->more);
      continue;
    }
    if (onlyPackaging(*files)) continue;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const LicenceGroup& g) { return g.name == licence->firstLine; });
    // insert may move the vector's storage, so the iterator is taken from its result.
    if (group == groups.end()) group = groups.insert(groups.end(), {licence->firstLine, {}});
    for (const QString& holder : copyrightLines(fieldOf(p, QStringLiteral("Copyright")))) {
      if (!group->holders.contains(holder)) group->holders.push_back(holder);
    }
    if (!licence->more.isEmpty()) addText(licence->firstLine, licence->more);
  }
  // With no group left to show, the original text is returned so that no licence information is
  // lost.
  if (groups.empty()) return text;
  // The full texts of the licences that the shipped files are under (not those of the packaging only).
  for (const auto& [name, body] : standalone) {
    // A substring test, because a group's name can combine licences: "Apache-2.0 or MIT" brings in
    // both the "Apache-2.0" and the "MIT" text.
    const bool used = std::any_of(groups.begin(), groups.end(),
                                  [&name](const LicenceGroup& g) { return g.name.contains(name); });
    if (used) addText(name, body);
  }

  QStringList out;
  const Paragraph& header = paragraphs.front();
  if (const Field* name = fieldOf(header, QStringLiteral("Upstream-Name"))) out.push_back(name->firstLine);
  if (const Field* source = fieldOf(header, QStringLiteral("Source")))
    out.push_back(QStringLiteral("Source: ") + source->firstLine);
  for (const LicenceGroup& g : groups) {
    out.push_back(QString());
    out.push_back(QStringLiteral("Licence: ") + g.name);
    for (const QString& holder : g.holders) out.push_back(QStringLiteral("    © ") + holder);
  }
  for (const auto& [name, body] : texts) {
    out.push_back(QString());
    out.push_back(QString());
    out.push_back(QStringLiteral("Licence text: ") + name);
    out.push_back(QString());
    for (const QString& line : body) out.push_back(line);
  }
  // Trimming also removes the blank line that would come first when the header has neither name
  // nor source.
  return out.join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
}

}  // namespace vornakit::app
