// The prompt convention: a button opens a prompt, Enter reads and closes it, Escape closes it.
#pragma once

#include <string>
#include <vector>

#include "core/controls.h"

namespace tarvex {

// One prompt's controls: its boxes in order, and the rest (labels, its Enter and Escape).
struct Prompt {
  std::vector<std::string> boxes;
  std::vector<std::string> others;
};

// Shows every control of the prompt and puts the focus in its first box. Another prompt that is
// open stays open.
void openPrompt(Controls& controls, const Prompt& prompt);

// Enter: reads each box's text, empties the boxes and hides the prompt's controls. Returns the
// texts as they were typed, in box order.
std::vector<std::string> closePrompt(Controls& controls, const Prompt& prompt);

// Escape: empties the boxes and hides the prompt's controls; nothing else changes.
void escapePrompt(Controls& controls, const Prompt& prompt);

// The program's message box: `text` followed by the line that tells how to close it, shown in
// `colorprompt`. Used for every refusal, and for notices of actions that go on.
void showMessage(Controls& controls, const std::string& text);
extern const char* const kCloseHint;  // "  Click anywhere in this box to close this box."

}  // namespace tarvex
