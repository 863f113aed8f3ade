#pragma once
// The clip editor pane: the waveform of the edited clip (editedClipIdProvider) with its source cut,
// its section and its play positions. It loads the clip's details (clipDetailProvider), reads their
// peak file and hands the mipmap that suits its width to the painted waveform view; while loading it
// shows progress, and a text where there is nothing to draw. It follows the clip, the palette and the
// width in place; only a new clip or new details make a new waveform box.
//
//   auto* editor = new ClipEditorPanel(env, container);
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "host_api/clip_detail.h"
#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"
#include "model/peak_file.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

inline const QString kNoClipDetailsText = QStringLiteral("Couldn't obtain clip details");
inline const QString kNoWaveformText = QStringLiteral("Clip source appears to not have any waveform");

// The rectangle holding the waveform, its right-hand corners rounded, and the waveform in it. It
// picks the mipmap again when its width changes.
class ClipWaveformBox : public QWidget {
 public:
  ClipWaveformBox(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                  std::shared_ptr<host_api::ClipEntry> clip, model::PeakFile file, QWidget* parent = nullptr);
  ~ClipWaveformBox() override;

  const std::shared_ptr<host_api::ClipEntry>& clip() const { return clip_; }
  const model::PeakFile& file() const { return file_; }
  ui_kit::PaintedWaveform* waveform() const { return waveform_; }
  // The mipmap drawn now (an index into file().mipmaps).
  std::optional<std::size_t> chosenMipmap() const { return chosen_; }
  const ui_kit::PaintedWaveformConfig& config() const { return config_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void pick();
  void apply();
  void applyPositions();
  std::optional<QColor> columnColor();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::shared_ptr<host_api::ClipEntry> clip_;
  model::PeakFile file_;
  std::optional<std::size_t> chosen_;
  model::WaveformData data_;  // of the chosen mipmap, without its samples (they went to `mipmap_`)
  std::shared_ptr<const ui_kit::WaveformMipmap> mipmap_;
  platform::ObservableValue<std::optional<ui_kit::WaveformPositions>> positions_;
  bool hasPosition_ = false;
  host_api::TrackLiveState* watchedTrack_ = nullptr;
  platform::Subscription trackColorWatch_;
  ui_kit::PaintedWaveformConfig config_;
  ui_kit::PaintedWaveform* waveform_ = nullptr;
  platform::Subscription continuousWatch_;
  ui_kit::StateWatcher watcher_{[this] { apply(); }};
};

class ClipEditorPanel : public QWidget {
 public:
  enum class Shows { nothing, progress, text, waveform };

  ClipEditorPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                  QWidget* parent = nullptr);

  Shows shows() const { return shows_; }
  // The text shown (an error or a notice); empty unless shows() is text.
  QString text() const { return text_; }
  // Null unless shows() is waveform.
  ClipWaveformBox* waveformBox() const { return box_; }
  // Closes the editor (the edited clip becomes none); shown while a clip is edited.
  QWidget* closeButton() const { return close_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  // Replaces the content unless it already shows the same (a text or progress stays as it is).
  void display(Shows shows, QString text, const std::function<QWidget*()>& build);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  Shows shows_ = Shows::nothing;
  QString text_;
  QPointer<QWidget> content_;
  QPointer<ClipWaveformBox> box_;
  QWidget* close_ = nullptr;
  std::optional<std::string> clipId_;
  platform::Subscription detailWatch_;
  // The peak file read from the details shown, kept while they stay the same.
  std::shared_ptr<const generated::GetClipDetailReply> readDetail_;
  std::optional<model::PeakFile> readFile_;
  QString readError_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::matrix
