/*
 * Shows the control layout of one unit with its mapping labels and lets the user pick the unit,
 * edit the layout and change how it is drawn. What the page displays comes from providers in the
 * container. Clicks and menu entries write to those providers or to the layout holder, and a
 * StateWatcher then calls refresh(), which reads the current values again and adjusts the widgets.
 * The viewer comes from a replaceable factory, by default a plain sketch that follows the same
 * data through a watcher of its own. Taps on the viewer are picked up by an event filter and hide
 * or show the header and intro.
 */
#include "controllers/projection/projection_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>

#include "controllers/choice_chip_row.h"
#include "controllers/projection/layout_editor.h"
#include "controllers/projection/palette_view.h"
#include "controllers/projection/projection_state.h"
#include "host_api/service_providers.h"
#include "host_api/unit_state.h"
#include "platform/error_sink.h"
#include "platform/path_navigator.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/toolbar_icon_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {

namespace {

using model::ControlAppearance;
using model::ControlBorderStyle;
using model::KnobwireProjectionSettings;

// Rounds to the nearest whole pixel, halves away from zero, so a scaled value of 37.5 becomes 38
// where a plain cast would cut it to 37.
int px(const ui_kit::UiEnvironment& env, double logical) {
  return static_cast<int>(std::lround(env.scaled(logical)));
}

// Flattens two kinds of absence into one: the provider may hold no value yet, or hold a value that
// is itself an empty optional because there is no unit. Both come back as nullopt.
std::optional<ProjectionUnitData> presentData(platform::ProviderContainer& container) {
  const auto& data = container.read(projectionDataProvider);
  if (const auto* value = data.valueOrNull()) return *value;
  return std::nullopt;
}

// The drawing of a layout without the canvas's control views: each control's outline, scaled to fit,
// with its first mapping label; the states without a layout as one line of text.
class LayoutSketch : public QWidget {
 public:
  // The watcher reports later changes; the direct refresh() call fills message_ and data_ for the
  // first paint.
  LayoutSketch(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
      : QWidget(parent), env_(env), container_(container) {
    setObjectName(QStringLiteral("layoutSketch"));
    setMinimumSize(px(env, 200), px(env, 150));
    watcher_.watch(container, projectionDataProvider, ui_kit::settingsStateProvider).watchLook(env);
    refresh();
  }

 protected:
  // Paints from message_ and data_ alone, which refresh() prepared. A message takes precedence and
  // ends the painting, so text and layout are not drawn over each other.
  void paintEvent(QPaintEvent*) override {
    const auto& theme = env_.currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(env_.font(theme.text.body));
    p.setPen(theme.colors.onSurfaceVariant);
    if (!message_.isEmpty()) {
      p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message_);
      return;
    }
    if (!data_) return;
    const auto& layout = data_->compartmentData.customData;
    // The extent is measured from the origin to the farthest right and bottom edges. Each position
    // is widened to 64 bits before the addition, so a large x plus width cannot wrap around in a
    // narrower type.
    std::int64_t w = 0;
    std::int64_t h = 0;
    for (const auto& c : layout.controls) {
      w = std::max<std::int64_t>(w, std::int64_t{c.x} + c.width);
      h = std::max<std::int64_t>(h, std::int64_t{c.y} + c.height);
    }
    // The smaller ratio applies to both axes, which keeps the proportions. A layout of 400 by 200
    // in a widget of 200 by 150 gives min(0.5, 0.75) = 0.5. A layout without extent gets 1.0
    // instead of a division by zero.
    const double scale = w > 0 && h > 0 ? std::min(width() / double(w), height() / double(h)) : 1.0;
    p.setFont(env_.font(theme.text.smallLabel));
    for (const auto& c : layout.controls) {
      const QRectF box(c.x * scale, c.y * scale, c.width * scale,
                       (c.shape == ControlShape::circle ? c.width : c.height) * scale);
      p.setPen(QPen(theme.colors.primary, 2));
      p.setBrush(Qt::NoBrush);
      // The pen is 2 wide and centred on the outline, so it reaches 1 to either side. Pulling the
      // shape in by 1 keeps the whole stroke inside the control's box.
      if (c.shape == ControlShape::circle)
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
      else
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);
      // The label stays empty when the control has no mappings, when the first id matches none of
      // the unit's mappings, or when that mapping yields no label.
      QString label;
      if (!c.mappings.empty())
        if (const auto* m = mappingById(data_->compartmentData, c.mappings.front()))
          label = QString::fromStdString(mappingLabel(*m).value_or(""));
      p.setPen(theme.colors.onSurface);
      p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, label);
    }
  }

 private:
  // Turns the provider's state into either a message or a layout. data_ is emptied first, so a
  // layout from an earlier state does not survive a change to loading, error or no unit. The later
  // branches dereference valueOrNull() without a check and depend on loading and error having been
  // ruled out before them.
  void refresh() {
    const auto& data = container_.read(projectionDataProvider);
    data_.reset();
    if (data.isLoading()) {
      message_ = QStringLiteral("Loading...");
    } else if (data.hasError()) {
      const QString text = QString::fromStdString(data.errorText());
      // message_ still holds the text of the previous refresh here. Comparing with it reports an
      // error once while it persists, although refresh() may run again for another reason, such as
      // a change of settings.
      if (text != message_) platform::reportError(data.error());
      message_ = text;
    } else if (!*data.valueOrNull()) {
      message_ = QStringLiteral("No unit to project");
    } else if ((*data.valueOrNull())->compartmentData.mappings.empty()) {
      message_ = QStringLiteral("Nothing to project!");
    } else {
      // An empty message is what lets paintEvent() go on to the layout. data_ receives its own
      // copy, so painting later does not depend on the provider's value staying in place.
      message_.clear();
      data_ = *data.valueOrNull();
    }
    update();
  }

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QString message_;
  std::optional<ProjectionUnitData> data_;
  // Declared last, so it is destroyed before the other members that its callback writes to.
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// A small sample of an appearance or a border style, as the menu entry's icon.
QIcon sampleIcon(const ui_kit::Theme& theme, ControlAppearance appearance, ControlBorderStyle border) {
  // Draws one circle that stands for the given combination. The menu varies one argument per entry
  // and holds the other fixed: solid for the coloring sample, outlined for the border sample.
  QPixmap pixmap(36, 36);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const bool filled =
      appearance == ControlAppearance::filled || appearance == ControlAppearance::filledAndOutlined;
  // Mono concerns the outline: it takes the neutral onSurface color, while a fill stays in the
  // primary color. filledAndOutlined counts as both, which makes its outline stand out from its
  // fill.
  const bool mono =
      appearance == ControlAppearance::outlinedMono || appearance == ControlAppearance::filledAndOutlined;
  p.setBrush(filled ? QBrush(theme.colors.primary) : Qt::NoBrush);
  QPen pen(mono ? theme.colors.onSurface : theme.colors.primary, 3,
           border == ControlBorderStyle::dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
  // A plain fill with a solid border gets no pen, as the outline would have the fill's own color.
  // With a dotted border the pen stays, so that the dots can show.
  p.setPen(appearance == ControlAppearance::filled && border == ControlBorderStyle::solid ? Qt::NoPen : pen);
  // The circle spans 4 to 32, and half of the pen width of 3 adds 1.5 on each side. The stroke
  // thus runs from 2.5 to 33.5 and is not clipped by the 36 pixel pixmap.
  p.drawEllipse(QRectF(4, 4, 28, 28));
  return QIcon(pixmap);
}

// The handler is tied to the button and ends with it. It runs inside runGuarded because an
// exception must not leave a slot and pass through Qt's event loop. The caller still has to put
// the button into a layout.
QToolButton* smallButton(QWidget* parent, const QString& text, const QString& name,
                         std::function<void()> onClick) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setObjectName(name);
  button->setAutoRaise(true);
  QObject::connect(button, &QToolButton::clicked, button,
                   [onClick = std::move(onClick)] { platform::runGuarded([&] { onClick(); }); });
  return button;
}

