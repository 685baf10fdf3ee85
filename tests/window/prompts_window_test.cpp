// Prompts that share places on the panel: what the user sees and clicks at a shared place is the
// prompt opened last, whatever order the controls were made in.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "window/deliverable.h"
#include "window/handlers.h"
#include "window/mainwindow.h"

using namespace tarvex;

namespace {

// A prompt as the user opens it: its button and the controls that button shows.
struct OpenedPrompt {
  // Object name of the button that opens the prompt.
  const char* button;
  // Controls that must be visible, and topmost at their centres, once the prompt is opened last.
  QStringList shown;
};

// Keyed by the names the data rows use; the function-local static builds the table once, on first
// use.
const std::map<QString, OpenedPrompt>& prompts() {
  static const std::map<QString, OpenedPrompt> table = {
      {"cap bmp", {"screencapbtn", {"caplabel", "capbox", "screencapenter", "capescapebtn"}}},
      {"set bmp", {"screensetbtn", {"caplabel", "capbox", "screensetenter", "capescapebtn"}}},
      {"Plane", {"ppbtn", {"pplabel", "one1box", "ppenter", "ppescapebtn"}}},
      {"J plane",
       {"jbtn", {"planenumber", "planenumberbox", "planecolor", "planecolorbox", "jayenter", "jayescapebtn"}}},
      {"pl 2",
       {"j2btn", {"planenumber", "planenumberbox", "planecolor", "planecolorbox", "jay2enter", "jayescapebtn"}}},
      {"String",
       {"stringjbtn",
        {"startplanelabel", "startplane", "endplanelabel", "endplane", "planeinclabel", "planeinc", "startcolorlabel",
         "startcolor", "stringcolorinclabel", "stringcolorinc", "sjbtn1", "stringescapebtn"}}},
      {"LN",
       {"linebtn",
        {"point1label", "linebox1", "point2label", "linebox2", "linecolorlabel", "linecolorbox", "lineenter",
         "lineescapebtn"}}},
      {"Cr htch",
       {"crossbtn",
        {"t1label", "t1box", "b1label", "b1box", "t2label", "t2box", "b2label", "b2box", "crhtnumlabel", "crhtnumbox",
         "crhtcolorlabel", "crhtcolorbox", "crhtenter", "crhtescapebtn"}}},
      {"Frm ln",
       {"framebtn",
        {"t1label", "t1box", "b1label", "b1box", "t2label", "t2box", "b2label", "b2box", "crhtnumlabel", "crhtnumbox",
         "crhtcolorlabel", "crhtcolorbox", "framingenter", "framingescapebtn"}}},
      {"ma", {"amacrobtn", {"amacrotext", "amacroenterbtn"}}},
      {"Save  Palette", {"savepalbtn", {"palettenamebox", "paletteenterbtn"}}},
      {"Get  Palette", {"getpalbtn", {"palettenamebox", "getpaletteenterbtn"}}},
      {"Make bmp", {"palcapbtn", {"palcaptxt", "palcapenter"}}},
      {"Graduated", {"gradcolbtn", {"colorprompt", "gradenterbtn"}}},
      {"Grad 150", {"grad150btn", {"colorprompt", "grad150enterbtn"}}},
  };
  return table;
}

// One build's window with every handler, working in a fresh folder with pals/.
struct Fixture {
  // The dir member is declared first, so the temporary folder already exists when the body makes
  // it the current directory.
  explicit Fixture(const Deliverable& d) {
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkdir("pals");
    HandlerTable handlers;
    // Every handler is registered before the table is moved into the window, which then owns it.
    registerAllHandlers(handlers);
    program = makeProgram(d.surface);
    window = std::make_unique<MainWindow>(d, *program, std::move(handlers));
    window->show();
  }
  // The destructor body runs before the members are destroyed, so the old directory is current
  // again before the temporary folder is removed.
  ~Fixture() { QDir::setCurrent(previous); }

  QWidget* widget(const QString& name) const { return window->findChild<QWidget*>(name); }
  void click(const QString& name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
  void type(const char* name, const char* text) { QTest::keyClicks(window->findChild<QLineEdit*>(name), text); }
  // The centre of a control, in the window's coordinates.
  QPoint centre(const QString& name) const {
    // geometry() is relative to the parent, so the centre is mapped through the parent into the
    // window's coordinates.
    QWidget* w = widget(name);
    return w->parentWidget()->mapTo(window.get(), w->geometry().center());
  }
  // The control the user sees, and a click reaches, at `at`.
  QWidget* topAt(QPoint at) const {
    // childAt returns the deepest widget, which may be an unnamed inner part or one named with
    // "qt_"; walking up gives the first ancestor with a name of our own, or the raw child if there
    // is none.
    QWidget* top = window->childAt(at);
    for (QWidget* w = top; w && w != window.get(); w = w->parentWidget())
      if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w;
    return top;
  }
  void clickAt(QPoint at) {
    // The click goes to whatever widget lies deepest at that point, as a real click would, rather
    // than to a control picked by name; the point is mapped into that widget's coordinates.
    QWidget* top = window->childAt(at);
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window.get(), at));
  }

