/*
 * Connects help items to web pages and supplies the help menu. A hovered item is turned into an
 * address from its scope and path, and the environment's launcher opens it. The menu entries carry
 * their own help items, and their actions run later, through pointers to the environment and the
 * container.
 */
#include "app/frame/help_menu.h"

#include "ui_kit/documentation_link.h"
#include "ui_kit/screen_area_view.h"

namespace vornakit::app {

std::optional<QUrl> documentationUrl(const ui_kit::HelpItem& item) {
  if (!item.key) return std::nullopt;
  const auto link = ui_kit::documentationLink(item.key->scope.toStdString(), item.key->path.toStdString());
  // A key alone is not enough: the link lookup can also yield nothing, and both cases end as "no
  // address".
  if (!link) return std::nullopt;
  return QUrl(QString::fromStdString(*link));
}

bool openHoveredHelp(ui_kit::UiEnvironment& env) {
  const auto& hovered = env.hoveredHelp.value();
  // Each test guards the access that follows it; a remembered entry that is no longer hovered does
  // not count.
  if (!hovered || !hovered->hovered || !hovered->item) return false;
  const auto url = documentationUrl(*hovered->item);
  // Without an address the launcher is not called; otherwise its result is the answer.
  return url && env.urlLauncher().open(*url);
}

std::vector<ui_kit::MenuEntry> helpMenuEntries(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container,
                                               std::function<void()> openAbout) {
  auto help = [](const char* key, const char* text) {
    return ui_kit::HelpItem::of(QStringLiteral("vornakit"), QString::fromLatin1(key))
        .described(QString::fromLatin1(text));
  };
  // The lambdas copy these pointers, so the environment and the container must outlive the
  // returned entries.
  auto* envPtr = &env;
  auto* containerPtr = &container;
  std::vector<ui_kit::MenuEntry> entries;
  entries.push_back({QStringLiteral("Open Vornakit reference"),
                     help("title-bar/open-vornakit-reference", "Opens the Vornakit Reference online."),
                     [envPtr] {
                       envPtr->urlLauncher().open(
                           QUrl(QString::fromStdString(ui_kit::documentationBaseUrl() + "vornakit")));
                     },
                     std::nullopt});
  entries.push_back(
      {QStringLiteral("Open Vornakit website"),
       help("title-bar/open-vornakit-website", "Opens the Vornakit product page."),
       [envPtr] { envPtr->urlLauncher().open(QUrl(QString::fromStdString(ui_kit::productWebsiteUrl()))); },
       std::nullopt});
  // The action flips the value current at the click, while the state stored in the entry is read
  // once, here. The entries have to be built again to show a new state.
  entries.push_back(
      {QStringLiteral("Highlight screen areas"),
       help("title-bar/highlight-screen-areas", "Highlights the most important areas of the main screen."),
       [containerPtr] {
         containerPtr->update(ui_kit::highlightScreenAreasProvider, [](bool on) { return !on; });
       },
       container.read(ui_kit::highlightScreenAreasProvider)});
  entries.push_back({QStringLiteral("About..."),
                     help("title-bar/about", "Shows the about screen for the Vornakit App."),
                     std::move(openAbout), std::nullopt});
  return entries;
}

}  // namespace vornakit::app
