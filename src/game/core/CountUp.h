#pragma once

#include <cmath>

namespace pelvaro {

/// A reward that reaches a balance bit by bit: evenly, in whole steps, and ending on exactly its amount.
class CountUp {
 public:
  CountUp(double amount, double seconds) : _amount(amount), _seconds(seconds) {}

  void Advance(double seconds) { _elapsed += seconds; }
  bool IsDone() const { return _elapsed >= _seconds; }
  double Counted() const { return IsDone() ? _amount : std::trunc(_amount * (_elapsed / _seconds)); }
  double Remainder() const { return _amount - Counted(); }

 private:
  double _amount;
  double _seconds;
  double _elapsed = 0;
};

}  // namespace pelvaro
