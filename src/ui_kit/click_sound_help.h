#pragma once
// How to change the click sound.
#include <QWidget>

namespace vornakit::ui_kit {

class UiEnvironment;

inline const char* const kClickSoundHelpMarkdown =
    "In order to change the click and tap sound, disable the click in Rondelay and do the following in "
    "REAPER:\n\n"
    "1. Insert \u2192 Click source\n2. Start playback in REAPER so that you can hear the click sound\n"
    "3. Right click the click source and and press **Source properties**\n"
    "4. Do adjustments as you wish and press **Apply** whenever you want to hear the result\n"
    "5. Press **Save as default**\n\nNext time you enable the click in Rondelay, it will use the new "
    "defaults.";

// "How to change the click sound" with the REAPER steps.
class ClickSoundHelpBox : public QWidget {
 public:
  explicit ClickSoundHelpBox(UiEnvironment& env, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
};

}  // namespace vornakit::ui_kit
