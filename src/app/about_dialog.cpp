/*
 * Builds two modal dialogs: a message box with the application's name, version and legal notice,
 * and a browser for the bundled licence texts that opens from a button in that box. Both draw on
 * one table that pairs each package name with a Qt resource path, and a text is read from its
 * resource only when its row is selected. The dialogs are returned unopened and delete themselves
 * on close, so a caller shows them and must not use the pointer afterwards.
 */
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The resource lives in this library; a static library needs it registered by name.
static void initLicenceResources() {
  // Q_INIT_RESOURCE declares the function it calls, so it must be expanded outside any namespace;
  // within vornakit::app the symbol would not be found at link time.
  Q_INIT_RESOURCE(licenses);
}

namespace vornakit::app {

namespace {

QString headerText() {
  return QString::fromLatin1(kApplicationName) + QStringLiteral(" ") +
         QString::fromLatin1(kApplicationVersion) + QStringLiteral("\n") + QString::fromLatin1(kLegalNotice);
}

}  // namespace

const std::vector<BundledLicence>& bundledLicences() {
  // Built once, on the first call. Registering the resources in the same initializer ensures that
  // the paths can be opened by the time a caller gets them.
  static const std::vector<BundledLicence> licences = [] {
    initLicenceResources();
    const std::pair<const char*, const char*> entries[] = {
        {"Qt 6 (Base)", "qt-base.txt"},
        {"Qt 6 (SVG)", "qt-svg.txt"},
        {"gRPC", "grpc.txt"},
        {"Protocol Buffers", "protobuf.txt"},
        {"Abseil", "abseil.txt"},
        {"c-ares", "c-ares.txt"},
        {"RE2", "re2.txt"},
        {"zlib", "zlib.txt"},
        {"OpenSSL", "openssl.txt"},
        {"libsodium", "libsodium.txt"},
        {"JSON for Modern C++", "nlohmann-json.txt"},
        {"DejaVu fonts", "dejavu-fonts.txt"},
        {"Material Design icons", "material-icons.txt"},
        {"Apache License 2.0", "Apache-2.0.txt"},
        {"GNU Lesser General Public License 3.0", "LGPL-3.0.txt"},
        {"GNU General Public License 3.0", "GPL-3.0.txt"},
    };
    std::vector<BundledLicence> out;
    for (const auto& [package, file] : entries) {
      // For example, "zlib.txt" becomes ":/vornakit/licenses/zlib.txt".
      out.push_back(
          {QString::fromLatin1(package), QStringLiteral(":/vornakit/licenses/") + QString::fromLatin1(file)});
    }
    return out;
  }();
  return licences;
}

// Gives an empty string if the resource cannot be opened, which the licence list shows as an empty
// text pane.
QString bundledLicenceText(const BundledLicence& licence) {
  QFile file(licence.resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QMessageBox* createAboutDialog(QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kApplicationName));
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromLatin1(kApplicationName));
  box->setInformativeText(QStringLiteral("Version ") + QString::fromLatin1(kApplicationVersion) +
                          QStringLiteral("\n\n") + QString::fromLatin1(kLegalNotice));
  box->setIcon(QMessageBox::Information);
  QPushButton* licences = box->addButton(QStringLiteral("Licences"), QMessageBox::ActionRole);
  licences->setObjectName(QStringLiteral("licencesButton"));
  box->addButton(QMessageBox::Close);
  // An action-role button would close the box; keep it open under the licence list.
  licences->disconnect();
  // Connected after the disconnect() above, which would otherwise drop this handler too. The box
  // is the parent of the new dialog, so destroying the box also destroys an open licence list.
  QObject::connect(licences, &QPushButton::clicked, box, [box] { createLicencesDialog(box)->open(); });
  box->setModal(true);
  return box;
}

QDialog* createLicencesDialog(QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Licences"));
  dialog->setModal(true);
  dialog->resize(800, 560);
  auto* column = new QVBoxLayout(dialog);
  auto* header = new QLabel(headerText(), dialog);
  header->setTextFormat(Qt::PlainText);
  header->setObjectName(QStringLiteral("licencesHeader"));
  column->addWidget(header);
  auto* splitter = new QSplitter(dialog);
  auto* list = new QListWidget(splitter);
  list->setObjectName(QStringLiteral("licencePackages"));
  auto* text = new QPlainTextEdit(splitter);
  text->setObjectName(QStringLiteral("licenceText"));
  text->setReadOnly(true);
  for (const auto& licence : bundledLicences()) list->addItem(licence.package);
  // The row number is used as an index into bundledLicences(), so the list must keep the table's
  // order and stay unsorted. Qt reports row -1 when no item is current.
  QObject::connect(list, &QListWidget::currentRowChanged, text, [text](int row) {
    const auto& all = bundledLicences();
    if (row < 0 || row >= static_cast<int>(all.size())) return;
    text->setPlainText(bundledLicenceText(all[static_cast<std::size_t>(row)]));
  });
  splitter->setStretchFactor(1, 3);
  column->addWidget(splitter, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // A Close button has the reject role, so its click arrives as rejected().
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  column->addWidget(buttons);
  // Must follow the connect above: the change from no row to row 0 loads the first text.
  list->setCurrentRow(0);
  return dialog;
}

}  // namespace vornakit::app
