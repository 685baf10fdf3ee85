// The sample world's groups, loaded one after another after the program's own start-up, for
// tests that hold a fast path against its plain form on real models.
#pragma once

#include <QDir>
#include <functional>
#include <string>

#include "core/controls.h"
#include "model/loaders.h"
#include "startup/startup.h"
#include "view/draw.h"

namespace tarvex {

// The controls the start-up and a group load write to, empty.
inline FakeControls sampleControls() {
  FakeControls controls;
  for (const char* name :
       {"colorprompt", "groupnames", "incrementlist", "cincrementlist", "quickchange", "perptxtx", "perptxty",
        "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt", "verttxt", "horiztxt"})
    controls.add(name, "", false);
  return controls;
}

// Runs `check` with each group's name after loading it, skipping a group that fails to load (the
// broken sample); returns how many groups were checked.
inline int forEachSampleGroup(Program& p, FakeControls& controls,
                              const std::function<void(const std::string&)>& check) {
  const QString before = QDir::currentPath();
  if (!QDir::setCurrent(TARVEX_SAMPLES)) return 0;
  loadstartup(p, controls, setgroupranges);
  int checked = 0;
  for (const std::string& name : controls.items("groupnames")) {
    p.loadstate.groupfile = name + ".txt";
    p.loadstate.groupprefix = name.substr(0, 2);
    controls.setVisible("colorprompt", false);
    loadgroup(p, controls, setgroupranges);
    if (controls.visible("colorprompt")) continue;
    check(name);
    ++checked;
  }
  QDir::setCurrent(before);
  return checked;
}

}  // namespace tarvex
