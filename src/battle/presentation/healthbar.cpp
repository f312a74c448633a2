/*
 * Keeps a fighter's health as a foreground and a trailing background value, and shows them on
 * bound widgets or as capsules in the world. In each late frame HealthbarObject has its Healthbar
 * read the owner's health and then moves itself over his head, while BarRenderer draws whatever
 * values it finds. The factory pools the monsters' bars and keeps a single one for the hero.
 */
#include "battle/presentation/healthbar.h"

#include <algorithm>

#include "battle/characters/animation_ability.h"
#include "battle/characters/monster_object.h"
#include "battle/characters/player_object.h"
#include "engine/platform/time.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/format.h"

namespace raxen {

namespace {

/// The background waits for this long a pause in the hits, and then catches up in this time.
constexpr float kFromLastHitTime = 0.1f;
constexpr float kSliderMoveTime = 0.2f;

/// How a bar in the world looks, in world units.
struct BarLook {
  float width;
  float lift;  ///< Above the height that it is given, clear of the head.
  Color color;
};

constexpr BarLook kMonsterBar{1.2f, 0.3f, Color::Rgb(0xe0344b)};
constexpr BarLook kPlayerBar{1.7f, 1.15f, Color::Rgb(0x7ed348)};

/// Paints a Healthbar as capsules. Unlike widgets, it costs nothing until it is drawn.
class BarRenderer final : public Renderer {
 public:
  BarRenderer(const Healthbar& bar, BarLook look) : _bar(bar), _look(look) { SetSorting(SortingLayer::WorldUi); }

 private:
  static constexpr float kThickness = 0.15f;
  static constexpr float kOutline = 0.05f;

  // The layers go from back to front: outline, background, health and a pale gloss on the upper
  // half. A monster's track runs from -0.6 to 0.6 around its centre, so a value of 0.5 fills it
  // from -0.6 to 0.
  void Draw(Batch& batch) override {
    const Vec2 center = Object().Position().XY() + Vec2{0, _look.lift};
    const Vec2 half{_look.width / 2, kThickness / 2};
    const Rect track{center - half, center + half};
    const auto filled = [&track](float value) {
      return Rect{track.min, {Lerp(track.min.x, track.max.x, value), track.max.y}};
    };

    DrawCapsule(batch, track.Grown(kOutline), Color::Rgb(0x1b1226));
    DrawCapsule(batch, filled(_bar.BackgroundValue()), Color::Rgb(0xfff6e6));
    const Rect health = filled(_bar.ForegroundValue());
    DrawCapsule(batch, health, _look.color);
    DrawCapsule(batch, {{health.min.x + kOutline, center.y + 0.01f}, health.max - Vec2{kOutline, 0.02f}},
                {1, 1, 1, 0.35f});
  }

  /// The two halves of a disc, with its middle stretched between them.
  void DrawCapsule(Batch& batch, const Rect& area, Color color) const {
    if (_disc == nullptr || area.IsEmpty()) return;
    // Half the shorter side keeps the two ends from overlapping. An area of 1.2 by 0.15 gets caps
    // of 0.075 and a middle of 1.05, while one only 0.1 wide gets caps of 0.05 and no middle.
    const float cap = std::min(area.Height(), area.Width()) / 2;
    const float xs[] = {area.min.x, area.min.x + cap, area.max.x - cap, area.max.x};
    // The middle piece begins and ends at 0.5, so it stretches the disc's central column.
    const float us[] = {0, 0.5f, 0.5f, 1};
    for (int i = 0; i < 3; ++i) {
      batch.Draw(*_disc->texture, {_disc->UvAt({us[i], 0}), _disc->UvAt({us[i + 1], 1})},
                 {{xs[i], area.min.y}, {xs[i + 1], area.max.y}}, {}, color);
    }
  }

