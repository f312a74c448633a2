#include "battle/presentation/damage_text.h"

#include "battle/presentation/stagecraft.h"
#include "engine/platform/time.h"
#include "engine/tween/animator.h"
#include "engine/widgets/world_canvas.h"
#include "framework/debug.h"
#include "framework/number_text.h"

namespace raxen {

namespace {

constexpr float kMonsterRise = 2;

constexpr float kStackStep = 0.55f;
constexpr int kTallestStack = 4;

DamageText& AddDamageText(SceneObject& object) {
  const TextStyle style{.face = Face::Title, .size = 56, .isRich = false, .outline = 0.13f, .shadow = {0, -0.05f}};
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
  Vec2 offset{0, height + 1};
  if (useRandomPosition) offset = {ShowRng().Range(-width / 3, width / 3), ShowRng().Range(height / 2, height)};
  ShowAt(startPosition + offset, damage, damageType);
}

void DamageText::Show(Vec3 position, double damage, Enum_DamageType damageType, bool /*useRandomPosition*/) {
  ShowAt(position + Vec3(0, kMonsterRise), damage, damageType);
}

void DamageText::Lift(float height) { _damageText->Object().Parent()->SetLocalPosition({0, height}); }

void DamageText::ShowAt(Vec3 position, double damage, Enum_DamageType damageType) {
  InitComponent();
  SetPosition(position.XY());
  Lift(0);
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

void DamageTextFactory::OnAttach() { m_ObjectPrefabToPool = AddDamageText; }

void DamageTextFactory::Show(Vec3 startPosition, float height, float width, double damage, Enum_DamageType damageType) {
  if (DamageText* number = GetPooledObject())
    number->Show(startPosition, height, width, damage, damageType, _useRandomPosition);
}

void DamageTextFactory::Show(Vec3 position, double damage, Enum_DamageType damageType) {
  const bool isSameFrame = std::exchange(_stackFrame, Time::FrameCount()) == Time::FrameCount();
  _stackHeight = isSameFrame ? (_stackHeight + 1) % kTallestStack : 0;
  if (DamageText* number = GetPooledObject()) {
    number->Show(position, damage, damageType, false);
    number->Lift(kStackStep * static_cast<float>(_stackHeight));
  }
}

}  // namespace raxen
