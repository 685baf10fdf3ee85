// A console reporter that keeps each benchmark's real time, for ratios printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace tarvex {

class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for them.
    for (const Run& run : runs)
      if (run.run_type != Run::RT_Aggregate)
        ms_[plainName(run.benchmark_name())] = run.GetAdjustedRealTime();
      else if (run.aggregate_name == "median")
        ms_[plainName(run.run_name.str())] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Milliseconds of a benchmark by its name as printed; 0 when a filter left it out.
  double ms(const std::string& name) const {
    const auto it = ms_.find(name);
    return it == ms_.end() ? 0 : it->second;
  }
  // One line: "what: baseline a ms, b ms, ratio a/b", when both ran.
  void ratio(const std::string& what, const std::string& baseline, const std::string& measured) const {
    const double a = ms(baseline), b = ms(measured);
    if (a > 0 && b > 0) std::printf("%s: %.2f ms -> %.2f ms, ratio %.1f\n", what.c_str(), a, b, a / b);
  }

 private:
  // A name without the count of repetitions a benchmark asks for itself ("/repeats:7").
  static std::string plainName(std::string name) {
    const size_t at = name.find("/repeats:");
    if (at != std::string::npos) name.erase(at, name.find('/', at + 1) - at);
    return name;
  }
  std::map<std::string, double> ms_;
};

}  // namespace tarvex