  // Declared before the other members so it is built first and destroyed last.
  QTemporaryDir dir;
  QString previous;
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
};

}  // namespace

// Every slot builds its own fixture, so each row starts from a fresh window and an empty folder.
class PromptsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // "Grad 150" left open by the palette panel's Escape must not catch the click meant for the
  // Enter of "Save  Palette" opened after it.
  void enterOfTheLastPaletteDialogueIsTheOneClicked() {
    Fixture f(TX_1136x0710());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    ColorTable& ct = f.program->colortable;
    // Each entry gets e % 7 in every channel, so a ramp applied to entries 1..150 would change
    // values and be caught by the comparison below.
    for (int e = 1; e <= 255; ++e) ct.palettered[e] = ct.palettegreen[e] = ct.paletteblue[e] = double(e % 7);
    const ColorTable before = ct;

    // Escaping the palette panel leaves the "Grad 150" Enter button shown.
    f.click("grad150btn");
    f.click("palescapebtn");
    QVERIFY(f.widget("grad150enterbtn")->isVisible());
    // Colours typed for later: a "Grad 150" Enter would now ramp entries 1..150 from them.
    f.type("redtop", "200");
    f.type("greentop", "200");
    f.type("bluetop", "200");
    // "Save  Palette" places its name box and Enter button where the older Enter still sits.
    f.click("savepalbtn");
    f.type("palettenamebox", "kept");

    // The check and the click use a point in the window rather than the widget, so they reach
    // whichever control lies on top there.
    const QPoint enter = f.centre("paletteenterbtn");
    QCOMPARE(f.topAt(enter), f.widget("paletteenterbtn"));
    f.clickAt(enter);
    QVERIFY2(!f.window->controls().visible("colorprompt"), f.window->controls().text("colorprompt").c_str());
    // A saved palette holds 255 records of 8 bytes.
    QCOMPARE(QFileInfo("pals/kept.pal").size(), qint64(2040));
    for (int e = 1; e <= 255; ++e)
      QVERIFY2(ct.palettered[e] == before.palettered[e] && ct.palettegreen[e] == before.palettegreen[e] &&
                   ct.paletteblue[e] == before.paletteblue[e],
               qPrintable(QString("entry %1").arg(e)));
    // The older Enter stays shown until it is clicked, and is what that place shows now.
    QCOMPARE(f.topAt(enter), f.widget("grad150enterbtn"));
  }

  // Several pairs appear in both orders, so the test passes only if the last prompt opened lies on
  // top, whichever control was created first.
  void lastOpenedPromptLiesOnTop_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    const char* pairs[][2] = {{"Grad 150", "Save  Palette"},
                              {"Save  Palette", "Grad 150"},
                              {"Graduated", "Get  Palette"},
                              {"Get  Palette", "Make bmp"},
                              {"Make bmp", "Get  Palette"},
                              {"Grad 150", "Graduated"},
                              {"Cr htch", "LN"},
                              {"LN", "Cr htch"},
                              {"Frm ln", "Cr htch"},
                              {"Cr htch", "Frm ln"},
                              {"pl 2", "J plane"},
                              {"String", "Plane"},
                              {"Plane", "String"},
                              {"Frm ln", "cap bmp"},
                              {"set bmp", "ma"},
                              {"ma", "set bmp"},
                              {"J plane", "Plane"},
                              {"cap bmp", "String"}};
    // Each row is named after its pair, for example "Grad 150, then Save  Palette".
    for (const auto& pair : pairs)
      QTest::addRow("%s, then %s", pair[0], pair[1]) << QString(pair[0]) << QString(pair[1]);
  }
  void lastOpenedPromptLiesOnTop() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    Fixture f(TX_1136x0710());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.click(prompts().at(first).button);
    f.click(prompts().at(last).button);
    // Each control of the later prompt must be visible and must be what topAt finds at its own
    // centre.
    for (const QString& name : prompts().at(last).shown) {
      QVERIFY2(f.widget(name)->isVisible(), qPrintable(name));
      QCOMPARE(f.topAt(f.centre(name))->objectName(), name);
    }
  }
};

QTEST_MAIN(PromptsWindowTest)
#include "prompts_window_test.moc"
