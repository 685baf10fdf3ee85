// A console reporter that also keeps each benchmark's time, for the ratios a benchmark prints at
// its end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) ms[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Milliseconds by benchmark name (with its "/real_time" suffix).
  std::map<std::string, double> ms;
};
