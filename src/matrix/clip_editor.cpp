/*
 * Shows the waveform of the clip being edited, or a progress or text panel in its place.
 * ClipEditorPanel::refresh reads the edited clip id, its details and the grid, parses the peak
 * bytes once per reply and hands the fitting widget to display. ClipWaveformBox then follows its
 * clip: pick chooses the mipmap for the current width, apply builds the waveform's config, and
 * applyPositions moves the cursors. Cursor positions travel through positions_, apart from the
 * config, so playing does not rebuild the waveform.
 */
#include "matrix/clip_editor.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "generated/queries.pb.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "matrix/slot_colors.h"
#include "platform/logger.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/demo_key.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

const platform::Logger& log() {
  return platform::Logger::root();
}

// Peaks and positions are compared as pointers, which is cheap. A newly loaded mipmap therefore
// counts as a change even if its samples are equal.
bool sameConfig(const ui_kit::PaintedWaveformConfig& a, const ui_kit::PaintedWaveformConfig& b) {
  return a.peaks == b.peaks && a.positions == b.positions && a.fullRange == b.fullRange &&
         a.sectionRange == b.sectionRange && a.waveformColor == b.waveformColor &&
         a.firstCursorColor == b.firstCursorColor;
}

// The peak bytes of a reply, shared with it (no copy); null when it carries none.
std::shared_ptr<const std::string> peakBytesOf(
    const std::shared_ptr<const generated::GetClipDetailReply>& reply) {
  if (!reply || !reply->has_reapeaks() || reply->reapeaks().empty()) return nullptr;
  // This pointer shares the reply's reference count while pointing at the field inside it, so the
  // bytes live as long as anyone holds them.
  return std::shared_ptr<const std::string>(reply, &reply->reapeaks());
}

}  // namespace

// ---- ClipWaveformBox ----

ClipWaveformBox::ClipWaveformBox(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 std::shared_ptr<host_api::ClipEntry> clip, model::PeakFile file,
                                 QWidget* parent)
    : QWidget(parent), env_(env), container_(container), clip_(std::move(clip)), file_(std::move(file)) {
  setObjectName(QStringLiteral("clipWaveformBox"));
  setMinimumSize(0, 0);
  waveform_ = new ui_kit::PaintedWaveform(env_, {}, this);
  waveform_->setObjectName(QStringLiteral("clipWaveform"));
  // Positions count from the clip's first continuous update: before it the clip has reported none.
  continuousWatch_ = clip_->continuous.listen([this](const host_api::ContinuousClipValue&) {
    hasPosition_ = true;
    applyPositions();
  });
  watcher_.watch(clip_->clip)
      .watch(container_, host_api::matrixSettingsProvider, ui_kit::settingsStateProvider,
             host_api::trackStateRegistryProvider, host_api::matrixGridProvider)
      .watchLook(env_);
  pick();
}

ClipWaveformBox::~ClipWaveformBox() {
  // The view listens to `positions_`, which goes before the children do.
  delete waveform_;
}

void ClipWaveformBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();
  const double radius =
      std::min({ui_kit::cornerRadiusFor(env_.uiSettings().roundness), area.width() / 2, area.height() / 2});
  // Square on the left, rounded on the right.
  QPainterPath path;
  path.moveTo(area.topLeft());
  path.lineTo(area.right() - radius, area.top());
  // Angles run counterclockwise from three o'clock, so starting at 90 with a sweep of -90 turns
  // from the top edge down into the right one.
  path.arcTo(QRectF(area.right() - 2 * radius, area.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(area.right(), area.bottom() - radius);
  path.arcTo(QRectF(area.right() - 2 * radius, area.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
  path.lineTo(area.bottomLeft());
  path.closeSubpath();
  painter.fillPath(path, ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme()));
}

void ClipWaveformBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The waveform is in no layout and has to be sized by hand. A new width can also call for
  // another mipmap.
  waveform_->setGeometry(rect());
  platform::runGuarded([this] { pick(); });
}

void ClipWaveformBox::pick() {
  // Nothing is drawn before the layout gives a width.
  const double width = this->width();
  if (width <= 0) return;
  const auto index = model::chooseMipmap(file_, width);
  // Most resizes keep the same mipmap, and leaving here avoids decoding the samples again. A
  // matching index without a loaded mipmap still goes on to load it.
  if (index == chosen_ && (mipmap_ || !index)) return;
  chosen_ = index;
  if (!index) {
    // Without a mipmap, apply and applyPositions leave the waveform as it is.
    mipmap_.reset();
    return;
  }
  auto data = model::waveformData(file_, *index);
  log().fine(model::pickedMipmapText(data, width));
  mipmap_ = std::make_shared<const ui_kit::WaveformMipmap>(
      ui_kit::WaveformMipmap{data.channelCount, data.peakCount, std::move(data.samples)});
  // The samples now belong to the shared mipmap. What stays in data_ is the description that the
  // ranges and the frame-to-peak conversion need, so the samples are not held twice.
  data.samples = {};
  data_ = std::move(data);
  apply();
}

std::optional<QColor> ClipWaveformBox::columnColor() {
  const auto grid = container_.read(host_api::matrixGridProvider);
  const host_api::ColumnEntry* column =
      grid ? host_api::columnAt(*grid, clip_->address.slot.columnIndex) : nullptr;
  if (!column) return std::nullopt;
  const auto& registry = container_.read(host_api::trackStateRegistryProvider);
  // A track-coloured clip follows its track's colour.
  const auto& track = column->settings.value().clipPlaySettings.track;
  host_api::TrackLiveState* state = track && registry ? registry->find(*track) : nullptr;
  // Every apply comes through here, so the colour watch is replaced only when the track's state
  // object differs. Its listener just schedules an update, and the colour itself is read again
  // below.
  if (state != watchedTrack_) {
    watchedTrack_ = state;
    trackColorWatch_ =
        state ? state->color.listen([this](const auto&) { watcher_.schedule(); }) : platform::Subscription();
  }
  return columnTrackColor(*column, registry.get());
}

void ClipWaveformBox::apply() {
  // Runs even when the config turns out unchanged, because the cursors are peak indexes and depend
  // on the mipmap in data_ and on the play cursor setting.
  applyPositions();
  if (!mipmap_) return;
  const model::Clip& clip = clip_->clip.value();
  const auto ranges = model::clipEditorRanges(clip, data_);
  const auto& theme = env_.currentTheme();
  ui_kit::PaintedWaveformConfig next;
  next.peaks = mipmap_;
  next.positions = &positions_;
  next.fullRange = {ranges.full.start, ranges.full.end};
  next.sectionRange = {ranges.section.start, ranges.section.end};
  next.waveformColor =
      resolveClipColor(clip.color, container_.read(host_api::matrixSettingsProvider).colorPalette,
                       columnColor())
          .value_or(theme.colors.primary);
  next.firstCursorColor = theme.colors.onSurface;
  // Leaves the waveform alone when a scheduled update changed nothing that it draws.
  if (sameConfig(next, config_)) return;
  config_ = next;
  log().fine("Build ClipEditor");
  waveform_->setConfig(next);
}

void ClipWaveformBox::applyPositions() {
  if (!mipmap_ || !hasPosition_) return;
  const auto& value = clip_->continuous.value();
  ui_kit::WaveformPositions positions;
  positions.first = model::peakIndexAtFrame(data_, value.sourcePositionInFrames);
  // The second cursor stays unset unless the setting asks for it, so turning the setting off
  // removes it at the next call.
  if (container_.read(ui_kit::settingsStateProvider).rondelay.showHypotheticalPlayCursor) {
    positions.second = model::peakIndexAtFrame(data_, value.hypotheticalSourcePositionInFrames);
  }
  positions_.set(positions);
}

// ---- ClipEditorPanel ----

ClipEditorPanel::ClipEditorPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  setObjectName(QStringLiteral("clipEditor"));
  setMinimumSize(0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ui_kit::IconTextButtonConfig close;
  close.icon = ui_kit::Icon::close;
  // The button only clears the edited clip id; the panel empties when refresh next reads it.
  close.onPressed = [this] { container_.set(host_api::editedClipIdProvider, std::nullopt); };
  close.helpItem = ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("waveform-view"))
                       .titled(QStringLiteral("Close"))
                       .described(QStringLiteral("Closes the waveform view."));
  // The button stays out of the layout and floats over the content, placed by resizeEvent and kept
  // on top by display.
  close_ = new ui_kit::IconTextButton(env_, close, this);
  close_->setObjectName(QStringLiteral("closeClipEditor"));
  close_->hide();
  watcher_.watch(container, host_api::editedClipIdProvider, host_api::matrixGridProvider);
  refresh();
}

void ClipEditorPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize size = close_->sizeHint();
  // Four pixels from the top and right edges: in a panel 300 wide, a button 24 wide starts at 272.
  close_->setGeometry(width() - size.width() - 4, 4, size.width(), size.height());
}

void ClipEditorPanel::display(Shows shows, QString text, const std::function<QWidget*()>& build) {
  // The same panel with the same text is kept, so repeated refreshes do not rebuild it. A waveform
  // is always rebuilt here, since refresh has already returned if the present box can stay.
  if (shows == shows_ && text == text_ && shows != Shows::waveform && (content_ || shows == Shows::nothing)) {
    return;
  }
  shows_ = shows;
  text_ = std::move(text);
  if (content_) {
    // Deletion waits for the event loop, so the old content is hidden at once to keep it from
    // showing beside the new one.
    content_->hide();
    content_->deleteLater();
  }
  // The box belongs to the content being dropped, so the pointer is cleared before anything new is
  // built.
  box_ = nullptr;
  content_ = build ? build() : nullptr;
  if (content_) layout()->addWidget(content_);
  // A new child is stacked above its siblings and would cover the close button.
  close_->raise();
}

void ClipEditorPanel::refresh() {
  const auto id = container_.read(host_api::editedClipIdProvider);
  if (id != clipId_) {
    clipId_ = id;
    // Only the edited clip's details are watched: those of a clip left behind are dropped.
    detailWatch_ = id ? container_.listen(host_api::clipDetailProvider(*id),
                                          [this](const auto&) { watcher_.schedule(); })
                      : platform::Subscription();
  }
  close_->setVisible(id.has_value());
  if (!id) return display(Shows::nothing, {}, nullptr);
  const auto detail = container_.read(host_api::clipDetailProvider(*id));
  if (detail.isLoading()) {
    return display(Shows::progress, {}, [this] { return new ui_kit::StatusPanel(env_, QString(), true); });
  }
  const auto showText = [this](const QString& text) {
    display(Shows::text, text, [this, text] { return new ui_kit::StatusPanel(env_, text, false); });
  };
  if (detail.hasError()) return showText(QString::fromStdString(detail.errorText()));
  const auto& reply = detail.value().reply;
  if (!reply) return showText(kNoClipDetailsText);
  const auto grid = container_.read(host_api::matrixGridProvider);
  auto clip = grid ? host_api::findClipById(*grid, *id) : nullptr;
  // The details can be there while the grid is missing or no longer holds the clip; the panel is
  // then empty but can still be closed.
  if (!clip) return display(Shows::nothing, {}, nullptr);

  if (reply != readDetail_) {
    // The reply is remembered before it is parsed, so a file that fails is not parsed again on
    // each refresh. Its error text is kept and shown until another reply comes.
    readDetail_ = reply;
    readFile_.reset();
    readError_.clear();
    if (auto bytes = peakBytesOf(reply)) {
      try {
        readFile_ = model::readPeakFile(std::move(bytes));
      } catch (const std::exception& e) {
        readError_ = QString::fromStdString(e.what());
      }
    }
  }
  if (!readError_.isEmpty()) return showText(readError_);
  // A reply without peak bytes leaves no file and no error, and ends here, as does a file with no
  // mipmap for the panel's width.
  if (!readFile_ || !model::chooseMipmap(*readFile_, width())) return showText(kNoWaveformText);
  // The box follows its clip's changes itself; a new clip entry (a new grid) or new details make a new one.
  if (shows_ == Shows::waveform && box_ && box_->clip() == clip && box_->file().bytes == readFile_->bytes)
    return;
  ClipWaveformBox* box = nullptr;
  display(Shows::waveform, {}, [&]() -> QWidget* {
    // The widget placed in the layout is whatever withDemoKey returns, so the box itself is caught
    // in a local variable.
    box = new ClipWaveformBox(env_, container_, clip, *readFile_);
    return ui_kit::withDemoKey(container_, box, QStringLiteral("clipEditorWaveform"));
  });
  // Set only after display, which clears box_ on its way.
  box_ = box;
}

}  // namespace vornakit::matrix
