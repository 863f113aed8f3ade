/*
 * Builds the start screen and the dialog for switching between plug-in instances. A look change
 * replaces the start screen's whole content, while a resize of its viewport just rearranges the
 * existing cards and sets their heights. The instance list follows the instances and the current
 * key, and makes a new list configuration on each change. A pick runs from the list through
 * selectInstance to the picker's callback, which closes the dialog. Both widgets hold references
 * to the environment and the container, which must outlive them.
 */
#include "app/pages/home_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/frame/instance_actions.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "platform/router.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/icons.h"
#include "ui_kit/id_badge.h"
#include "ui_kit/logos.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/module_card.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {

namespace {

QString quoted(const std::string& text) {
  return QStringLiteral("\"") + QString::fromStdString(text) + QStringLiteral("\"");
}

QWidget* chipView(ui_kit::UiEnvironment& env, const InstanceChip& chip, QWidget* parent) {
  auto* label = new QLabel(chip.text, parent);
  label->setTextFormat(Qt::PlainText);  // names come from the host
  label->setFont(env.font(env.currentTheme().text.smallLabel));
  const auto& colors = env.currentTheme().colors;
  label->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: 1px 6px; }")
          .arg(colors.secondaryContainer.name(QColor::HexArgb), colors.onSecondaryContainer.name()));
  if (chip.help) ui_kit::setHelpItemOf(env, label, chip.help);
  return label;
}

QWidget* tuneloftLogo(ui_kit::UiEnvironment& env) {
  auto* icon = new QLabel(ui_kit::iconText(ui_kit::Icon::midiTriggers));
  icon->setFont(env.iconFont(48));
  icon->setAlignment(Qt::AlignCenter);
  return icon;
}

}  // namespace

