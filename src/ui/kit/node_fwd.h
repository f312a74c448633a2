#pragma once

// The names that a screen's header mentions: its widgets, and the Node that its Layout takes.

namespace raxen {

class Animator;
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class ParticleEffect;
class RectTransform;
class SceneObject;
class ScrollView;
class SkeletonImage;
class Slider;
class Text;
class Toggle;

namespace kit {
class Node;
class Window;
}  // namespace kit

}  // namespace raxen
