// QtControls: the window's widgets seen through the Controls interface.
#pragma once

#include <QWidget>
#include <map>

#include "core/controls.h"

namespace tarvex {

// Finds each widget by its control name. Labels, buttons, text boxes, the multi-line box and
// the lists are read and written; a canvas only shows and hides.
class QtControls : public Controls {
 public:
  void add(const std::string& name, QWidget* widget) { widgets_[name] = widget; }
  QWidget* widget(const std::string& name) const { return widgets_.at(name); }
  const std::map<std::string, QWidget*>& widgets() const { return widgets_; }

  std::string text(const std::string& name) const override;
  void setText(const std::string& name, const std::string& text) override;
  // A control's own visibility: a label of the hidden chart still counts as shown.
  bool visible(const std::string& name) const override { return !widget(name)->isHidden(); }
  // A control a handler shows goes on top of the controls at its place: prompts share places, and
  // the Enter the user sees and clicks must be the one of the prompt opened last.
  void setVisible(const std::string& name, bool visible) override;
  void setFocus(const std::string& name) override { widget(name)->setFocus(); }

  std::vector<std::string> items(const std::string& name) const override;
  void setItems(const std::string& name, const std::vector<std::string>& items) override;
  int selected(const std::string& name) const override;
  void setSelected(const std::string& name, int index) override;

 private:
  std::map<std::string, QWidget*> widgets_;
};

}  // namespace tarvex
