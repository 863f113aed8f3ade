/*
 * Builds two themed dialogs from the application constants and a fixed licence table, the second
 * opened from a button of the first. The table is made on first use, which also registers the Qt
 * resources its paths point into. The licence dialog fills its list from that table and uses the
 * row number to find the entry again; the stored text then passes through bundledLicenceText and
 * readableLicenceText into a read-only pane. Both create functions return a dialog that is not yet
 * shown and that deletes itself when closed.
 */
#include "app/dialogs/about_dialog.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <memory>

#include "app/dialogs/licence_text.h"
#include "ui_kit/logos.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"

// The resource lives in this library; a static library needs it registered by name.
static void initLicenceResources() {
  // Q_INIT_RESOURCE declares an external function, so it has to be used outside any namespace;
  // that is why this helper stands above vornakit::app.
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
  // Built once, on the first call, and shared from then on, so the returned reference stays valid
  // and the resources are registered before a caller can see a path.
  static const std::vector<BundledLicence> licences = [] {
    initLicenceResources();
    // This order is the order of the rows in the licence dialog. The last three entries are
    // general licence texts rather than packages.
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
        {"simdjson", "simdjson.txt"},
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

QString bundledLicenceText(const BundledLicence& licence) {
  QFile file(licence.resource);
  // A resource that cannot be opened gives an empty string, which readableLicenceText passes
  // through unchanged, so the pane is blank instead of showing an error.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

ui_kit::DialogFrame* createAboutDialog(ui_kit::UiEnvironment& env, QWidget* parent) {
  const ui_kit::Theme& theme = env.currentTheme();
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 8);
  column->setSpacing(6);
  auto* logo = new ui_kit::LogoText(env, QStringLiteral("vornakit"), theme.colors.primary, 40, content);
  column->addWidget(logo, 0, Qt::AlignHCenter);
  auto* name = ui_kit::makeStyledLabel(env, QString::fromLatin1(kApplicationName), theme.text.title,
                                       std::nullopt, content);
  name->setObjectName(QStringLiteral("aboutName"));
  auto* version =
      ui_kit::makeStyledLabel(env, QStringLiteral("Version ") + QString::fromLatin1(kApplicationVersion),
                              theme.text.body, theme.colors.onSurfaceVariant, content);
  version->setObjectName(QStringLiteral("aboutVersion"));
  auto* notice = ui_kit::makeStyledLabel(env, QString::fromLatin1(kLegalNotice), theme.text.bodySmall,
                                         theme.colors.onSurfaceVariant, content);
  notice->setObjectName(QStringLiteral("aboutNotice"));
  notice->setWordWrap(true);
  for (QLabel* label : {name, version, notice}) {
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
  }
  // The action has to be handed to the constructor of the very dialog it needs, so it captures a
  // shared slot that is filled in just after construction. The QPointer inside turns null when the
  // dialog is destroyed, and it does not keep the dialog alive.
  auto holder = std::make_shared<QPointer<ui_kit::DialogFrame>>();
  std::vector<ui_kit::DialogAction> actions{{QStringLiteral("Licences"),
                                             [&env, holder] {
                                               // The about box is the parent, so the licence list
                                               // opens over it and is destroyed along with it.
                                               if (*holder) createLicencesDialog(env, *holder)->open();
                                             },
                                             std::nullopt}};
  auto* box = new ui_kit::DialogFrame(env, QStringLiteral("About ") + QString::fromLatin1(kApplicationName),
                                      content, std::move(actions), parent, 420);
  *holder = box;
  box->setObjectName(QStringLiteral("aboutDialog"));
  // Closing destroys the dialog; callers must neither delete it afterwards nor keep a plain
  // pointer to it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (QPushButton* licences = box->actionButton(QStringLiteral("Licences")))
    licences->setObjectName(QStringLiteral("licencesButton"));
  return box;
}

ui_kit::DialogFrame* createLicencesDialog(ui_kit::UiEnvironment& env, QWidget* parent) {
  const ui_kit::Theme& theme = env.currentTheme();
  auto* content = new QWidget;
  content->setMinimumHeight(480);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  auto* header = ui_kit::makeStyledLabel(env, headerText(), theme.text.bodySmall,
                                         theme.colors.onSurfaceVariant, content);
  header->setObjectName(QStringLiteral("licencesHeader"));
  header->setAlignment(Qt::AlignHCenter);
  column->addWidget(header);
  auto* splitter = new QSplitter(content);
  auto* list = new QListWidget(splitter);
  list->setObjectName(QStringLiteral("licencePackages"));
  list->setFont(env.font(theme.text.body));
  list->setFrameShape(QFrame::NoFrame);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* text = new QPlainTextEdit(splitter);
  text->setObjectName(QStringLiteral("licenceText"));
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFont(env.font(theme.text.bodySmall));
  // Items are added in table order and nothing else goes into the list, so row N is entry N of
  // bundledLicences(). Sorting or filtering the list would break that match.
  for (const auto& licence : bundledLicences()) list->addItem(licence.package);
  QObject::connect(list, &QListWidget::currentRowChanged, text, [text](int row) {
    const auto& all = bundledLicences();
    // Qt reports row -1 when no item is current; the text shown last then stays.
    if (row < 0 || row >= static_cast<int>(all.size())) return;
    text->setPlainText(readableLicenceText(bundledLicenceText(all[static_cast<std::size_t>(row)])));
  });
  // Index 1 is the text pane, which is favoured when the dialog gets wider.
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({270, 490});
  column->addWidget(splitter, 1);
  // Has to come after the connect above: this selection emits the signal that loads the first
  // licence text.
  list->setCurrentRow(0);
  auto* dialog = new ui_kit::DialogFrame(env, QStringLiteral("Licences"), content, {}, parent, 800);
  dialog->setObjectName(QStringLiteral("licencesDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

}  // namespace vornakit::app
