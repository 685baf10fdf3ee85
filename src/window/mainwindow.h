// MainWindow: the window Tarvex_Windows, its controls built from the control table, and the
// wiring of every Click to the handler registered under the control's name.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "model/handlers.h"
#include "window/deliverable.h"
#include "window/qtcontrols.h"

namespace tarvex {

class CanvasView;

// The window's Load: fills the lists and runs the start-up. A TarvexError of kind File or Read
// that leaves it means the program cannot start.
using LoadFunction = std::function<void(Program&, Controls&)>;
// Tells the user why the program cannot start (a modal dialog in the program, a record in tests).
using FatalReporter = std::function<void(const std::string& text)>;

// The modal dialog of a start-up that cannot go on.
void showFatalDialog(const std::string& text);

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // The window keeps `program` for its whole life. It adds the Click of `colorprompt`, which
  // hides the message box, to `handlers`.
  MainWindow(const Deliverable& deliverable, Program& program, HandlerTable handlers, QWidget* parent = nullptr);

  // Runs `load` once, before the user can act. Returns false when the start-up failed for good
  // (already reported through `report`); the program then ends with status 1.
  bool start(const LoadFunction& load, const FatalReporter& report = showFatalDialog);

  // The Click of control `name`: its handler runs inside the failure boundary, then both canvases
  // are repainted. A control without a handler does nothing.
  void click(const std::string& name);

  // Shows `text` in the message box `colorprompt`, with the note on how to close it.
  void showMessage(const std::string& text);

  Controls& controls() { return controls_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(const Deliverable& deliverable);
  void repaintCanvases();

  Program& program_;
  HandlerTable handlers_;
  QtControls controls_;
  CanvasView* viewport_ = nullptr;
  CanvasView* colorchart_ = nullptr;
  QWidget* colorprompt_ = nullptr;
};

}  // namespace tarvex
