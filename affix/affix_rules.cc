// Construction lives with the parser (affix_parser.cc); here are the
// accessors of the settings and tables.

#include "affix/affix_rules.h"

namespace lexorn {

AffixRules::~AffixRules() = default;

std::optional<std::string> AffixRules::getTry() const { return tryString_; }

std::string AffixRules::getEncoding() {
  // Stored on first use, so that every later call returns the same name.
  if (!encodingName_) encodingName_ = "ISO8859-1";
  return *encodingName_;
}

int AffixRules::getReplacementCount() const { return replacementCount_; }

const ReplacementPair* AffixRules::getReplacements() const {
  return replacements_.empty() ? nullptr : replacements_.data();
}

const AccentPair* AffixRules::getAccentPair() const {
  return accentPair_ ? &*accentPair_ : nullptr;
}

unsigned char AffixRules::getCompoundFlag() const { return compoundFlag_; }

unsigned char AffixRules::getForbiddenFlag() const { return forbiddenFlag_; }

}  // namespace lexorn
