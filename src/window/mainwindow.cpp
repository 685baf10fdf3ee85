/*
 * Builds the window's widgets from the control table for one deliverable. Absent controls are
 * skipped, the build's caption and colour differences are applied, and each widget is placed by
 * name. Button clicks, list item clicks and a mouse release on the message box all go through
 * click. click finds the handler by control name, runs it under a wait cursor inside runHandler,
 * then repaints both canvases. start runs the Load once and separates file or read failures, which
 * end the program, from failures that are only shown in the message box.
 */
#include "window/mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "core/prompt.h"
#include "window/canvasview.h"
#include "window/controltable.h"

namespace tarvex {

namespace {

constexpr Rgb kWindowGrey = rgb(128, 128, 128);

// The dialogue face: a narrow sans whose widths are those of the small bitmap face the panel's
// controls were measured for. Sizes are in pixels so that the screen's DPI cannot push a caption
// past its control.
const QString kDialogueFace = QStringLiteral("Liberation Sans Narrow");
const char* const kDialogueFiles[] = {"/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
                                      "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"};
constexpr int kDialoguePixels = 11;

// The face by name when the font configuration knows it, else from the package's files; without
// either, the nearest condensed sans.
QFont dialogueFont(int pixels, bool bold = false) {
  // Evaluated once per process, so the font files are registered at most once.
  static const bool known = [] {
    if (QFontDatabase::hasFamily(kDialogueFace)) return true;
    // A file that fails to load is passed over; the second hasFamily check decides.
    for (const char* file : kDialogueFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    return QFontDatabase::hasFamily(kDialogueFace);
  }();
  QFont font(known ? kDialogueFace : QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  if (!known) font.setStretch(QFont::Condensed);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void paint(QWidget* widget, QPalette::ColorRole role, Rgb color) {
  QPalette p = widget->palette();
  p.setColor(role, QColor::fromRgb(color));
  widget->setPalette(p);
}

// A graphical button's face, flat in its colour (the style would paint a lightened gradient), in
// a bevel that is lit from the top left and sinks while the button is pressed. Dark faces take
// white text.
QString faceSheet(Rgb color) {
  const QColor face = QColor::fromRgb(color);
  // qGray weighs red, green and blue into one 0..255 level. For example, rgb(0, 0, 128) gives 20,
  // which is below 100, so its text is white.
  const QColor text = qGray(face.rgb()) < 100 ? Qt::white : Qt::black;
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; padding: 0px; border: 2px solid;"
             " border-color: #ffffff #404040 #404040 #ffffff; }"
             " QPushButton:pressed { border-color: #404040 #ffffff #ffffff #404040; }")
      .arg(face.name(), text.name());
}

// The few controls with a size of their own: the point sizes they were given, as pixels at 96 dots
// per inch.
QFont fontOf(ControlFont font, const QFont& standard) {
  switch (font) {
    case ControlFont::MacroText:
      // Pixels are points times 96/72; for example, 13.5 pt gives 18.
      return dialogueFont(18);  // 13.5 pt
    case ControlFont::StepList:
      return dialogueFont(13);  // 9.75 pt
    case ControlFont::ColorStepList:
      return dialogueFont(11, true);  // 8.25 pt bold
    case ControlFont::GroupList:
      return dialogueFont(16);  // 12 pt
    case ControlFont::Default:
      break;
  }
  return standard;
}

// Items flow down and then into the next column; `columns` columns fill the list's width, and
// more scroll sideways.
void useColumns(QListWidget* list, int columns) {
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setResizeMode(QListView::Adjust);
  list->setUniformItemSizes(true);
  // Reads the list's current width, so its geometry must already be set. For example, 482 wide
  // with a 1-pixel frame and three columns gives cells 160 wide.
  const int width = (list->width() - 2 * list->frameWidth()) / columns;
  list->setGridSize(QSize(width, list->fontMetrics().height() + 2));
}

// Keeps the wait cursor up while a handler runs.
struct WaitCursor {
  // The destructor also runs when a handler throws, so the cursor is restored on failure too.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void showFatalDialog(const std::string& text) {
  QMessageBox::critical(nullptr, QStringLiteral("Tarvex"), QString::fromStdString(text));
}

MainWindow::MainWindow(const Deliverable& deliverable, Program& program, HandlerTable handlers, QWidget* parent)
    : QWidget(parent), program_(program), handlers_(std::move(handlers)) {
  // Set after the move, so it replaces any colorprompt handler the caller passed in.
  handlers_["colorprompt"] = [](Program&, Controls& controls) { controls.setVisible("colorprompt", false); };
  build(deliverable);
}

void MainWindow::build(const Deliverable& d) {
  setObjectName(QStringLiteral("Tarvex_Windows"));
  setWindowTitle(QStringLiteral("Tarvex"));
  setFixedSize(d.window);
  setFont(dialogueFont(kDialoguePixels));
  setAutoFillBackground(true);
  paint(this, QPalette::Window, kWindowGrey);

  // Widgets are created in table order, and a later sibling stacks above an earlier one, which
  // gives the table's stacking order.
  for (const ControlSpec& control : controlTable()) {
    const std::string name = control.name;
    if (std::find(d.absent.begin(), d.absent.end(), name) != d.absent.end()) continue;
    std::string caption = control.caption;
    std::optional<Rgb> color = control.color;
    // Differences apply in order, so for one control the last caption or colour given wins; a
    // missing field keeps the value found so far.
    for (const Difference& difference : d.differences) {
      if (difference.name != name) continue;
      if (difference.caption) caption = *difference.caption;
      if (difference.color) color = difference.color;
    }

    // viewport_ and colorchart_ are set only when their canvas is built, so the table must list
    // each canvas before any control inside it.
    QWidget* parent = control.parent == ControlParent::Viewport ? static_cast<QWidget*>(viewport_)
                      : control.parent == ControlParent::Chart  ? static_cast<QWidget*>(colorchart_)
                                                             : this;
    QWidget* widget = nullptr;
    const QString text = QString::fromStdString(caption);
    switch (control.kind) {
      case ControlKind::Canvas: {
        // Any canvas not named viewport is taken as the chart.
        const bool drawing = name == "viewport";
        auto* view = new CanvasView(drawing ? program_.viewport : program_.colorchart, parent);
        if (drawing) {
          view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          view->setLineWidth(2);
          // The 2-pixel sunken border on every side makes the view 4 pixels larger than the
          // surface in each direction.
          view->setGeometry(QRect(d.viewportAt, QSize(d.surface.width + 4, d.surface.height + 4)));
          viewport_ = view;
        } else {
          view->setGeometry(QRect(d.chartAt, QSize(d.surface.chartWidth, d.surface.chartHeight)));
          colorchart_ = view;
        }
        widget = view;
        break;
      }
      case ControlKind::Button:
      case ControlKind::FaceButton: {
        auto* button = new QPushButton(text, parent);
        // A FaceButton without a colour keeps the standard face.
        if (control.kind == ControlKind::FaceButton && color) {
          paint(button, QPalette::Button, *color);
          button->setStyleSheet(faceSheet(*color));
        }
        // The name is copied into the lambda, so it outlives this loop iteration.
        connect(button, &QPushButton::clicked, this, [this, name] { click(name); });
        widget = button;
        break;
      }
      case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        if (color) {
          label->setAutoFillBackground(true);
          paint(label, QPalette::Window, *color);
          // On the window grey, text is switched to white.
          if (*color == kWindowGrey) paint(label, QPalette::WindowText, kWhite);
        }
        widget = label;
        break;
      }
      case ControlKind::TextBox:
        widget = new QLineEdit(parent);
        break;
      case ControlKind::MultiLineBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        // The filter goes on the box's viewport, which gets its mouse events. Each multi-line box
        // overwrites colorprompt_, so only the last one built answers clicks.
        box->viewport()->installEventFilter(this);
        colorprompt_ = box->viewport();
        widget = box;
        break;
      }
      case ControlKind::List: {
        auto* list = new QListWidget(parent);
        connect(list, &QListWidget::itemClicked, this, [this, list, name](QListWidgetItem* item) {
          // Makes the clicked item current before the handler runs.
          list->setCurrentItem(item);
          click(name);
        });
        widget = list;
        break;
      }
    }
    widget->setObjectName(QString::fromStdString(name));
    widget->setFont(fontOf(control.font, widget->font()));
    if (control.kind != ControlKind::Canvas) {
      auto place = d.places.find(name);
      // Canvases are exempt because they were placed above. Any other control missing from places
      // stops the build with the build's name and the control's.
      if (place == d.places.end()) throw std::logic_error(d.name + " gives no place for " + name);
      widget->setGeometry(place->second);
    }
    // Placed after setGeometry because useColumns reads the list's width.
    if (name == "groupnames") useColumns(static_cast<QListWidget*>(widget), 3);
    if (name == "cincrementlist") useColumns(static_cast<QListWidget*>(widget), 1);
    widget->setVisible(control.shown);
    controls_.add(name, widget);
  }
}

bool MainWindow::start(const LoadFunction& load, const FatalReporter& report) {
  try {
    load(program_, controls_);
  } catch (const TarvexError& e) {
    // Only these two kinds end the program. Other TarvexErrors and standard exceptions are shown,
    // and start still returns true.
    if (e.kind() == ErrorKind::File || e.kind() == ErrorKind::Read) {
      report(e.what());
      return false;
    }
    showMessage(e.what());
  } catch (const std::exception& e) {
    showMessage(std::string("Internal error: ") + e.what() + "; the start-up was stopped.");
  }
  // Repaints even after a shown failure, so the canvases reflect whatever the Load managed.
  repaintCanvases();
  return true;
}

void MainWindow::click(const std::string& name) {
  auto handler = handlers_.find(name);
  if (handler != handlers_.end()) {
    // The wait cursor goes up only when a handler exists.
    WaitCursor wait;
    // The second lambda is what runHandler receives to show a failure's text.
    runHandler([&] { handler->second(program_, controls_); }, [this](const std::string& text) { showMessage(text); });
  }
  repaintCanvases();
}

void MainWindow::showMessage(const std::string& text) { tarvex::showMessage(controls_, text); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The release is consumed, and the constructor's colorprompt handler hides the box.
  if (watched == colorprompt_ && event->type() == QEvent::MouseButtonRelease) {
    click("colorprompt");
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::repaintCanvases() {
  // update only schedules a repaint, and both canvases must have been built.
  viewport_->update();
  colorchart_->update();
}

}  // namespace tarvex
