// What the user sees of each build: captions that fit their controls, flat face colours, and a
// panel that keeps clear of the canvases.
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include "window/canvasview.h"
#include "window/controltable.h"
#include "window/deliverable.h"
#include "window/mainwindow.h"
#include "windowfixture.h"

using namespace tarvex;

namespace {

// The width a control gives its text: inside the button's frame, the label's contents, or the
// box's frame less the line edit's side margins of 2 pixels and a pixel for the cursor.
int roomForText(QWidget* w) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (auto* label = qobject_cast<QLabel*>(w)) return label->contentsRect().width();
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 2 * 2 - 1;
  }
  return -1;
}

// What the view and rotation boxes show: values cut to five characters.
const QStringList kFiveCharacters{"-359.", "-120", "10000"};

}  // namespace

class LookWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void captionsAndBoxValuesFitTheirControls_data() { addBuildRows(); }
  void captionsAndBoxValuesFitTheirControls() {
    QFETCH(QString, build);
    Fixture f(*deliverableNamed(build));
    // The narrow face at a fixed pixel size, whatever the screen's DPI.
    const QFontInfo face(f.window.font());
    QCOMPARE(face.family(), QString("Liberation Sans Narrow"));
    QCOMPARE(face.pixelSize(), 11);

    int captions = 0, boxes = 0;
    for (QWidget* w : namedControls(f.window)) {
      QStringList texts;
      if (auto* button = qobject_cast<QPushButton*>(w)) texts << button->text();
      if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
      if (qobject_cast<QLineEdit*>(w)) texts += kFiveCharacters;
      for (const QString& text : texts) {
        if (text.isEmpty()) continue;
        const int need = w->fontMetrics().horizontalAdvance(text), room = roomForText(w);
        QVERIFY2(
            need <= room,
            qPrintable(QString("%1 \"%2\" needs %3 pixels, has %4").arg(w->objectName(), text).arg(need).arg(room)));
        (qobject_cast<QLineEdit*>(w) ? boxes : captions) += 1;
      }
    }
    QVERIFY(captions > 100);
    QVERIFY(boxes > 90);
  }

  void graphicalButtonsShowTheirFaceFlat_data() { addBuildRows(); }
  void graphicalButtonsShowTheirFaceFlat() {
    QFETCH(QString, build);
    const Deliverable& d = *deliverableNamed(build);
    Fixture f(d);
    int checked = 0;
    for (const ControlSpec& control : controlTable()) {
      if (control.kind != ControlKind::FaceButton) continue;
      auto* button = f.find<QPushButton>(control.name);
      QColor face = QColor::fromRgb(*control.color);
      for (const Difference& difference : d.differences)
        if (difference.name == control.name && difference.color) face = QColor::fromRgb(*difference.color);
      // Halfway between the frame and the centred caption, at mid-height.
      const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
      const QPoint inFace(std::max(3, (button->width() - textWidth) / 4), button->height() / 2);
      const QImage up = button->grab().toImage();
      QVERIFY2(up.pixelColor(inFace) == face,
               qPrintable(QString("%1 shows %2, not %3").arg(control.name, up.pixelColor(inFace).name(), face.name())));
      // Pressed, the face keeps its colour and the frame sinks.
      button->setDown(true);
      const QImage down = button->grab().toImage();
      button->setDown(false);
      QCOMPARE(down.pixelColor(inFace), face);
      QVERIFY2(down.pixelColor(0, 0) != up.pixelColor(0, 0), control.name);
      ++checked;
    }
    QVERIFY(checked > 40);
  }

  void noControlOverlapsACanvas_data() { addBuildRows(); }
  void noControlOverlapsACanvas() {
    QFETCH(QString, build);
    Fixture f(*deliverableNamed(build));
    QList<QWidget*> canvases, panel;
    for (QWidget* w : namedControls(f.window)) {
      if (w->parentWidget() != &f.window) continue;  // the pop-ups and the chart's labels lie inside
      (qobject_cast<CanvasView*>(w) ? canvases : panel).append(w);
    }
    QCOMPARE(canvases.size(), 2);
    for (QWidget* canvas : canvases)
      for (QWidget* control : panel)
        QVERIFY2(!canvas->geometry().intersects(control->geometry()),
                 qPrintable(control->objectName() + " overlaps " + canvas->objectName()));
  }
};

QTEST_MAIN(LookWindowTest)
#include "look_window_test.moc"
