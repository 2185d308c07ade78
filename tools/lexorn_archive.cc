// lexorn-archive: appends an archive of files to a copy of a program, or
// checks the archive that a file carries.
//
//   lexorn-archive <host> <output> <entry>...
//   lexorn-archive --check <file> <entry>...
//
// An <entry> is a file path, stored under its base name, or name=path.
// Entries are compressed at level 9. The records' time stamps come from
// SOURCE_DATE_EPOCH when it is set, else from a fixed date, so equal inputs
// give byte-identical output. --check exits with 0 when <file> carries an
// archive whose entries of those names hold exactly the bytes of the files.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "archive/resource_archive.h"
#include "tools/archive_writer.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: lexorn-archive <host> <output> [name=]<file>...\n"
               "       lexorn-archive --check <file> [name=]<file>...\n");
  return 2;
}

bool readMember(const char* argument, lexorn::ArchiveMember* member) {
  std::string text = argument;
  std::string path = text;
  size_t equals = text.find('=');
  if (equals != std::string::npos) {
    member->name = text.substr(0, equals);
    path = text.substr(equals + 1);
  } else {
    size_t slash = text.find_last_of('/');
    member->name = slash == std::string::npos ? text : text.substr(slash + 1);
  }
  std::string error;
  if (!lexorn::readWholeFile(path, &member->content, &error)) {
    std::fprintf(stderr, "lexorn-archive: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Seconds since 1970 from SOURCE_DATE_EPOCH, or the fixed default.
bool archiveTime(int64_t* seconds) {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  *seconds = lexorn::kDefaultArchiveTime;
  if (text == nullptr || text[0] == '\0') return true;
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  if (*end != '\0' || value < 0) {
    std::fprintf(stderr, "lexorn-archive: bad SOURCE_DATE_EPOCH \"%s\"\n", text);
    return false;
  }
  *seconds = value;
  return true;
}

int check(const char* file, const std::vector<lexorn::ArchiveMember>& members) {
  lexorn::ResourceArchive archive;
  if (archive.open(file) != 1) {
    std::fprintf(stderr, "lexorn-archive: cannot open %s\n", file);
    return 1;
  }
  int status = 0;
  for (const lexorn::ArchiveMember& member : members) {
    lexorn::ArchiveEntry* entry = archive.loadEntry(member.name.c_str());
    if (entry == nullptr) {
      std::fprintf(stderr, "lexorn-archive: %s: no entry %s\n", file,
                   member.name.c_str());
      status = 1;
    } else if (std::string(entry->data.get(), entry->unpackedSize) !=
               member.content) {
      std::fprintf(stderr, "lexorn-archive: %s: entry %s differs\n", file,
                   member.name.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const bool checking = std::strcmp(argv[1], "--check") == 0;
  const int firstMember = 3;
  if (!checking && argc < 4) return usage();

  std::vector<lexorn::ArchiveMember> members;
  for (int i = firstMember; i < argc; ++i) {
    lexorn::ArchiveMember member;
    if (!readMember(argv[i], &member)) return 1;
    members.push_back(std::move(member));
  }
  if (checking) return check(argv[2], members);

  int64_t seconds = 0;
  if (!archiveTime(&seconds)) return 1;
  std::string error;
  if (!lexorn::writeExecutableWithArchive(argv[1], argv[2], members, &error,
                                          seconds)) {
    std::fprintf(stderr, "lexorn-archive: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
