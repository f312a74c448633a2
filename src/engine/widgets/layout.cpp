/*
 * Measures and places the children of rows, columns, grids and piles. RectTransform collects the
 * items, asks for a width and then for the height at that width, and later calls Arrange with the
 * area inside the padding. Measuring and arranging share helpers such as Share, WidthOf and
 * ColumnsIn, so that both reach the same sizes; a change to one side alone would make content
 * overflow its measured room. The y axis points up, so columns and grids start at the area's max.y
 * and work downwards.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/core/numeric.h"

namespace raxen {
namespace {

bool StretchesX(const RectTransform& item) { return item.AnchorMin().x != item.AnchorMax().x; }
bool StretchesY(const RectTransform& item) { return item.AnchorMin().y != item.AnchorMax().y; }

// Rounds up: 7 items at 3 to a line take (7 + 2) / 3 = 3 lines. `perLine` must not be 0.
int LinesFor(int count, int perLine) { return (count + perLine - 1) / perLine; }

/// The length of `count` cells with gaps between them.
float Span(int count, float cell, float gap) { return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0; }

}  // namespace

Layout::Items Layout::CollectItems() const {
  _items.clear();
  for (RectTransform* child : Transform().ShownChildren()) {
    if (!child->IgnoresLayout()) _items.push_back(child);
  }
  // The span looks into _items, so it holds until the next call on this same layout. Nested
  // layouts have lists of their own.
  return _items;
}

float LineLayout::TotalGap(Items items) const { return Span(CountOf(items), 0, _gap); }

/// How a row's width is dealt out.
struct Row::Shares {
  float WidthOf(const RectTransform& item) const {
    if (item.Flex() > 0) return item.Flex() * perFlex;
    return WantedWidth(item) * (item.FitsWidth() ? squeeze : 1);
  }

  float perFlex = 0;
  float squeeze = 1;
  float spare = 0;
};

// Flexing items are left out of the sum and share what remains by weight. If the others are too
// wide, those that fit their content shrink by one factor: in a width of 300 without gaps, a fixed
// 200 and a fitted 150 lack 50, so squeeze is 1 - 50 / 150 and the fitted item gets 100.
Row::Shares Row::Share(Items items, float width) const {
  float spare = width - TotalGap(items);
  float flex = 0;
  float fitted = 0;
  for (const RectTransform* item : items) {
    flex += item->Flex();
    if (item->Flex() > 0) continue;
    spare -= WantedWidth(*item);
    if (item->FitsWidth()) fitted += WantedWidth(*item);
  }
  if (spare < 0 && fitted > 0) {
    // Fitted items can give up no more than their whole width. Any lack beyond that stays in
    // `spare` as a negative number, and the row overflows.
    const float taken = std::min(-spare, fitted);
    return {.squeeze = 1 - taken / fitted, .spare = spare + taken};
  }
  if (spare > 0 && flex > 0) return {.perFlex = spare / flex};
  return {.spare = spare};
}

float Row::MeasureWidth(Items items) const {
  float width = TotalGap(items);
  for (const RectTransform* item : items) width += WantedWidth(*item);
  return width;
}

float Row::MeasureHeight(Items items, float width) const {
  // The widths come first, since an item's height may depend on the width it is really given.
  const Shares shares = Share(items, width);
  float height = 0;
  for (const RectTransform* item : items) height = std::max(height, WantedHeight(*item, shares.WidthOf(*item)));
  return height;
}

void Row::Arrange(Items items, const Rect& area) {
  const Shares shares = Share(items, area.Width());
  // Alignment 0 leaves the spare room on the right, 1 on the left. A negative spare spreads the
  // overflow by the same rule.
  float left = area.min.x + shares.spare * Alignment().x;
  for (const RectTransform* item : items) {
    const float width = shares.WidthOf(*item);
    const float height = StretchesChildren() || StretchesY(*item) ? area.Height() : WantedHeight(*item, width);
    const float bottom = area.min.y + (area.Height() - height) * Alignment().y;
    Place(*item, {{left, bottom}, {left + width, bottom + height}});
    left += width + Gap();
  }
}

// A fitted item is held to the room there is; one with a fixed width may stick out.
float Column::WidthOf(const RectTransform& item, float room) const {
  if (StretchesChildren() || StretchesX(item)) return room;
  return item.FitsWidth() ? std::min(WantedWidth(item), room) : WantedWidth(item);
}

float Column::MeasureWidth(Items items) const {
  float width = 0;
  for (const RectTransform* item : items) width = std::max(width, WantedWidth(*item));
  return width;
}

float Column::MeasureHeight(Items items, float width) const {
  float height = TotalGap(items);
  for (const RectTransform* item : items) height += WantedHeight(*item, WidthOf(*item, width));
  return height;
}

void Column::Arrange(Items items, const Rect& area) {
  float spare = area.Height() - TotalGap(items);
  float flex = 0;
  for (const RectTransform* item : items) {
    flex += item->Flex();
    if (item->Flex() <= 0) spare -= WantedHeight(*item, WidthOf(*item, area.Width()));
  }
  // Flexing items take the whole remainder, or no height at all when the column is already too
  // full. With 200 left and weights 1 and 3, they get 50 and 150.
  const float flexed = flex > 0 ? std::max(spare, 0.0f) : 0;

  float top = area.max.y - (spare - flexed) * (1 - Alignment().y);
  for (const RectTransform* item : items) {
    const float width = WidthOf(*item, area.Width());
    const float height = item->Flex() > 0 ? flexed * item->Flex() / flex : WantedHeight(*item, width);
    const float left = area.min.x + (area.Width() - width) * Alignment().x;
    Place(*item, {{left, top - height}, {left + width, top}});
    top -= height + Gap();
  }
}

int Grid::ColumnsIn(float width) const {
  constexpr float kSlack = 0.01f;  // A width that was measured for n columns holds n, whatever the rounding.
  constexpr int kMostColumns = 1 << 16;
  if (_columns > 0) return _columns;
  // The last cell has no gap after it, hence the added gap: 320 holds (320 + 10) / (100 + 10) = 3
  // cells. At least one column is kept, since LinesFor and Arrange divide by the count.
  return std::clamp(Saturate<int>((width + _gap.x + kSlack) / (_cellSize.x + _gap.x)), 1, kMostColumns);
}

float Grid::MeasureWidth(Items items) const {
  return Span(_columns > 0 ? std::min(_columns, CountOf(items)) : CountOf(items), _cellSize.x, _gap.x);
}

float Grid::MeasureHeight(Items items, float width) const {
  return Span(LinesFor(CountOf(items), ColumnsIn(width)), _cellSize.y, _gap.y);
}

void Grid::Arrange(Items items, const Rect& area) {
  const int count = CountOf(items);
  const int columns = ColumnsIn(area.Width());
  Vec2 cell = _cellSize;
  // Undoes the sum in Span: 3 columns in 320 with gaps of 10 are 330 / 3 - 10 = 100 wide.
  if (cell.x <= 0) cell.x = (area.Width() + _gap.x) / static_cast<float>(columns) - _gap.x;
  const float top = area.max.y - (area.Height() - MeasureHeight(items, area.Width())) * (1 - Alignment().y);
  const bool packsLines = _alignsShortLine || Transform().FitsWidth();

  for (int i = 0; i < count; ++i) {
    const int line = i / columns;
    // How many cells the line is aligned as. Take 5 items in 3 columns: the second line counts 2
    // if short lines align by themselves, and otherwise 3. A grid that fits its width counts no
    // more columns than it has items, as MeasureWidth does.
    const int inLine = packsLines ? std::min(columns, count - (_alignsShortLine ? line * columns : 0)) : columns;
    const float left = area.min.x + (area.Width() - Span(inLine, cell.x, _gap.x)) * Alignment().x;
    const Vec2 step = (cell + _gap) * Vec2{static_cast<float>(i % columns), static_cast<float>(-line)};
    const Vec2 corner = Vec2{left, top - cell.y} + step;
    Place(*items[i], {corner, corner + cell});
  }
}

float Pile::MeasureWidth(Items items) const {
  float width = 0;
  for (const RectTransform* item : items) width = std::max(width, WantedWidth(*item));
  return width;
}

float Pile::MeasureHeight(Items items, float width) const {
  float height = 0;
  for (const RectTransform* item : items) height = std::max(height, WantedHeight(*item, width));
  return height;
}

void Pile::Arrange(Items items, const Rect& area) {
  for (const RectTransform* item : items) Place(*item, area);
}

}  // namespace raxen
