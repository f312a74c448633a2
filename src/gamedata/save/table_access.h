#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace raxen {

/// Lengthens a stored list to the table that it follows. A longer one is left alone, so that a table that shrinks
/// for a while costs no progress.
template <class T>
void PadTo(std::vector<T>& list, std::size_t size) {
  if (list.size() < size) list.resize(size);
}

/// The row at `index`, or the table's first or last one when it is outside. An empty table throws std::out_of_range.
template <class Row>
const Row& NearestRow(const std::vector<Row>& table, double index) {
  const double last = static_cast<double>(table.size()) - 1;
  return table.at(static_cast<std::size_t>(std::max(0.0, std::min(index, last))));
}

}  // namespace raxen
