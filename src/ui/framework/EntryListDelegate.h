#pragma once

#include "ui/framework/FieldEditor.h"

#include <QStyledItemDelegate>

namespace quarvex::ui {

// The entries of an EntryListView drawn as the form's entry fields, and each edited in one: a
// masked line edit of the field, which refuses what the field's picture cannot take as the
// user types. Whenever the user leaves the entry (Tab, Backtab, a click elsewhere) its text
// goes to the model as typed; what the text is worth the model and the view say. Enter and
// Escape go on to the dialog, as they do from an entry field.
class EntryListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `spec` is a field with an entry mask, not a list.
    EntryListDelegate(const EditorSpec& spec, UiContext& ui, QObject* parent = nullptr);

    // The height of an entry field; a row of the list is as high with the room between rows.
    int FieldHeight() const { return fieldHeight_; }
    // Where the entry field of a row is drawn, inside the row's entry cell.
    QRect FieldRect(const QRect& cell) const;
    // How wide the label column is for `longest` of the labels to show whole.
    int LabelColumnWidth(const QString& longest) const;
    // How wide the entry column is: an entry field as wide as the form's, or wider for
    // `widest` of the entries' texts (in `metrics`) to show whole, and the room after it.
    int EntryColumnWidth(const QFontMetrics& metrics, const QString& widest) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void PaintField(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const;

    EditorSpec spec_;
    UiContext& ui_;
    int fieldHeight_ = 0;
    int fieldWidth_ = 0;
    int labelIndent_ = 0;
    int fieldMargin_ = 0;
};

} // namespace quarvex::ui