namespace {

constexpr int kCardMaxWidth = 400;
constexpr int kCardSpacing = 8;

QWidget* buildHomeContent(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                          QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(QStringLiteral("homeContent"));
  auto* column = new QVBoxLayout(page);
  column->setAlignment(Qt::AlignTop);
  ui_kit::MessagePanelConfig welcome;
  welcome.title = QString::fromLatin1(kWelcomeHeadline);
  welcome.body = QString::fromLatin1(kWelcomeText);
  auto* panel = new ui_kit::MessagePanel(env, std::move(welcome), page);
  column->addWidget(panel);
  column->addSpacing(15);

  auto* cards = new QBoxLayout(QBoxLayout::LeftToRight);
  // arrangeCards() finds this layout by type and name; under another name the cards would stay a
  // row at any width.
  cards->setObjectName(QStringLiteral("moduleCards"));
  cards->setSpacing(kCardSpacing);
  auto* containerPtr = &container;
  cards->addWidget(
      new ui_kit::ModuleCard(
          env,
          {QStringLiteral("Knobwire"), QStringLiteral("Controller integration"),
           QStringLiteral(
               "Versatile MIDI/MCU/OSC controller integration with support for visual and haptic feedback, "
               "quick learn features and a focus on performing"),
           new ui_kit::KnobwireLogo(48), QStringLiteral("Free module"),
           QStringLiteral(
               "The main part of Knobwire can be found in the Vornakit plug-in! The app only contains the "
               "Projection feature of Knobwire."),
           [containerPtr] { showVornakitPlugin(*containerPtr); }},
          page),
      1);
  cards->addWidget(new ui_kit::ModuleCard(env,
                                          {QStringLiteral("Rondelay"), QStringLiteral("Clip launcher"),
                                           QStringLiteral("Intuitive non-linear loop-based music production"),
                                           new ui_kit::RondelayLogo(env, 48), std::nullopt, std::nullopt,
                                           [containerPtr] {
                                             // The selector is resolved on the click, not when the
                                             // card is built: with "abc" as the current key this
                                             // leads to /instance/abc/rondelay, with no current
                                             // key to instance 0.
                                             platform::navigateToPath(
                                                 *containerPtr,
                                                 QStringLiteral("/instance/.current/rondelay"));
                                           }},
                                          page),
                   1);
  cards->addWidget(
      new ui_kit::ModuleCard(
          env,
          {QStringLiteral("Tuneloft"), QStringLiteral("Keyboarder's assistant"),
           QStringLiteral(
               "Browse virtual instrument presets, assign them to key ranges, assign parameters to knobs, "
               "build and switch quickly between multi-keyboard setups ... all without touching your "
               "computer"),
           tuneloftLogo(env), QStringLiteral("Not yet available"), std::nullopt, nullptr},
          page),
      1);
  // As wide as each other (the widest one's least width for all), centred as a row.
  int least = 0;
  for (int i = 0; i < cards->count(); ++i)
    least = std::max(least, cards->itemAt(i)->widget()->minimumSizeHint().width());
  for (int i = 0; i < cards->count(); ++i) {
    QWidget* card = cards->itemAt(i)->widget();
    // Ignored drops the width hint, so the equal stretch factors alone share out the row. The
    // hint's minimum goes with it, hence the explicit one below.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    card->setMinimumWidth(least);
    // The maximum must not fall below the minimum: with a least width of 250 a card can grow to
    // 400, with 430 it is fixed at 430.
    card->setMaximumWidth(std::max(least, kCardMaxWidth));
  }
  // Added after the loops above, which use each item's widget unchecked: a stretch has none. With
  // factor 0 the two stretches share what the cards leave at their maximum width, which centres
  // the row.
  cards->insertStretch(0, 0);
  cards->addStretch(0);
  column->addLayout(cards);
  column->addStretch(1);
  return page;
}

// The page holds no state: it is built again when the look changes, so every text takes the new theme.
// It never asks the window for room: the content scrolls vertically, and where the three cards do not
// fit side by side they stand one below the other.
class HomePage : public QWidget {
 public:
  // The order counts: scroll_ is set before the filter is installed, as eventFilter() reads it,
  // and the first content exists before the watcher starts.
  HomePage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
      : QWidget(parent), env_(env), container_(container) {
    setObjectName(QStringLiteral("homePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame's background shows through.
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_);
    // The viewport's own size counts: before the page is first shown it gets it after the page does.
    scroll_->viewport()->installEventFilter(this);
    rebuild();
    watcher_.watchLook(env);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The event is not consumed, so the scroll area handles it too. Taller cards can bring up the
    // vertical bar, which narrows the viewport and leads back here.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) arrangeCards();
    return QWidget::eventFilter(watched, event);
  }

 private:
  // takeWidget() hands the old content back, so it has to be deleted here; the first call finds
  // none. The new content needs no parent because setWidget() takes it over.
  void rebuild() {
    // The old content may be where the current event is going: it goes after the event.
    if (QWidget* old = scroll_->takeWidget()) {
      old->hide();
      old->deleteLater();
    }
    content_ = buildHomeContent(env_, container_, nullptr);
    scroll_->setWidget(content_);
    // setWidget() turns the background fill on, so switching it off has to come afterwards.
    content_->setAutoFillBackground(false);
    // Fresh cards have no heights yet, and a viewport that keeps its size sends no resize event to
    // set them.
    arrangeCards();
  }

  // Chooses row or column from the width the cards need, then sets each card's height for the
  // width it will get. With three cards of least width 250, spacing 8 and side margins of 10, a
  // row needs 20 + 750 + 16 = 786: a viewport of 786 shows a row, one of 785 a column.
  void arrangeCards() {
    auto* cards = content_ ? content_->findChild<QBoxLayout*>(QStringLiteral("moduleCards")) : nullptr;
    if (!cards) return;
    int needed = content_->layout()->contentsMargins().left() + content_->layout()->contentsMargins().right();
    int count = 0;
    for (int i = 0; i < cards->count(); ++i) {
      // The stretches at both ends have no widget, so count is the number of cards.
      if (QWidget* card = cards->itemAt(i)->widget()) {
        needed += card->minimumWidth();
        ++count;
      }
    }
    needed += std::max(0, count - 1) * cards->spacing();
    const auto direction =
        scroll_->viewport()->width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (cards->direction() != direction) cards->setDirection(direction);
    // Wrapped texts need the height they take at the card's width; the boxes would squeeze them to
    // what their hints say.
    const QMargins margins = content_->layout()->contentsMargins();
    const int inner = scroll_->viewport()->width() - margins.left() - margins.right();
    for (int i = 0; i < cards->count(); ++i) {
      QWidget* card = cards->itemAt(i)->widget();
      if (!card) continue;
      // The width the layout is expected to give. In the row of 786, inner is 766; less two gaps
      // of 8 that leaves 750, so 250 each. At a viewport of 1300 the share would be 421 and the
      // maximum of 400 applies.
      const int width =
          direction == QBoxLayout::TopToBottom
              ? std::min(inner, card->maximumWidth())
              : std::min(card->maximumWidth(), (inner - 2 * cards->spacing()) / std::max(1, count));
      // A card does not get narrower than its minimum, so an inner width of 180 still asks for the
      // height at 250.
      card->setMinimumHeight(card->heightForWidth(std::max(width, card->minimumWidth())));
    }
  }

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QScrollArea* scroll_;
  QPointer<QWidget> content_;
  // As the last member it is destroyed first, before the members rebuild() uses.
  ui_kit::StateWatcher watcher_{[this] { rebuild(); }};
};

}  // namespace

QWidget* buildHomePage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent) {
  return new HomePage(env, container, parent);
}

