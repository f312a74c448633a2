/*
 * Draws widgets and text in the world: WorldCanvas hands WidgetTree the RectTransform it got in
 * OnAttach, which must come first, and WorldText scales its object's transform.
 */
#include "engine/widgets/world_canvas.h"

#include "engine/widgets/drawable.h"
#include "engine/widgets/widget_tree.h"

namespace raxen {

void WorldCanvas::OnAttach() { _transform = &RectTransform::Of(Object()); }

void WorldCanvas::Draw(Batch& batch) { WidgetTree::Draw(*_transform, batch, Tint()); }

WorldText::WorldText(const TextStyle& style) {
  SetSorting(SortingLayer::WorldUi);
  SetStyle(style);
}

void WorldText::Draw(Batch& batch) {
  DrawText({.batch = batch, .transform = Object().LocalToWorld() * WorldCanvas::kToWorldUnits, .color = Tint()});
}

}  // namespace raxen
