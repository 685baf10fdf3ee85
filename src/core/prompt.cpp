/*
 * Shows, reads and hides a prompt's named controls through Controls, and fills the shared message
 * box. Opening and closing touch only the controls listed in the Prompt.
 */
#include "core/prompt.h"

namespace tarvex {

void openPrompt(Controls& controls, const Prompt& prompt) {
  for (const auto& name : prompt.boxes) controls.setVisible(name, true);
  for (const auto& name : prompt.others) controls.setVisible(name, true);
  // A prompt with no boxes shows its other controls and leaves the focus where it was.
  if (!prompt.boxes.empty()) controls.setFocus(prompt.boxes.front());
}

std::vector<std::string> closePrompt(Controls& controls, const Prompt& prompt) {
  std::vector<std::string> texts;
  for (const auto& name : prompt.boxes) texts.push_back(controls.text(name));
  // The texts are read first because escapePrompt blanks every box.
  escapePrompt(controls, prompt);
  return texts;
}

void escapePrompt(Controls& controls, const Prompt& prompt) {
  for (const auto& name : prompt.boxes) {
    controls.setText(name, "");
    controls.setVisible(name, false);
  }
  for (const auto& name : prompt.others) controls.setVisible(name, false);
}

const char* const kCloseHint = "  Click anywhere in this box to close this box.";

void showMessage(Controls& controls, const std::string& text) {
  controls.setText("colorprompt", text + kCloseHint);
  controls.setVisible("colorprompt", true);
}

}  // namespace tarvex
