#pragma once

#include <functional>
#include <vector>

namespace pelvaro {

/// How long the work takes on the machine's real clock.
double Milliseconds(const std::function<void()>& work);

/// The value below which that share of the values lies.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double ResidentMegabytes();

}  // namespace pelvaro
