/*
 * Shows the damage of a blow as a pooled, animated number, and keeps numbers from covering one
 * another. The factory takes a DamageText from its pool, and Show places it, sets its text and
 * starts the animation for its damage type. Spread then measures the number and lifts it to the
 * lowest free place above its spot. Spread must come after Show, since it needs the new text and
 * position.
 */
#include "battle/presentation/damage_text.h"

#include <algorithm>
#include <limits>

#include "battle/presentation/stagecraft.h"
#include "engine/tween/animator.h"
#include "engine/widgets/world_canvas.h"
#include "framework/debug.h"
#include "framework/number_text.h"

namespace raxen {

namespace {

constexpr float kMonsterRise = 2;

/// How many numbers stand one above the other at most, and the room between two, in world units.
constexpr int kTallestStack = 3;
constexpr float kStackGap = 0.06f;
/// A text's size in units to a world unit.
constexpr float kTextUnits = 100;

Rect Shifted(const Rect& rect, float y) { return {rect.min + Vec2{0, y}, rect.max + Vec2{0, y}}; }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

DamageText& AddDamageText(SceneObject& object) {
  const TextStyle style{.face = Face::Title, .size = 56, .isRich = false, .outline = 0.13f, .shadow = {0, -0.05f}};
  // Lift() moves the parent of the text. The object in between takes that height, so the root
  // keeps the place of the blow.
  object.CreateChild("Lift").CreateChild("Number").AddComponent<WorldText>(style);
  object.AddComponent<Animator>("damage_text");
  return object.AddComponent<DamageText>();
}

}  // namespace

void DamageText::InitComponent() {
  if (_animationName.empty()) Debug::LogError("데미지 텍스트의 애니메이션 이름이 비어 있습니다. 이름을 입력해 주세요.");
  if (_animator == nullptr) _animator = GetComponent<Animator>();
  if (_damageText == nullptr) _damageText = Object().GetComponentInChildren<WorldText>(true);
}

void DamageText::Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType,
                      bool useRandomPosition) {
  // A fixed number stands one unit above the height. With width 3 and height 2, a random one lands
  // up to 1 to either side and 1 to 2 up.
  Vec2 offset{0, height + 1};
  if (useRandomPosition) offset = {ShowRng().Range(-width / 3, width / 3), ShowRng().Range(height / 2, height)};
  ShowAt(startPosition + offset, damage, damageType);
}

void DamageText::Show(Vec3 position, double damage, Enum_DamageType damageType, bool /*useRandomPosition*/) {
  ShowAt(position + Vec3(0, kMonsterRise), damage, damageType);
}

void DamageText::Lift(float height) { _damageText->Object().Parent()->SetLocalPosition({0, height}); }

Rect DamageText::Footprint() const {
  const SceneObject& figures = _damageText->Object();
  // Half the text's extent in world units: 300 text units at scale 1 give 1.5.
  const Vec2 half = _damageText->PreferredSize() * figures.LocalScale() / (2 * kTextUnits);
  const Vec2 middle = figures.Position().XY();
  return {middle - half, middle + half};
}

void DamageText::ShowAt(Vec3 position, double damage, Enum_DamageType damageType) {
  InitComponent();
  SetPosition(position.XY());
  // A pooled number may still carry the lift of its last use, which would falsify what Spread
  // measures.
  Lift(0);
  // The order serves twice: newer numbers are drawn over older ones, and Spread finds the oldest
  // by it.
  _order = NextNumberOrder();
  _damageText->SetSorting(SortingLayer::WorldUi, _order);
  _damageText->SetText(DoubleExtension::ToDamageString(damage));
  SetAnimationName(damageType);
  SafeSetActive(true);
  _animator->Play(_animationName);
}

// Every kind names a state, even where a kind could keep the one that it holds: a pooled number that kept it would wear
// the style of whatever blow it showed before.
void DamageText::SetAnimationName(Enum_DamageType damageType) {
  switch (damageType) {
    using enum Enum_DamageType;
    case Normal:
    case Random:
      _animationName = "NormalDamageTextAnim";
      break;
    case Critical:
    case RaxenCritical:
      _animationName = "CriticalDamageTextAnim";
      break;
    case SuperCritical:
      _animationName = "SuperCriticalDamageTextAnim";
      break;
    case RaxenNormal:
      _animationName = "RaxenNormalDamageTextAnim";
      break;
    case Poison:
      _animationName = "PoisonDamageTextAnim";
      break;
    case PlayerHit:
      _animationName = "CharacterDamageTextAnim";
      break;
  }
}

void DamageTextFactory::OnAttach() { m_ObjectPrefabToPool = AddDamageText; }

void DamageTextFactory::Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType) {
  // If the pool yields nothing, the blow goes without a number.
  if (DamageText* number = GetPooledObject()) {
    number->Show(startPosition, height, width, damage, damageType, _useRandomPosition);
    Spread(*number);
  }
}

void DamageTextFactory::Show(Vec3 position, double damage, Enum_DamageType damageType) {
  if (DamageText* number = GetPooledObject()) {
    number->Show(position, damage, damageType, false);
    Spread(*number);
  }
}

void DamageTextFactory::Spread(DamageText& number) {
  _others.clear();
  for (DamageText* other : m_PooledObjects) {
    if (other != &number && other->IsActiveAndEnabled()) _others.push_back(other);
  }
  // Both rectangles grow by half the gap, so two that touch leave the full gap between the texts.
  const auto footprint = [](const DamageText* other) { return other->Footprint().Grown(kStackGap / 2); };

  // The number rests on the ground of its place, or on top of another.
  const Rect landing = footprint(&number);
  const float highest = static_cast<float>(kTallestStack - 1) * landing.Height();
  const Rect column{landing.min, landing.max + Vec2{0, highest}};
  while (true) {
    // The candidates are the ground and the tops of other numbers within reach. If the landing is
    // 0.5 high and one number already stands there, they are 0 and 0.5, and 0.5 is taken. Sorting
    // makes the lowest free place win.
    _lifts.assign(1, 0);
    for (const DamageText* other : _others) {
      const float top = footprint(other).max.y;
      if (top > landing.min.y && top - landing.min.y <= highest) _lifts.push_back(top - landing.min.y);
    }
    std::ranges::sort(_lifts);
    for (const float lift : _lifts) {
      const Rect there = Shifted(landing, lift);
      if (std::ranges::none_of(_others, [&](const DamageText* other) { return Overlap(there, footprint(other)); })) {
        number.Lift(lift);
        return;
      }
    }

    // The column is full: its oldest number goes.
    const auto oldest = std::ranges::min_element(_others, {}, [&](const DamageText* other) {
      // Numbers outside the column rank last, so one inside it is chosen. There is one, because
      // even the ground place was taken.
      return Overlap(column, footprint(other)) ? other->Order() : std::numeric_limits<int>::max();
    });
    (*oldest)->Hide();
    // Each pass removes a number, so the loop ends: with none left, the ground is free.
    _others.erase(oldest);
  }
}

}  // namespace raxen
