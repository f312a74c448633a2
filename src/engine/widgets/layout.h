#pragma once

#include "engine/widgets/rect_transform.h"

namespace raxen {

/// Places the children of its object. Hidden children and those that ignore the layout take no room. With
/// RectTransform::SetFitsContent the object grows to hold them.
class Layout : public Widget {
 public:
  const Edges& Padding() const { return _padding; }
  void SetPadding(Edges padding) { _padding = padding; }

  /// Where the children gather when there is room to spare: one of the `anchor` points.
  Vec2 Alignment() const { return _alignment; }
  void SetAlignment(Vec2 alignment) { _alignment = alignment; }

 protected:
  using Items = std::span<RectTransform* const>;

  explicit Layout(Vec2 alignment) : _alignment(alignment) {}

  /// The room that `items` want, and their places in `area`, the padding apart.
  virtual float MeasureWidth(Items items) const = 0;
  virtual float MeasureHeight(Items items, float width) const = 0;
  virtual void Arrange(Items items, const Rect& area) = 0;

  static float WantedWidth(const RectTransform& item) { return item.WantedWidth(); }
  static float WantedHeight(const RectTransform& item, float width) { return item.WantedHeight(width); }
  void Place(const RectTransform& item, const Rect& slot) const { item.Place(Transform(), slot); }
  void PlaceByAnchors(const RectTransform& item) const { item.PlaceByAnchors(Transform()); }

 private:
  friend class RectTransform;

  Items CollectItems() const;

  Edges _padding;
  Vec2 _alignment;
  mutable std::vector<RectTransform*> _items;
};

/// What rows and columns share. Along the line a child keeps its size, takes that of its content, or flexes. Across it
/// a child is stretched if its anchors are apart on that axis or the whole line stretches; otherwise it is aligned.
class LineLayout : public Layout {
 public:
  float Gap() const { return _gap; }
  void SetGap(float gap) { _gap = gap; }

  bool StretchesChildren() const { return _stretches; }
  void SetStretchesChildren(bool stretches) { _stretches = stretches; }

 protected:
  LineLayout(float gap, Vec2 alignment) : Layout(alignment), _gap(gap) {}

  float TotalGap(Items items) const;

 private:
  float _gap;
  bool _stretches = false;
};

/// Children from left to right. When they do not fit, those that take their width from their content give way.
class Row final : public LineLayout {
 public:
  explicit Row(float gap = 0, Vec2 alignment = anchor::kLeft) : LineLayout(gap, alignment) {}

 private:
  struct Shares;

  Shares Share(Items items, float width) const;
  float MeasureWidth(Items items) const override;
  float MeasureHeight(Items items, float width) const override;
  void Arrange(Items items, const Rect& area) override;
};

/// Children from top to bottom.
class Column final : public LineLayout {
 public:
  explicit Column(float gap = 0, Vec2 alignment = anchor::kTop) : LineLayout(gap, alignment) {}

 private:
  float WidthOf(const RectTransform& item, float room) const;
  float MeasureWidth(Items items) const override;
  float MeasureHeight(Items items, float width) const override;
  void Arrange(Items items, const Rect& area) override;
};

/// Children in equal cells, in reading order.
class Grid final : public Layout {
 public:
  /// With no count of columns, as many as fit. With one, a cell width of 0 shares the width out.
  explicit Grid(Vec2 cellSize = {100, 100}, Vec2 gap = {}, int columns = 0)
      : Layout(anchor::kTop), _cellSize(cellSize), _gap(gap), _columns(columns) {}

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { _cellSize = size; }
  Vec2 Gap() const { return _gap; }
  void SetGap(Vec2 gap) { _gap = gap; }
  void SetColumns(int columns) { _columns = columns; }

  /// Aligns a line that is not full by itself, where it would otherwise keep to the columns.
  void SetAlignsShortLine(bool aligns) { _alignsShortLine = aligns; }

 private:
  int ColumnsIn(float width) const;
  float MeasureWidth(Items items) const override;
  float MeasureHeight(Items items, float width) const override;
  void Arrange(Items items, const Rect& area) override;

  Vec2 _cellSize;
  Vec2 _gap;
  int _columns;
  bool _alignsShortLine = false;
};

/// Children on top of one another, each over the whole area: a frame that fits its content.
class Pile final : public Layout {
 public:
  Pile() : Layout(anchor::kCenter) {}

 private:
  float MeasureWidth(Items items) const override;
  float MeasureHeight(Items items, float width) const override;
  void Arrange(Items items, const Rect& area) override;
};

}  // namespace raxen