// A menu row 48 high: the name, then its controls.
QWidgetAction* menuRow(ui_kit::UiEnvironment& env, QMenu* menu, const QString& name,
                       const QString& objectName, const std::function<void(QWidget*, QHBoxLayout*)>& fill) {
  // A widget action keeps the menu open while the buttons inside it are clicked, so a size can be
  // stepped several times in a row. The action takes ownership of the row through
  // setDefaultWidget().
  auto* action = new QWidgetAction(menu);
  auto* row = new QWidget(menu);
  row->setObjectName(objectName);
  row->setFixedHeight(px(env, 48));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(px(env, 12), 0, px(env, 8), 0);
  auto* label = new QLabel(name, row);
  label->setTextFormat(Qt::PlainText);
  // The stretch of 1 gives the label the spare width and pushes the controls to the right edge. It
  // is added before fill() runs, so fill can place a widget in front of it by inserting at index
  // 0.
  layout->addWidget(label, 1);
  fill(row, layout);
  action->setDefaultWidget(row);
  menu->addAction(action);
  return action;
}

}  // namespace

// Gives the sketch the signature of a ProjectionViewerFactory, so the class itself can stay
// private to this file.
QWidget* layoutSketchViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                            QWidget* parent) {
  return new LayoutSketch(env, container, parent);
}

