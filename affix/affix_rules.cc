// Construction and the accessors of the settings and tables; the searches
// live in affix_search.cc and compound.cc.

#include "affix/affix_rules.h"

#include <cstdio>

#include "affix/affix_parser.h"
#include "archive/resource_archive.h"

namespace lexorn {

AffixRules::AffixRules(const char* entryName, WordTable* table, const char* archivePath)
    : wordTable_(table) {
  build(nullptr, entryName, archivePath);
}

AffixRules::AffixRules(std::string_view affixText, WordTable* table, const char* entryName)
    : wordTable_(table) {
  // The address is non-null even for an empty view, so an empty text is parsed and never falls
  // through to the archive.
  build(&affixText, entryName, "");
}

// Copies only the shared_ptr: nothing is parsed again, and the tables live until the last searcher
// holding them is destroyed.
AffixRules::AffixRules(const AffixRules& other, WordTable* table)
    : tables_(other.tables_), wordTable_(table) {}

AffixRules::~AffixRules() = default;

void AffixRules::build(const std::string_view* text, const char* entryName,
                       const char* archivePath) {
  auto tables = std::make_shared<AffixTables>();
  // Starts as a failure, so an archive that does not open or lacks the entry is reported like a
  // parse error.
  int result = 1;
  if (text != nullptr) {
    result = parseAffixText(*text, tables.get());
  } else {
    ResourceArchive archive;
    // Unlike parseAffixText, where 0 means success, open() returns nonzero on success.
    if (archive.open(archivePath) != 0) {
      if (ArchiveEntry* entry = archive.loadEntry(entryName)) {
        result = parseAffixText(std::string_view(entry->data.get(), entry->unpackedSize),
                                tables.get());
      }
    }
  }
  // Runs after a failed load too, since the object stays usable; it must precede the move, because
  // tables_ gives only const access.
  tables->finish(result == 0);
  tables_ = std::move(tables);
  if (result == 0) return;
  std::fprintf(stderr, "Failure loading aff file %s\n", entryName ? entryName : "");
  std::fflush(stderr);
}

std::optional<std::string> AffixRules::getTry() const { return tables_->tryString; }

std::string AffixRules::getEncoding() const {
  return tables_->encodingName ? *tables_->encodingName : "ISO8859-1";
}

int AffixRules::getReplacementCount() const { return tables_->replacementCount; }

const ReplacementPair* AffixRules::getReplacements() const {
  // data() of an empty vector need not be null, hence the explicit test.
  return tables_->replacements.empty() ? nullptr : tables_->replacements.data();
}

const AccentPair* AffixRules::getAccentPair() const {
  return tables_->accentPair ? &*tables_->accentPair : nullptr;
}

unsigned char AffixRules::getCompoundFlag() const { return tables_->compoundFlag; }

unsigned char AffixRules::getForbiddenFlag() const { return tables_->forbiddenFlag; }

}  // namespace lexorn
