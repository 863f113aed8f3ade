#pragma once
// The About dialog: the application's name, version and a short legal notice, with a "Licences"
// button that lists the licence texts of the open-source packages the app is built with.
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <vector>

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
// The text of a bundled licence; empty when the resource is missing.
QString bundledLicenceText(const BundledLicence& licence);

// A standard about box; its "Licences" button opens the licence list.
QMessageBox* createAboutDialog(QWidget* parent);

// The licence list: headed by the name, version and notice, one section per package.
QDialog* createLicencesDialog(QWidget* parent);

}  // namespace vornakit::app
