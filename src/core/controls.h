// How handlers see the window's controls: by name, without the window toolkit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvex {

// The window's controls as handlers use them. Every control is addressed by its name
// ("capbox", "groupnames", ...); naming a control that does not exist is a programming error
// and throws std::out_of_range.
class Controls {
 public:
  virtual ~Controls() = default;

  // Text of a text box, caption of a button or label.
  virtual std::string text(const std::string& name) const = 0;
  virtual void setText(const std::string& name, const std::string& text) = 0;
  virtual bool visible(const std::string& name) const = 0;
  virtual void setVisible(const std::string& name, bool visible) = 0;
  // Puts the keyboard focus in a control.
  virtual void setFocus(const std::string& name) = 0;

  // List boxes: items, and the selected item (-1 when none). A list's text() is its selected
  // item's text, or "" while nothing is selected.
  virtual std::vector<std::string> items(const std::string& name) const = 0;
  virtual void setItems(const std::string& name, const std::vector<std::string>& items) = 0;
  virtual int selected(const std::string& name) const = 0;
  virtual void setSelected(const std::string& name, int index) = 0;

  // Shows or hides each control of `names`.
  void show(std::initializer_list<const char*> names) {
    for (const char* n : names) setVisible(n, true);
  }
  void hide(std::initializer_list<const char*> names) {
    for (const char* n : names) setVisible(n, false);
  }
};

// Controls kept in memory: what tests (and the headless parts of the program) run handlers on.
class FakeControls : public Controls {
 public:
  struct Control {
    std::string text;
    bool visible = false;
    std::vector<std::string> items;
    int selected = -1;
  };

  // Adds a control (tests add the ones their handler touches; the window adds all).
  void add(const std::string& name, std::string text = {}, bool visible = true) {
    controls_[name] = Control{std::move(text), visible, {}, -1};
  }
  bool has(const std::string& name) const { return controls_.count(name) != 0; }

  std::string text(const std::string& name) const override {
    const Control& c = controls_.at(name);
    if (!c.items.empty() || c.selected >= 0)
      return c.selected >= 0 && c.selected < int(c.items.size()) ? c.items[c.selected] : std::string();
    return c.text;
  }
  void setText(const std::string& name, const std::string& text) override { controls_.at(name).text = text; }
  bool visible(const std::string& name) const override { return controls_.at(name).visible; }
  void setVisible(const std::string& name, bool visible) override { controls_.at(name).visible = visible; }
  void setFocus(const std::string& name) override {
    controls_.at(name);
    focus = name;
  }
  std::vector<std::string> items(const std::string& name) const override { return controls_.at(name).items; }
  void setItems(const std::string& name, const std::vector<std::string>& items) override {
    Control& c = controls_.at(name);
    c.items = items;
    c.selected = -1;
  }
  int selected(const std::string& name) const override { return controls_.at(name).selected; }
  void setSelected(const std::string& name, int index) override { controls_.at(name).selected = index; }

  std::string focus;  // the control that last took the focus

 private:
  std::map<std::string, Control> controls_;
};

}  // namespace tarvex
