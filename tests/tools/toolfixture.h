// A program with pixel positions and planes set by hand, the tools' controls, and Clicks run as the window runs them.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "core/errors.h"
#include "core/prompt.h"
#include "core/value.h"
#include "model/handlers.h"
#include "tools/toolhandlers.h"
#include "view/viewfixture.h"

namespace tarvex {

class ToolFixture : public ViewFixture {
 public:
  // Every control of the tools' prompts, hidden as at start.
  static constexpr const char* kControls =
      "planenumber planecolor planenumberbox planecolorbox jayenter jay1enter jay2enter jayescapebtn "
      "startplanelabel endplanelabel planeinclabel startcolorlabel stringcolorinclabel startplane endplane planeinc "
      "startcolor stringcolorinc sjbtn1 stringescapebtn point1label point2label linecolorlabel linebox1 linebox2 "
      "linecolorbox lineenter lineescapebtn t1label b1label t2label b2label crhtnumlabel crhtcolorlabel t1box b1box "
      "t2box b2box crhtnumbox crhtcolorbox crhtenter crhtescapebtn framingenter framingescapebtn";

  void SetUp() override {
    ViewFixture::SetUp();
    std::istringstream names(kControls);
    for (std::string name; names >> name;) ui.add(name, "", false);
    registerToolHandlers(handlers);
    // Entry e is red e (green 1 for 256), so a pixel tells the entry it was drawn in.
    for (int e = 0; e <= 256; ++e) palette(e, e % 256, e / 256, 0);
  }

  // A Click as the window runs it: a refusal shows in colorprompt.
  void click(const std::string& name) {
    runHandler([&] { handlers.at(name)(*p, ui); }, [&](const std::string& text) { showMessage(ui, text); });
  }
  // Opens a prompt, types into its boxes and presses its Enter.
  void enter(const char* button, const char* enterbtn,
             std::initializer_list<std::pair<const char*, std::string>> typed) {
    click(button);
    for (const auto& [box, text] : typed) ui.setText(box, text);
    click(enterbtn);
  }
  std::string message() const {
    if (!ui.visible("colorprompt")) return "";
    const std::string t = ui.text("colorprompt");
    return t.substr(0, t.size() - std::string(kCloseHint).size());
  }
  void screen(long point, double x, double y) { p->pointstore.screenx[point] = x, p->pointstore.screeny[point] = y; }
  // Plane `plane` as the square of points 4 plane + 1..4 at (x, y)..(x + 10, y + 10).
  void square(long plane, double x, double y) {
    const long c = 4 * plane;
    screen(c + 1, x, y), screen(c + 2, x + 10, y), screen(c + 3, x, y + 10), screen(c + 4, x + 10, y + 10);
    PlaneStore& s = p->planestore;
    s.planecorner1[plane] = c + 1, s.planecorner2[plane] = c + 2, s.planecorner3[plane] = c + 3;
    s.planecorner4[plane] = c + 4;
  }
  // The entry a pixel was drawn in, or -1 for white.
  int entryAt(int x, int y) const {
    const Rgb c = p->viewport.pixel(x, y);
    if (c == kWhite) return -1;
    return int((c >> 16) & 0xff) + 256 * int((c >> 8) & 0xff);
  }
  // The columns of row y that are not white.
  std::set<int> columns(int y) const {
    std::set<int> xs;
    for (int x = 0; x < p->surface.width; ++x)
      if (p->viewport.pixel(x, y) != kWhite) xs.insert(x);
    return xs;
  }
  bool allHidden(std::initializer_list<const char*> names) const {
    for (const char* n : names)
      if (ui.visible(n)) return false;
    return true;
  }

  HandlerTable handlers;
};

}  // namespace tarvex
