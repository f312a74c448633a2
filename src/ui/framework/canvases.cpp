/*
 * Sets the popup canvas to full alpha and places the currency display in its corner.
 */
#include "ui/framework/canvases.h"

#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"

namespace raxen {

void Canvas_Popup::OnCreate() {
  _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
  _canvasGroup->SetAlpha(1);
}

void Canvas_TopRight::Layout(kit::Node root) {
  auto currency = root.Part(FIELD(UICurrency)).At(anchor::kTopRight, -kit::kMargin, -kit::kMargin);
  NoticeLane::Instance().KeepReadable(currency.Transform(), true);
}

void Canvas_TopRight::OnStart() {
  // UICurrency starts out null and is dereferenced here, so the layout must have filled it before.
  UICurrency->InitializeCurrencySlot({Enum_CurrencyType::Gold, Enum_CurrencyType::Gem});
}

}  // namespace raxen
