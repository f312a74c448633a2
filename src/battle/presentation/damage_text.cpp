#include "battle/presentation/damage_text.h"

#include "battle/presentation/stagecraft.h"
#include "engine/platform/time.h"
#include "engine/tween/animator.h"
#include "engine/widgets/world_canvas.h"
#include "framework/number_text.h"

namespace raxen {

namespace {

constexpr float kMonsterRise = 2;

constexpr float kStackStep = 0.55f;
constexpr int kTallestStack = 4;

}  // namespace

void DamageText::OnAttach() {
  const TextStyle style{.face = Face::Title, .size = 56, .isRich = false, .outline = 0.13f, .shadow = {0, -0.05f}};
  _damageText = &Object().CreateChild("Lift").CreateChild("Number").AddComponent<WorldText>(style);
  _animator = &Object().AddComponent<Animator>("damage_text");
}

void DamageText::Show(Vec3 position, double damage, Enum_DamageType damageType, float lift) {
  SetPosition(position.XY());
  _damageText->Object().Parent()->SetLocalPosition({0, lift});
  _damageText->SetSorting(SortingLayer::WorldUi, NextNumberOrder());
  _damageText->SetText(DoubleExtension::ToDamageString(damage));
  SetAnimationName(damageType);
  SafeSetActive(true);
  _animator->Play(_animationName);
}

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

void DamageTextFactory::OnAttach() {
  m_ObjectPrefabToPool = [](SceneObject& object) -> DamageText& { return object.AddComponent<DamageText>(); };
}

void DamageTextFactory::Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType) {
  Vec2 offset{0, height + 1};
  if (_useRandomPosition) offset = {ShowRng().Range(-width / 3, width / 3), ShowRng().Range(height / 2, height)};
  if (DamageText* number = GetPooledObject()) number->Show(startPosition + offset, damage, damageType, 0);
}

void DamageTextFactory::Show(Vec3 position, double damage, Enum_DamageType damageType) {
  const bool isSameFrame = std::exchange(_stackFrame, Time::FrameCount()) == Time::FrameCount();
  _stackHeight = isSameFrame ? (_stackHeight + 1) % kTallestStack : 0;
  if (DamageText* number = GetPooledObject()) {
    number->Show(position + Vec3(0, kMonsterRise), damage, damageType, kStackStep * static_cast<float>(_stackHeight));
  }
}

}  // namespace raxen
