/*
 * Times work, picks values by rank and reads the resident memory of this process from Linux's proc
 * files.
 */
#include "playtest/Measure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace pelvaro {

double Milliseconds(const std::function<void()>& work) {
  using namespace std::chrono;
  const auto start = steady_clock::now();
  work();
  return duration<double, std::milli>(steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Needs at least one value. The cap makes a share of 1 the largest; 0.5 of four values takes the
  // third smallest.
  return values[std::min(static_cast<size_t>(static_cast<double>(values.size()) * share), values.size() - 1)];
}

double ResidentMegabytes() {
  double mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace pelvaro