  const Healthbar& _bar;
  BarLook _look;
  const Sprite* _disc = Sprite::Find("battle/disc");
};

// Takes the present scale out, because UpdatePosition multiplies by the scale of the moment. A
// height of 3 at scale 1.5 is kept as 2, and puts the bar at 4 once the model grows to scale 2.
float UnscaledHeightOf(CharacterObject& owner) {
  return owner.GetAbility<AnimationAbility>()->Height() / owner.Model->LocalScale().y;
}

// HealthbarObject must come first: its OnAttach adds the Healthbar that the renderer refers to.
HealthbarObject& AddWorldBar(SceneObject& object, BarLook look) {
  auto& bar = object.AddComponent<HealthbarObject>();
  object.AddComponent<BarRenderer>(*object.GetComponent<Healthbar>(), look);
  return bar;
}

}  // namespace

void Healthbar::Bind(Slider* foregroundSlider, Slider* backgroundSlider, Text* ownerHealthText) {
  _foregroundSlider = foregroundSlider;
  _backgroundSlider = backgroundSlider;
  _ownerHealthText = ownerHealthText;
}

// The last health carries over from before. A new bar holds 0, so an owner with health left counts
// as a change: OnChanged is raised, and the background climbs from 0 behind the foreground.
void Healthbar::InitOwner(CharacterObject& owner) {
  _owner = &owner;
  UpdateHealth();
}

void Healthbar::UpdateHealth() {
  if (!_owner) return;
  const float health = _owner->HealthPercent();
  // The text is rewritten only on a change, or when it is still empty, as after binding a new one.
  // Health below 0 reads as 0%.
  if (_ownerHealthText != nullptr && (health != _lastHealth || _ownerHealthText->GetText().empty())) {
    _ownerHealthText->SetText(Format("{0:N0}%", std::max(0.0f, health) * 100));
  }
  if (_foregroundSlider != nullptr) _foregroundSlider->SetValue(health);

  if (health != _lastHealth) {
    OnChanged.Raise();
    // Each change starts the pause anew, so the background holds still through a quick run of
    // hits.
    _fromLastHitTimer = 0;
    // Only the first hit of a run sets where the background starts. If health goes from 1 to 0.8
    // and soon after to 0.6, the background stays at 1 and then slides to 0.6. A hit during the
    // slide puts it at the health just before that hit.
    if (!_isSliderWaiting) {
      _lastSliderValue = _lastHealth;
      SetBackground(_lastHealth);
      _sliderMoveTimer = 0;
      _isSliderWaiting = true;
      _isSliderUpdating = false;
    }
  }
  if (_isSliderWaiting || _isSliderUpdating) UpdateBackgroundHealthBar(health);
  // Stored last, since the steps above compare against the old value.
  _lastHealth = health;
}

// The call that ends the wait only switches the state, and the slide starts with the next one. The
// slide heads for the present health.
void Healthbar::UpdateBackgroundHealthBar(float health) {
  _fromLastHitTimer += Time::Delta();
  if (_isSliderUpdating) {
    _sliderMoveTimer += Time::Delta();
    SetBackground(Lerp(_lastSliderValue, health, Clamp01(_sliderMoveTimer / kSliderMoveTime)));
    if (_sliderMoveTimer >= kSliderMoveTime) ResetHealthbarUpdating();
  } else if (_fromLastHitTimer >= kFromLastHitTime) {
    _isSliderWaiting = false;
    _isSliderUpdating = true;
  }
}

// Leaves the background where it stands. At the end of a slide it has already reached the health.
void Healthbar::ResetHealthbarUpdating() {
  _isSliderWaiting = _isSliderUpdating = false;
  _fromLastHitTimer = _sliderMoveTimer = 0;
}

void Healthbar::SetBackground(float value) {
  _backgroundValue = Clamp01(value);
  if (_backgroundSlider != nullptr) _backgroundSlider->SetValue(_backgroundValue);
}

void HealthbarObject::OnAttach() { _healthbar = &Object().GetOrAddComponent<Healthbar>(); }

void HealthbarObject::InitHealthBar(CharacterObject& owner, float height) {
  _owner = &owner;
  _height = height;
  _healthbar->InitOwner(owner);
  Show();
}

// Placed before it is shown, so that it doesn't appear at its old spot. An owner must have been
// set.
void HealthbarObject::Show() {
  UpdatePosition();
  SafeSetActive(true);
}

void HealthbarObject::UpdatePosition() {
  // A stage sizes its monsters after their bars are shown, so the height goes by the model's present scale.
  const SceneObject& model = *_owner->Model;
  SetPosition(model.Position() + Vec3(0, _height * model.LocalScale().y));
}

void HealthbarObject::OnLateFrame() {
  // This comes first because the steps below need the owner. Once he can't be targeted, the last
  // change of health is not taken in.
  if (!_owner || !_owner->IsTargetable()) return SafeSetActive(false);
  _healthbar->UpdateHealth();
  UpdatePosition();
}

void HealthbarFactory::OnAttach() {
  m_ObjectPrefabToPool = [](SceneObject& object) -> HealthbarObject& { return AddWorldBar(object, kMonsterBar); };
  // Hidden from the start, or the pool would take it in.
  SceneObject& playerBar = Object().CreateChild("PlayerHealthBar");
  playerBar.SetActive(false);
  _playerHealthBar = &AddWorldBar(playerBar, kPlayerBar);
}

// Null if the pool gives no bar.
HealthbarObject* HealthbarFactory::Show(MonsterObject& owner) {
  HealthbarObject* bar = GetPooledObject();
  if (bar != nullptr) bar->InitHealthBar(owner, UnscaledHeightOf(owner));
  return bar;
}

// The height is for a model at scale 1. A second call sets up the same bar again.
HealthbarObject* HealthbarFactory::Show(PlayerObject& owner, float height) {
  _playerHealthBar->InitHealthBar(owner, height);
  return _playerHealthBar;
}

HealthbarObject* HealthbarFactory::Show(PlayerObject& owner) { return Show(owner, UnscaledHeightOf(owner)); }

}  // namespace raxen
