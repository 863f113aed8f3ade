#pragma once
// A dialog with a centred title over one content box and a single "Dismiss" action: the frame for
// pickers and editors that open from a field (device lists, presets, controls).
#include <QDialog>
#include <QString>
#include <QWidget>

namespace vornakit::ui_kit {

class UiEnvironment;

// The content sits in a box `width` wide and 0.75 of the window's height (the parent's window, else the
// screen's), centred vertically. The dialog is modal and not yet shown; it deletes itself when closed.
// Object names: "titledDialog", its "titledDialogTitle" and "titledDialogContent".
QDialog* makeTitledDialog(UiEnvironment& env, QWidget* parent, const QString& title, QWidget* content,
                          int width);
// The same, opened (without blocking).
QDialog* showTitledDialog(UiEnvironment& env, QWidget* parent, const QString& title, QWidget* content,
                          int width);

// The height of the content box for a window of `windowHeight`.
int titledDialogContentHeight(int windowHeight);

}  // namespace vornakit::ui_kit
