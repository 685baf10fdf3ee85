// The one error type of the program's logic, and the boundary every event handler runs in.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvex {

// What went wrong, in the terms of the user's action.
enum class ErrorKind { File, Read, Input, Range, View, Limit };

// A failure of an action: its kind and a text that can be shown to the user as it stands.
class TarvexError : public std::runtime_error {
 public:
  TarvexError(ErrorKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
  ErrorKind kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

[[noreturn]] inline void fail(ErrorKind kind, const std::string& text) { throw TarvexError(kind, text); }

// Runs `action`; a failure goes on with `head` before and `tail` after its text, so that the
// words of a shared check name the action that met it ("LN: " ... "; nothing was drawn.").
template <class Action>
auto wrapFailure(std::string_view head, std::string_view tail, Action&& action) -> decltype(action()) {
  try {
    return action();
  } catch (const TarvexError& e) {
    fail(e.kind(), std::string(head) + e.what() + std::string(tail));
  }
}

// Where the boundary sends a failure's text (the window's message box, or a test's record).
using MessageSink = std::function<void(const std::string& text)>;

// Runs one handler; any failure is handed to `sink` and goes no further. Returns false on failure.
bool runHandler(const std::function<void()>& handler, const MessageSink& sink);

}  // namespace tarvex
