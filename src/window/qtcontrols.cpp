/*
 * Each call looks up the widget registered under a control name and acts according to its Qt type,
 * found with qobject_cast. An unknown name throws std::out_of_range from the map lookup. Reading
 * text from an unsupported widget gives an empty string, while setting its text throws. The list
 * calls throw std::invalid_argument unless the widget is a QListWidget.
 */
#include "window/qtcontrols.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <stdexcept>

namespace tarvex {

namespace {

QListWidget* list(const QtControls& controls, const std::string& name) {
  auto* w = qobject_cast<QListWidget*>(controls.widget(name));
  if (!w) throw std::invalid_argument(name + " is not a list");
  return w;
}

}  // namespace

std::string QtControls::text(const std::string& name) const {
  QWidget* w = widget(name);
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
  if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
  // A list's text is that of its current item, and only while that item is selected; otherwise it
  // is empty, matching what selected() reports.
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    const QListWidgetItem* item = l->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
  }
  // Any other widget, such as a canvas, reads as empty text instead of throwing.
  return {};
}

void QtControls::setText(const std::string& name, const std::string& text) {
  QWidget* w = widget(name);
  const QString t = QString::fromStdString(text);
  if (auto* box = qobject_cast<QLineEdit*>(w))
    box->setText(t);
  else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
    box->setPlainText(t);
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(t);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(t);
  else
    throw std::invalid_argument(name + " has no text to set");
}

void QtControls::setVisible(const std::string& name, bool visible) {
  QWidget* w = widget(name);
  w->setVisible(visible);
  // Raising only on show puts a newly shown control above others sharing its place; hiding leaves
  // the stacking order alone.
  if (visible) w->raise();
}

std::vector<std::string> QtControls::items(const std::string& name) const {
  const QListWidget* l = list(*this, name);
  std::vector<std::string> result;
  for (int i = 0; i < l->count(); ++i) result.push_back(l->item(i)->text().toStdString());
  return result;
}

void QtControls::setItems(const std::string& name, const std::vector<std::string>& items) {
  QListWidget* l = list(*this, name);
  l->clear();
  for (const auto& item : items) l->addItem(QString::fromStdString(item));
  // With no current row after filling, selected() returns -1 until a row is chosen.
  l->setCurrentRow(-1);
}

int QtControls::selected(const std::string& name) const {
  const QListWidget* l = list(*this, name);
  const QListWidgetItem* item = l->currentItem();
  return item && item->isSelected() ? l->currentRow() : -1;
}

void QtControls::setSelected(const std::string& name, int index) {
  QListWidget* l = list(*this, name);
  // An index outside 0..count-1, for example -1 or count, clears both the current row and the
  // selection, so selected() then returns -1.
  if (index < 0 || index >= l->count()) {
    l->setCurrentRow(-1);
    l->clearSelection();
  } else {
    l->setCurrentRow(index);
  }
}

}  // namespace tarvex