// ProjectionPage reads the factory once, in its constructor, so a replacement set later affects
// pages built after it and not one that already exists. The pointer is dereferenced without a
// check and must not be null.
const platform::StateProvider<std::shared_ptr<const ProjectionViewerFactory>> projectionViewerFactoryProvider{
    "projectionViewerFactoryProvider",
    [] { return std::make_shared<const ProjectionViewerFactory>(layoutSketchViewer); }};

const char* const kProjectionIntroText =
    "This page can show visually how your controller is mapped.\n"
    "This only works if you use virtual sources in the main compartment and connect them to virtual targets "
    "in "
    "the controller compartment!";

// The position is part of the label, so two units with the same name still get different chips.
// refresh() passes the index plus 1.
QString unitChipLabel(std::size_t position, const host_api::KnownUnit& unit) {
  const auto& shown = unit.name.empty() ? unit.key : unit.name;
  return QStringLiteral("Unit ") + QString::number(position) + QStringLiteral(": ") +
         QString::fromStdString(shown);
}

// Unit 3 gives "/instance/.current/unit/3/projection". QString::number() ignores the locale, so a
// large id gets no group separators that would break the path.
QString projectionPathOfUnit(std::uint32_t unitId) {
  return QStringLiteral("/instance/.current/unit/") + QString::number(unitId) + QStringLiteral("/projection");
}

// The lower limit is 8: a step of -1 from 8 computes 7 and returns 8. A stored size below the
// limit jumps to it on the next step in either direction, for example from 5 with +1 to 8. There
// is no upper limit here.
KnobwireProjectionSettings withFontSizeStep(KnobwireProjectionSettings settings, int delta) {
  settings.fontSize = std::max<std::int64_t>(8, settings.fontSize + delta);
  return settings;
}

// Steps through a closed cycle: filled, outlined, filledAndOutlined, outlinedMono and back to
// filled, so four clicks return to the start. The switch has no default, which lets the compiler
// warn when an enumerator is added without a place in the cycle.
KnobwireProjectionSettings withNextAppearance(KnobwireProjectionSettings settings) {
  switch (settings.controlAppearance) {
    case ControlAppearance::filled:
      settings.controlAppearance = ControlAppearance::outlined;
      break;
    case ControlAppearance::outlined:
      settings.controlAppearance = ControlAppearance::filledAndOutlined;
      break;
    case ControlAppearance::filledAndOutlined:
      settings.controlAppearance = ControlAppearance::outlinedMono;
      break;
    case ControlAppearance::outlinedMono:
      settings.controlAppearance = ControlAppearance::filled;
      break;
  }
  return settings;
}

KnobwireProjectionSettings withOtherBorderStyle(KnobwireProjectionSettings settings) {
  settings.borderStyle = settings.borderStyle == ControlBorderStyle::solid ? ControlBorderStyle::dotted
                                                                           : ControlBorderStyle::solid;
  return settings;
}

// Reads the settings at the moment of the change, alters the projection part of a copy and stores
// the whole. Because nothing is taken from the time the menu was built, repeated clicks add up and
// other app settings keep their current values.
void changeProjectionSettings(
    platform::ProviderContainer& container,
    const std::function<KnobwireProjectionSettings(KnobwireProjectionSettings)>& change) {
  auto settings = container.read(ui_kit::settingsStateProvider);
  settings.knobwireProjectionSettings = change(settings.knobwireProjectionSettings);
  container.set(ui_kit::settingsStateProvider, settings);
}

