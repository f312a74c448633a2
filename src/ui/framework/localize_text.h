#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Takes the text that its widget was laid out with as a key, and keeps that key's text in it in every language.
class LocalizeText final : public Component {
 public:
  void SetLocalizeText();

 private:
  void OnCreate() override;

  Text* _txt = nullptr;
  std::string _localizeKey;
};

}  // namespace raxen
