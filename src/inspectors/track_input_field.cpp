/*
 * Turns a track input into a short text and shows it on an icon button. The builder returns the
 * button with a setter that uses the same conversion, so the first label and later ones share one
 * format.
 */
#include "inspectors/track_input_field.h"

#include "ui_kit/icon_text_button.h"

namespace vornakit::inspectors {

namespace {

// Indices are zero-based and shown one-based: stereo 0 reads "1/2", loopback mono 4 reads
// "Loopback 5". The cast to 64 bits comes before the addition, so a large index cannot overflow.
QString shortInputLabel(const std::optional<generated::TrackInput>& input) {
  if (!input) return QStringLiteral("<None>");
  switch (input->input_case()) {
    case generated::TrackInput::kMono:
      return QString::number(static_cast<qint64>(input->mono()) + 1);
    case generated::TrackInput::kStereo:
      return QString::number(static_cast<qint64>(input->stereo()) + 1) + QLatin1Char('/') +
             QString::number(static_cast<qint64>(input->stereo()) + 2);
    case generated::TrackInput::kMidi:
      return input->midi().has_device() ? QStringLiteral("MIDI ") + QString::number(input->midi().device())
                                        : QStringLiteral("<All inputs>");
    case generated::TrackInput::kLoopbackMono:
      return QStringLiteral("Loopback ") + QString::number(static_cast<qint64>(input->loopbackmono()) + 1);
    case generated::TrackInput::kLoopbackStereo:
      return QStringLiteral("Loopback ") + QString::number(static_cast<qint64>(input->loopbackstereo()) + 1) +
             QLatin1Char('/') + QString::number(static_cast<qint64>(input->loopbackstereo()) + 2);
    // A message with no kind set reads the same as no input.
    case generated::TrackInput::INPUT_NOT_SET:
      break;
  }
  return QStringLiteral("<None>");
}

}  // namespace

TrackInputFieldView buildTrackInputField(ui_kit::UiEnvironment& env, platform::ProviderContainer*,
                                         const std::optional<generated::TrackInput>& input,
                                         std::function<void(const std::optional<generated::TrackInput>&)>) {
  ui_kit::IconTextButtonConfig config;
  config.text = shortInputLabel(input);
  auto* button = new ui_kit::IconTextButton(env, std::move(config));
  // The setter holds the raw button pointer, so it may be called only while the button exists.
  return {button, [button](const std::optional<generated::TrackInput>& next) {
            button->setText(shortInputLabel(next));
          }};
}

}  // namespace vornakit::inspectors