// The holder still contains the layout of the unit shown before. It is emptied ahead of notify(),
// so that listeners such as layoutHolderRevisionProvider find no content of the former unit when
// they run.
void chooseProjectedUnit(platform::ProviderContainer& container, std::uint32_t unitId) {
  platform::navigateToPath(container, projectionPathOfUnit(unitId));
  const auto holder = container.read(controllerLayoutHolderProvider);
  holder->setContent(std::nullopt);
  holder->notify();
}

void toggleProjectionEditing(platform::ProviderContainer& container) {
  if (container.read(layoutEditorStateProvider)->isEditing())
    saveProjectionEdits(container);
  else
    startProjectionEditing(container);
}

// The text row appears in both modes. Coloring and border style are offered in view mode, the grid
// row while editing. Mode and settings are read once, so an open menu does not follow later
// changes of either.
QMenu* buildProjectionSettingsMenu(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("projectionSettingsMenu"));
  const auto settings = container.read(ui_kit::settingsStateProvider).knobwireProjectionSettings;
  const bool editing = container.read(layoutEditorStateProvider)->isEditing();
  // The handlers run long after this function has returned and hold this pointer, so the container
  // must outlive the menu.
  auto* c = &container;
  menuRow(env, menu, QStringLiteral("Text"), QStringLiteral("textSizeRow"),
          [c](QWidget* row, QHBoxLayout* layout) {
            layout->addWidget(smallButton(row, QStringLiteral("-"), QStringLiteral("fontSizeDecrease"), [c] {
              changeProjectionSettings(*c, [](auto s) { return withFontSizeStep(s, -1); });
            }));
            layout->addWidget(smallButton(row, QStringLiteral("+"), QStringLiteral("fontSizeIncrease"), [c] {
              changeProjectionSettings(*c, [](auto s) { return withFontSizeStep(s, 1); });
            }));
          });
  const auto& theme = env.currentTheme();
  if (!editing) {
    auto* coloring = menu->addAction(sampleIcon(theme, settings.controlAppearance, ControlBorderStyle::solid),
                                     QStringLiteral("Control coloring"));
    coloring->setObjectName(QStringLiteral("controlColoring"));
    // The menu is the context object of the connection, so the handler ends with it.
    QObject::connect(coloring, &QAction::triggered, menu, [c] {
      platform::runGuarded([&] { changeProjectionSettings(*c, withNextAppearance); });
    });
    auto* border = menu->addAction(sampleIcon(theme, ControlAppearance::outlined, settings.borderStyle),
                                   QStringLiteral("Control border style"));
    border->setObjectName(QStringLiteral("controlBorderStyle"));
    QObject::connect(border, &QAction::triggered, menu, [c] {
      platform::runGuarded([&] { changeProjectionSettings(*c, withOtherBorderStyle); });
    });
  } else {
    menuRow(env, menu, QStringLiteral("Grid"), QStringLiteral("gridRow"),
            [c, settings](QWidget* row, QHBoxLayout* layout) {
              auto* box = new QCheckBox(row);
              box->setObjectName(QStringLiteral("gridEnabled"));
              // Set before toggled is connected below, so showing the stored state does not write
              // the settings back.
              box->setChecked(settings.gridEnabled);
              layout->insertWidget(0, box);
              // The grid size belongs to the layout, so it is changed in the holder and is part of
              // what is being edited. Whether the grid is on is an app setting and takes effect
              // without saving the layout.
              const auto changeGrid = [c](int delta) {
                const auto holder = c->read(controllerLayoutHolderProvider);
                changeGridSize(*holder, delta);
              };
              auto* less = smallButton(row, QStringLiteral("-"), QStringLiteral("gridSizeDecrease"),
                                       [changeGrid] { changeGrid(-32); });
              auto* more = smallButton(row, QStringLiteral("+"), QStringLiteral("gridSizeIncrease"),
                                       [changeGrid] { changeGrid(32); });
              // The size buttons start out matching the stored state; the toggle handler below
              // keeps them in step from then on.
              less->setVisible(settings.gridEnabled);
              more->setVisible(settings.gridEnabled);
              layout->addWidget(less);
              layout->addWidget(more);
              QObject::connect(box, &QCheckBox::toggled, box, [c, less, more](bool on) {
                platform::runGuarded([&] {
                  less->setVisible(on);
                  more->setVisible(on);
                  changeProjectionSettings(*c, [on](auto s) {
                    s.gridEnabled = on;
                    return s;
                  });
                });
              });
            });
  }
  return menu;
}

