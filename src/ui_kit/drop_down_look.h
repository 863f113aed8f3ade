#pragma once
// The look of the kit's drop-down fields: the selected entry's label in one line (fading where it
// does not fit) and a drop-down arrow, on a rounded field of the level-8 surface; menu entries of a
// fixed height.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStyledItemDelegate>

class QPainter;

namespace vornakit::ui_kit {

class UiEnvironment;

struct DropDownLook {
  QColor fill;
  QColor text;
  QColor arrow;
  double cornerRadius;
  double arrowSize;
  double entryHeight;
};
DropDownLook dropDownLook(const UiEnvironment& env);

// Paints the field into `rect`.
void paintDropDownField(QPainter& painter, const UiEnvironment& env, const QRectF& rect, const QString& label);
// The full label when it fits beside the arrow, else the short one (when there is one).
QString dropDownShownLabel(const UiEnvironment& env, double fieldWidth, const QString& label,
                           const QString& shortLabel);

// Menu entries of the look's height.
class DropDownEntryDelegate : public QStyledItemDelegate {
 public:
  DropDownEntryDelegate(const UiEnvironment& env, QObject* parent);
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const UiEnvironment& env_;
};

}  // namespace vornakit::ui_kit
