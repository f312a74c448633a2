#pragma once

namespace raxen {

class NumberUtils {
 public:
  /// The application's version as the servers want it: 1.2.3 is 1203, and of the third part only two digits count.
  /// 0 unless the version has three parts; throws std::invalid_argument when one of them is no number.
  static int GetVersionAsNumber();
};

}  // namespace raxen
