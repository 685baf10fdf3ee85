/*
 * Runs one handler; a TarvexError's text reaches the sink unchanged, other exceptions get wrapped,
 * and either returns false.
 */
#include "core/errors.h"

namespace tarvex {

bool runHandler(const std::function<void()>& handler, const MessageSink& sink) {
  try {
    handler();
    return true;
  } catch (const TarvexError& e) {
    sink(e.what());
  } catch (const std::exception& e) {
    sink(std::string("Internal error: ") + e.what() + "; the action was stopped.");
  }
  return false;
}

}  // namespace tarvex
