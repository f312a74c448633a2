#pragma once

#include <string>

#include "engine/core/signal.h"

namespace raxen {

/// Downloads the spec and text documents from the content server. Listeners get the text as it came, or an empty one
/// when every try failed; judging and keeping it is theirs.
class EFSpec {
 public:
  static void SpecData(int version);
  static void LocalizationData(int version);

  static Signal<const std::string&>& OnSpec();
  static Signal<const std::string&>& OnLocalization();
};

}  // namespace raxen