// The monitoring chain gives one place chip, a track three, and an instance with neither set has
// its tags alone. Project index 0, track index 2 named Drums and FX index 1 named Synth give
// Project 1, Track 3 "Drums" and 2 "Synth".
std::vector<InstanceChip> instanceChips(const generated::VornakitInstance& instance) {
  std::vector<InstanceChip> chips;
  const auto& fx = instance.fx();
  const auto& chain = fx.fxchain();
  if (chain.has_monitoringfx()) {
    chips.push_back({QStringLiteral("Monitoring FX"), std::nullopt});
  } else if (chain.has_trackfx()) {
    const auto& track = chain.trackfx().track();
    const auto& project = track.project();
    ui_kit::HelpItem projectHelp = ui_kit::HelpItem::titledOnly(QStringLiteral("Project info"));
    projectHelp.description =
        project.has_path()
            ? QStringLiteral("**Path:** `") + QString::fromStdString(project.path()) + QStringLiteral("`")
            : QString();
    // Indexes are 0-based on the wire; unsigned, so + 1 cannot go below 1.
    chips.push_back(
        {QStringLiteral("Project ") + QString::number(static_cast<qulonglong>(project.index()) + 1),
         projectHelp});
    // Widened before the addition: an index of 4294967295 shows as 4294967296 and does not wrap to
    // 0.
    chips.push_back({QStringLiteral("Track ") + QString::number(static_cast<qulonglong>(track.index()) + 1) +
                         QStringLiteral(" ") + quoted(track.name()),
                     std::nullopt});
    chips.push_back(
        {QString::number(static_cast<qulonglong>(fx.index()) + 1) + QStringLiteral(" ") + quoted(fx.name()),
         std::nullopt});
  }
  for (const auto& tag : instance.data().tags()) chips.push_back({QString::fromStdString(tag), std::nullopt});
  return chips;
}

// Looks at the key alone, not at the id or the chips. An empty search matches any key.
bool instanceMatches(const generated::VornakitInstance& instance, const QString& search) {
  return QString::fromStdString(instance.data().key()).toLower().contains(search.toLower());
}

InstanceListView::InstanceListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   std::function<void()> onPicked, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), onPicked_(std::move(onPicked)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  watcher_.watch(container, host_api::instancesProvider, host_api::currentInstanceKeyProvider);
  refresh();
}

void InstanceListView::refresh() {
  const auto& instances = container_.read(host_api::instancesProvider);
  // The list keeps its search line; it builds its entries again only for other instances.
  const bool changed = !(instances == shown_);
  // Has to follow the comparison, which needs the list shown so far. If the first run finds no
  // instances, changed is false, but the view is still created because list_ is null.
  shown_ = instances;
  ui_kit::SelectionListConfig<generated::VornakitInstance> config;
  config.values = instances.items;
  config.keyOf = [](const generated::VornakitInstance& i) {
    return std::optional<QString>(QString::fromStdString(i.data().key()));
  };
  config.matches = instanceMatches;
  // These callbacks are used after this call has returned, so they hold the environment's address
  // and no local.
  config.leading = [env = &env_](int, const generated::VornakitInstance& i) -> QWidget* {
    return new ui_kit::IdBadge(*env, QString::number(i.data().id()), 25);
  };
  config.title = [env = &env_](int, const generated::VornakitInstance& i) -> QWidget* {
    auto* title = new QLabel(QString::fromStdString(i.data().key()));
    title->setTextFormat(Qt::PlainText);
    title->setFont(env->font(env->currentTheme().text.body));
    return title;
  };
  config.subtitle = [env = &env_](int, const generated::VornakitInstance& i) -> QWidget* {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const auto& chip : instanceChips(i)) layout->addWidget(chipView(*env, chip, row));
    layout->addStretch(1);
    return row;
  };
  const auto& key = container_.read(host_api::currentInstanceKeyProvider);
  if (key) config.initialKey = QString::fromStdString(*key);
  config.emptyText = QString::fromLatin1(kNoInstancesText);
  // Going to the picked instance's page may destroy this view, so the callback holds a guarded
  // pointer and tests it again before onPicked_. A cleared selection has no key and is passed
  // over.
  QPointer<InstanceListView> self(this);
  config.onSelected = [self](const std::optional<QString>& picked) {
    if (!self || !picked) return;
    selectInstance(self->container_, picked->toStdString());
    if (self && self->onPicked_) self->onPicked_();
  };
  if (list_) {
    list_->setSpec(config.toSpec(), changed);
  } else {
    list_ = new ui_kit::SelectionListView(env_, config.toSpec(), this);
    layout()->addWidget(list_);
  }
}

// The list's callback needs the dialog, yet the dialog takes the list in its constructor. The
// shared guarded pointer solves this: it is null while the list is made, filled in once the dialog
// exists, and null again when the dialog is gone.
ui_kit::DialogFrame* openInstancePicker(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                        QWidget* parent) {
  auto target = std::make_shared<QPointer<ui_kit::DialogFrame>>();
  auto* list = new InstanceListView(env, container, [target] {
    if (*target) (*target)->accept();
  });
  auto* dialog = new ui_kit::DialogFrame(env, QStringLiteral("Vornakit instances"), list, {}, parent, 800);
  *target = dialog;
  // The dialog is deleted when it closes and open() returns at once, so the returned pointer is
  // valid only while the dialog is open.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace vornakit::app
