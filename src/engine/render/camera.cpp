/*
 * Keeps a per-run list of active cameras, whose last entry is the current one, and derives the
 * conversions between world and pixels from the view rectangle.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/platform/input.h"

namespace raxen {
namespace {

struct ActiveCameras {
  std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Current() {
  const auto& list = PerRun<ActiveCameras>().list;
  return list.empty() ? nullptr : list.back();
}

void Camera::OnActivate() { PerRun<ActiveCameras>().list.push_back(this); }
void Camera::OnDeactivate() { std::erase(PerRun<ActiveCameras>().list, this); }

Rect Camera::View() const {
  const Vec2 center = Object().Position().XY();
  // Size 5.4 on a 1920 by 1080 screen gives a scale of 0.005 and a half extent of 9.6 by 5.4.
  const Vec2 half = Screen::Size() * (_size / Screen::Size().y);
  return {center - half, center + half};
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const { return View().min + pixels * (2 * _size / Screen::Size().y); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return (point - View().min) * (Screen::Size().y / (2 * _size)); }

}  // namespace raxen