// Builds the fixed widgets once and leaves the unit chips to refresh(). The closing refresh() uses
// the header, intro, palette and edit toggle without checking them, so it has to come after all of
// them exist.
ProjectionPage::ProjectionPage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  setObjectName(QStringLiteral("projectionPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(px(env, 16), px(env, 8), px(env, 16), 0);
  column->setSpacing(0);

  header_ = new QWidget(this);
  header_->setObjectName(QStringLiteral("projectionHeader"));
  headerRow_ = new QHBoxLayout(header_);
  headerRow_->setContentsMargins(0, 0, 0, px(env, 8));
  headerRow_->setSpacing(0);
  auto* title = new QLabel(QString::fromUtf8(kProjectionTitle), header_);
  title->setObjectName(QStringLiteral("projectionTitle"));
  title->setFont(env.font(env.currentTheme().text.title));
  ui_kit::followTextColor(env, title, [](const ui_kit::Theme& t) { return t.colors.onSurface; });
  headerRow_->addWidget(title);
  headerRow_->addSpacing(px(env, 30));
  headerRow_->addStretch(1);  // the unit chips go before it
  auto* c = &container;
  ui_kit::ToolbarIconButton::Config edit;
  edit.icon = ui_kit::Icon::edit;
  edit.onPressed = [c] { toggleProjectionEditing(*c); };
  editToggle_ = new ui_kit::ToolbarIconButton(env, edit, header_);
  editToggle_->setObjectName(QStringLiteral("projectionEditToggle"));
  headerRow_->addWidget(editToggle_);
  ui_kit::ToolbarIconButton::Config settings;
  settings.icon = ui_kit::Icon::settings;
  settings.onPressed = [this] { openSettingsMenu(); };
  settingsButton_ = new ui_kit::ToolbarIconButton(env, settings, header_);
  settingsButton_->setObjectName(QStringLiteral("projectionSettingsButton"));
  headerRow_->addWidget(settingsButton_);
  column->addWidget(header_);

  auto* body = new QHBoxLayout;
  body->setSpacing(px(env, 8));
  viewer_ = (*container.read(projectionViewerFactoryProvider))(env, container, this);
  viewer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Covers the widgets the viewer has by now; those added later are caught by the ChildAdded case
  // of eventFilter().
  watchTapsOf(viewer_);
  body->addWidget(viewer_, 1);
  palette_ = new PaletteView(env, container, this);
  palette_->setFixedWidth(px(env, 180));
  body->addWidget(palette_);
  column->addLayout(body, 1);

  intro_ = new QLabel(QString::fromUtf8(kProjectionIntroText), this);
  intro_->setObjectName(QStringLiteral("projectionIntro"));
  intro_->setTextFormat(Qt::PlainText);
  intro_->setAlignment(Qt::AlignCenter);
  intro_->setWordWrap(true);
  ui_kit::followTextColor(env, intro_, [](const ui_kit::Theme& t) { return t.colors.onSurfaceVariant; });
  column->addWidget(intro_);
  column->addSpacing(px(env, 20));

  // refresh() does not read the instance service, but the page watches it all the same. This watch
  // lasts through editing, when projectionDataProvider returns before it reaches its own watch on
  // the service.
  watcher_
      .watch(container, projectionDataProvider, layoutEditorModeProvider, host_api::unitsProvider,
             projectedUnitIdProvider, host_api::instanceServiceProvider)
      .watchLook(env);
  refresh();
}

ProjectionPage::~ProjectionPage() = default;

// A plain QWidget subclass does not fill itself with the theme's background. The theme is looked
// up on each paint, so a new look needs no more than a repaint.
void ProjectionPage::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), env_.currentTheme().background);
}

void ProjectionPage::toggleIntro() {
  introShown_ = !introShown_;
  refresh();
}

