#pragma once
// The prompt that the clip-launcher page shows when the instance has no clip matrix: its button asks
// the host to create one; the page switches to the matrix when the host reports it.
#include <QString>
#include <QWidget>

#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

class QPushButton;

namespace vornakit::matrix {

inline constexpr const char* kMissingMatrixTitle =
    "This Vornakit instance doesn't have a Rondelay Matrix yet.";
inline constexpr const char* kMissingMatrixText = "Press the following button to create one!";
inline constexpr const char* kCreateMatrixLabel = "Create matrix";

class MissingMatrixView : public QWidget {
 public:
  MissingMatrixView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    QWidget* parent = nullptr);
  QPushButton* createButton() const { return button_; }

 private:
  QPushButton* button_;
};

// Sends TRIGGER_MATRIX_ACTION_CREATE_MATRIX through the current matrix service.
void createMatrix(platform::ProviderContainer& container);

}  // namespace vornakit::matrix
