#pragma once
// The About dialog: the application's name, version and a short legal notice, with a "Licences"
// button that lists the licence texts of the open-source packages the app is built with. Both are
// dialogs of the kit, so they follow the theme.
#include <QString>
#include <vector>

class QWidget;

namespace vornakit::ui_kit {
class DialogFrame;
class UiEnvironment;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

inline constexpr const char* kApplicationName = "Vornakit App";
inline constexpr const char* kApplicationVersion = VORNAKIT_APP_VERSION;
inline constexpr const char* kLegalNotice =
    "Made for musicians who play REAPER live. Provided as is, without warranty.";

struct BundledLicence {
  QString package;
  QString resource;  // Qt resource path of the licence text
};
// The packages the app uses, each with its bundled licence text; the full licence texts they refer to
// come last.
const std::vector<BundledLicence>& bundledLicences();
// The text of a bundled licence as stored; empty when the resource is missing.
QString bundledLicenceText(const BundledLicence& licence);

// Name, version and notice; its "Licences" action opens the licence list over it.
ui_kit::DialogFrame* createAboutDialog(ui_kit::UiEnvironment& env, QWidget* parent);

// The licence list: headed by the name, version and notice; the packages on the left, the readable
// licence of the chosen one on the right.
ui_kit::DialogFrame* createLicencesDialog(ui_kit::UiEnvironment& env, QWidget* parent);

}  // namespace vornakit::app