// popup() returns at once while the menu stays open. The returned pointer is good until the menu
// closes, after which it must not be used. The menu appears at the lower left corner of the
// button.
QMenu* ProjectionPage::openSettingsMenu() {
  auto* menu = buildProjectionSettingsMenu(env_, container_, this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(settingsButton_->mapToGlobal(QPoint(0, settingsButton_->height())));
  return menu;
}

// Brings the widgets in line with the providers and introShown_. It can run at any time and any
// number of times. Every mode other than view counts as editing here.
void ProjectionPage::refresh() {
  const auto mode = container_.read(layoutEditorModeProvider);
  const bool editing = mode != PageMode::view;
  header_->setVisible(introShown_);
  intro_->setVisible(introShown_);
  palette_->setVisible(editing);

  // The unit chooser, in view mode only; rebuilt when its chips change.
  const auto& units = container_.read(host_api::unitsProvider);
  std::vector<QString> labels;
  for (std::size_t i = 0; i < units.size(); ++i) labels.push_back(unitChipLabel(i + 1, units[i]));
  const auto selected = container_.read(projectedUnitIdProvider);
  // A rebuild drops the row's widgets, so it is avoided when, say, just the mode has changed. On
  // the first call chips_ is null, which forces the row to be built even without units.
  if (!chips_ || labels != chipLabels_ || selected != chipSelection_) {
    delete chips_;
    std::vector<Choice<std::uint32_t>> choices;
    for (std::size_t i = 0; i < units.size(); ++i) choices.push_back({labels[i], units[i].id, std::nullopt});
    auto* c = &container_;
    chips_ = new ChoiceChipRow<std::uint32_t>(
        env_, choices, selected, [c](const std::uint32_t& id) { chooseProjectedUnit(*c, id); }, header_);
    chips_->setObjectName(QStringLiteral("projectionUnitChips"));
    // Without units the row still exists, empty and disabled, so the code below can use chips_
    // without a check.
    chips_->setEnabled(!units.empty());
    // Index 2 comes after the title (0) and the spacing (1) and before the stretch. Deleting the
    // old row also took it out of the layout, so the index holds for each rebuild.
    headerRow_->insertWidget(2, chips_, 1);
    chipLabels_ = labels;
    chipSelection_ = selected;
  }
  // Outside the rebuild, because the mode can change while the chips stay the same.
  chips_->setVisible(!editing);

  // Without a loaded unit there is nothing to edit, so the toggle is hidden while data is missing.
  const bool hasData = presentData(container_).has_value();
  editToggle_->setVisible(hasData);
  // Changing a copy of the current config keeps the icon and the click handler that the
  // constructor set.
  auto config = editToggle_->config();
  config.selected = editing;
  editToggle_->setConfig(config);
}

// Qt delivers a mouse event to the innermost widget under the pointer, so a filter on the viewer
// alone could miss taps on its children. findChildren() searches all levels. Installing the filter
// twice on one widget is harmless, since Qt keeps a single entry per filter object.
void ProjectionPage::watchTapsOf(QWidget* widget) {
  widget->installEventFilter(this);
  for (auto* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

// Observes the viewer's events without consuming them: the base class result is returned at the
// end, so the viewer still handles its own clicks and drags.
bool ProjectionPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      // The cast gives null for children that are not widgets, such as layouts or timers.
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watchTapsOf(child);
      break;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Kept in global coordinates, because press and release may be seen by different widgets,
      // each with its own local origin.
      if (mouse->button() == Qt::LeftButton) tapStart_ = mouse->globalPosition().toPoint();
      break;
    }
    // A release is a tap when a press was recorded, the pointer has hardly moved and the page is
    // in view mode. With a drag distance of 10, a move by (4, 3) has length 7 and is a tap, while
    // (6, 5) has length 11 and is a drag.
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // One release per tap, however many of the viewer's widgets see it.
      if (mouse->button() == Qt::LeftButton && tapStart_ &&
          (mouse->globalPosition().toPoint() - *tapStart_).manhattanLength() <
              QApplication::startDragDistance() &&
          container_.read(layoutEditorModeProvider) == PageMode::view) {
        // Cleared before the toggle: a release that a widget ignores travels on to its parent,
        // which is filtered too and would otherwise toggle the intro straight back.
        tapStart_.reset();
        platform::runGuarded([&] { toggleIntro(); });
      } else if (mouse->button() == Qt::LeftButton) {
        // A drag, or a click while editing, ends here without effect and leaves no start point for
        // a later release.
        tapStart_.reset();
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornakit::controllers::projection
