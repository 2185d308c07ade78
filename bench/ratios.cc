// The figures that judge lexorn's speed and memory, each next to the floor
// it is judged against, measured side by side in one run:
//
//   start-up     the checker built from the embedded dictionary, against
//                inflating the two entries and cutting their lines (the
//                least any start-up must do), with the program's inflater
//                and with zlib's; and the whole program on an empty file,
//                against a process that does only the first floor's work
//                (this program run with --floor)
//   checking     checkWord on every distinct token of a text, against a
//                lookup of each in a hash set of the listed words
//   suggestions  rejected words of 5, 10 and 20 letters per second
//   whole text   the program on the text with one thread and with all of
//                them (when it takes -j), against a plain checker: a hash
//                set built from the inflated word list, every token looked
//                up and each rejected one written, plus starting a process
//   memory       peak resident memory of the program on the text, against
//                the size of the decompressed dictionary
//
// Times are medians of paired runs: the two sides of a ratio alternate, so
// a change in the machine's load touches both alike.
//
// Usage: ratios [TEXT [RUNS [BASELINE]]] (Linux). TEXT is 8-bit or UTF-8 text, as the
// program reads it; without one (or with "") a text of listed words, one in
// a hundred of them misspelt, is made from the word list. BASELINE is
// another build of the program: its process figures (start-up on an empty
// file, the whole text, peak memory) are measured in the same runs, each
// run of it right after the same run of this build, and printed below
// this build's.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/word_delimiters.h"
#include "archive/inflate.h"
#include "archive/resource_archive.h"
#include "bench/samples.h"
#include "bench/word_list.h"
#include "engine/spell_checker.h"

namespace lexorn {
namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& run) {
  const Clock::time_point start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians of `runs` paired runs of `a` and `b`, alternating which goes first.
std::pair<double, double> pairedMedians(int runs, const std::function<void()>& a,
                                        const std::function<void()>& b) {
  std::vector<double> as, bs;
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      as.push_back(secondsOf(a));
      bs.push_back(secondsOf(b));
    } else {
      bs.push_back(secondsOf(b));
      as.push_back(secondsOf(a));
    }
  }
  return {median(as), median(bs)};
}

void printRatio(const char* what, const char* unit, double value, const char* floorName,
                double floor) {
  std::printf("%-34s %10.3f %-4s %-30s %10.3f %-4s %6.2fx\n", what, value, unit, floorName, floor,
              unit, value / floor);
}

size_t countLines(const char* p, const char* end) {
  size_t lines = 0;
  while (p < end) {
    const void* newline = std::memchr(p, '\n', static_cast<size_t>(end - p));
    p = newline == nullptr ? end : static_cast<const char*>(newline) + 1;
    ++lines;
  }
  return lines;
}

// The least a start-up must do: inflate both entries, as the program does,
// and find every line.
size_t inflateAndCutLines() {
  ResourceArchive archive;
  size_t lines = 0;
  if (archive.open(LEXORN_EXECUTABLE) != 1) return 0;
  for (const char* name : {"hu.dic", "hu.aff"}) {
    const ArchiveEntry* entry = archive.loadEntry(name);
    if (entry == nullptr) return 0;
    lines += countLines(entry->data.get(), entry->data.get() + entry->unpackedSize);
  }
  return lines;
}

// The same with zlib's inflate, whatever the program uses: the floor that
// start-up was first measured against.
size_t zlibInflateAndCutLines() {
  ResourceArchive archive;
  size_t lines = 0;
  if (archive.open(LEXORN_EXECUTABLE) != 1) return 0;
  std::ifstream file(LEXORN_EXECUTABLE, std::ios::binary);
  for (const char* name : {"hu.dic", "hu.aff"}) {
    const ArchiveEntry* entry = archive.findEntry(name);
    if (entry == nullptr) return 0;
    std::unique_ptr<char[]> stored(new char[entry->storedSize]);
    std::unique_ptr<char[]> data(new char[size_t{entry->unpackedSize} + 1]);
    file.seekg(entry->offset);
    if (!file.read(stored.get(), entry->storedSize)) return 0;
    if (entry->level == 0) {
      std::memcpy(data.get(), stored.get(), entry->unpackedSize);
    } else if (!inflateExactlyWithZlib(stored.get(), entry->storedSize, data.get(),
                                       entry->unpackedSize)) {
      return 0;
    }
    lines += countLines(data.get(), data.get() + entry->unpackedSize);
  }
  return lines;
}

size_t decompressedDictionarySize() {
  ResourceArchive archive;
  size_t bytes = 0;
  if (archive.open(LEXORN_EXECUTABLE) != 1) return 0;
  for (const char* name : {"hu.dic", "hu.aff"}) {
    if (const ArchiveEntry* entry = archive.findEntry(name)) bytes += entry->unpackedSize;
  }
  return bytes;
}

struct ProcessRun {
  double seconds = 0;
  long peakKilobytes = 0;
  int status = -1;
};

// Starts the program for the measuring process. A child's peak resident
// size counts the pages it shared with its parent when it was forked, so
// the program is never forked from the measuring process once that holds a
// dictionary: a launcher forked at the start, while the process is small,
// forks it instead. Requests go down one pipe as NUL-separated arguments
// after their byte count; each answer is a ProcessRun.
class Launcher {
 public:
  bool start() {
    int requests[2], answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) return false;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      close(requests[1]);
      close(answers[0]);
      serve(requests[0], answers[1]);
      _exit(0);
    }
    close(requests[0]);
    close(answers[1]);
    toLauncher_ = requests[1];
    fromLauncher_ = answers[0];
    return true;
  }

  ~Launcher() {
    if (pid_ <= 0) return;
    close(toLauncher_);
    close(fromLauncher_);
    waitpid(pid_, nullptr, 0);
  }

  // Runs the program with `arguments`, its output thrown away.
  ProcessRun run(const std::vector<std::string>& arguments) {
    return runOther(LEXORN_EXECUTABLE, arguments);
  }

  // The same for the program at `path`.
  ProcessRun runOther(const std::string& path, const std::vector<std::string>& arguments) {
    std::string request = path;
    request.push_back('\0');
    for (const std::string& a : arguments) request.append(a).push_back('\0');
    const uint32_t size = static_cast<uint32_t>(request.size());
    ProcessRun result;
    if (!writeAll(toLauncher_, &size, sizeof size) ||
        !writeAll(toLauncher_, request.data(), size) ||
        !readAll(fromLauncher_, &result, sizeof result)) {
      return ProcessRun();
    }
    return result;
  }

 private:
  static bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t n = write(fd, p, size);
      if (n <= 0) return false;
      p += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  static bool readAll(int fd, void* data, size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
      const ssize_t n = read(fd, p, size);
      if (n <= 0) return false;
      p += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  static void serve(int requests, int answers) {
    uint32_t size = 0;
    while (readAll(requests, &size, sizeof size)) {
      std::string request(size, '\0');
      if (!readAll(requests, request.data(), size)) return;
      // The program's path, then its arguments.
      std::vector<char*> argv;
      for (size_t i = 0; i < request.size(); i = request.find('\0', i) + 1) {
        argv.push_back(&request[i]);
      }
      if (argv.empty()) return;
      const std::string program = argv[0];
      argv.push_back(nullptr);
      ProcessRun run;
      const Clock::time_point start = Clock::now();
      const pid_t child = fork();
      if (child == 0) {
        // The probe for -j may be refused with a message; a failed run
        // shows in its status.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
          dup2(null, STDOUT_FILENO);
          dup2(null, STDERR_FILENO);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
      }
      int status = 0;
      struct rusage usage;
      if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.peakKilobytes = usage.ru_maxrss;
        run.status = status;
      }
      if (!writeAll(answers, &run, sizeof run)) return;
    }
  }

  pid_t pid_ = -1;
  int toLauncher_ = -1;
  int fromLauncher_ = -1;
};

// The option sets of the whole-text runs, each printed as its own row: one
// thread and all of them when the program takes -j, else its default.
std::vector<std::pair<std::string, std::vector<std::string>>> wholeTextRuns(
    Launcher& launcher, const std::string& emptyPath) {
  const ProcessRun probe = launcher.run({"-j", "1", emptyPath});
  if (!WIFEXITED(probe.status) || WEXITSTATUS(probe.status) != 0) {
    return {{"single thread (no -j)", {}}};
  }
  const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
      {"-j 1", {"-j", "1"}}, {"-j 2", {"-j", "2"}}};
  if (cores > 2) {
    runs.push_back({"-j " + std::to_string(cores), {"-j", std::to_string(cores)}});
  }
  return runs;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A text of `count` listed words, twelve to a line, from a fixed seed; one
// word in a hundred is one of `misspelt`, so the text has suggestions to
// make as well.
std::string makeText(const std::vector<ListedWord>& listed,
                     const std::vector<std::string>& misspelt, size_t count) {
  std::string text;
  unsigned seed = 20261215;
  for (size_t i = 0; i < count && !listed.empty(); ++i) {
    seed = seed * 1103515245u + 12345u;
    if (i % 100 == 99 && !misspelt.empty()) {
      text += misspelt[(seed >> 8) % misspelt.size()];
    } else {
      text += listed[(seed >> 8) % listed.size()].word;
    }
    text += (i % 12 == 11) ? ".\n" : " ";
  }
  return text;
}

// Calls `visit` on each token of `text` as the program cuts them: at the
// delimiter bytes, leaving out tokens with a digit or a leading hyphen.
template <typename Visit>
void forEachToken(const std::string& text, Visit visit) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isWordDelimiter(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    bool digit = false;
    while (i < text.size() && !isWordDelimiter(static_cast<unsigned char>(text[i]))) {
      digit |= text[i] >= '0' && text[i] <= '9';
      ++i;
    }
    if (i == start || text[start] == '-' || digit) continue;
    visit(std::string_view(text).substr(start, i - start));
  }
}

std::vector<std::string> distinctTokens(const std::string& text) {
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> tokens;
  forEachToken(text, [&](std::string_view token) {
    if (seen.insert(token).second) tokens.emplace_back(token);
  });
  return tokens;
}

// A plain checker of the whole text: a hash set of the listed words built
// from the inflated list, and every token of the text looked up in it, each
// rejected one written out. Returns the number of rejected tokens.
size_t plainWholeTextCheck(const std::string& text) {
  ResourceArchive archive;
  if (archive.open(LEXORN_EXECUTABLE) != 1) return 0;
  const ArchiveEntry* entry = archive.loadEntry("hu.dic");
  if (entry == nullptr) return 0;
  std::unordered_set<std::string_view> words;
  const char* p = entry->data.get();
  const char* end = p + entry->unpackedSize;
  while (p < end) {
    const char* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* lineEnd = newline == nullptr ? end : newline;
    const char* slash = static_cast<const char*>(std::memchr(p, '/', lineEnd - p));
    words.emplace(p, (slash == nullptr ? lineEnd : slash) - p);
    p = lineEnd + 1;
  }
  size_t rejected = 0;
  std::FILE* null = std::fopen("/dev/null", "w");
  forEachToken(text, [&](std::string_view token) {
    if (words.count(token) != 0) return;
    ++rejected;
    if (null != nullptr) std::fprintf(null, "%.*s\n", static_cast<int>(token.size()), token.data());
  });
  if (null != nullptr) std::fclose(null);
  return rejected;
}

// Run as `ratios --floor`, the program only inflates and cuts the entries.
constexpr const char* kFloorOption = "--floor";

int run(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kFloorOption) == 0) {
    return inflateAndCutLines() > 0 ? 0 : 1;
  }
  char selfPath[4096];
  const ssize_t selfLength = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
  if (selfLength <= 0) return 1;
  const std::string self(selfPath, static_cast<size_t>(selfLength));
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
  Launcher launcher;
  if (!launcher.start()) {
    std::fprintf(stderr, "ratios: cannot start the launcher\n");
    return 1;
  }
  std::vector<ListedWord> listed = readEmbeddedWordList(LEXORN_EXECUTABLE, "hu.dic");
  if (listed.empty()) {
    std::fprintf(stderr, "ratios: no dictionary in %s\n", LEXORN_EXECUTABLE);
    return 1;
  }
  std::string textPath = argc > 1 ? argv[1] : "";
  const bool madeText = textPath.empty();
  char tempName[] = "/tmp/lexorn-ratios-XXXXXX";
  const int tempFd = mkstemp(tempName);
  if (tempFd < 0) return 1;
  close(tempFd);
  const std::string emptyPath = tempName;

  SpellChecker checker(LEXORN_EXECUTABLE);
  std::string text;
  if (textPath.empty()) {
    std::vector<std::string> misspelt;
    for (size_t letters : {5, 10, 20}) {
      for (std::string& w : sampleMisspellings(listed, *checker.affixRules(), letters, 64)) {
        misspelt.push_back(std::move(w));
      }
    }
    text = makeText(listed, misspelt, 200000);
    textPath = emptyPath + ".txt";
    std::ofstream(textPath, std::ios::binary) << text;
  } else {
    text = readFile(textPath);
  }

  std::printf("%-34s %15s %-30s %15s %7s\n", "measure", "value", "floor", "floor value",
              "ratio");

  // Start-up.
  auto [startup, floor] = pairedMedians(
      runs, [] { SpellChecker checker(LEXORN_EXECUTABLE); },
      [] { volatile size_t lines = inflateAndCutLines(); (void)lines; });
  printRatio("start-up: checker built", "ms", startup * 1e3, "inflate + cut lines", floor * 1e3);
  auto [startupAgain, zlibFloor] = pairedMedians(
      runs, [] { SpellChecker checker(LEXORN_EXECUTABLE); },
      [] { volatile size_t lines = zlibInflateAndCutLines(); (void)lines; });
  printRatio("start-up: checker built", "ms", startupAgain * 1e3, "zlib inflate + cut lines",
             zlibFloor * 1e3);
  std::printf("  inflated with %s\n", inflateUsesLibdeflate() ? "libdeflate" : "zlib");
  // In processes of their own both sides pay for fresh memory as well.
  std::vector<double> processTimes, bareTimes, floorTimes;
  for (int i = 0; i < runs; ++i) {
    processTimes.push_back(launcher.run({emptyPath}).seconds);
    floorTimes.push_back(launcher.runOther(self, {kFloorOption}).seconds);
    bareTimes.push_back(launcher.run({"--version"}).seconds);
  }
  const double process = median(processTimes);
  const std::string baseline = argc > 3 ? argv[3] : "";
  const double bare = median(bareTimes);
  printRatio("start-up: lexorn on an empty file", "ms", process * 1e3,
             "a process: inflate + cut lines", median(floorTimes) * 1e3);
  if (!baseline.empty()) {
    std::vector<double> ours, theirs;
    for (int i = 0; i < runs; ++i) {
      ours.push_back(launcher.run({emptyPath}).seconds);
      theirs.push_back(launcher.runOther(baseline, {emptyPath}).seconds);
    }
    printRatio("  this build, paired", "ms", median(ours) * 1e3, "baseline build", median(theirs) * 1e3);
  }

  // Checking.
  const std::vector<std::string> tokens = distinctTokens(text);
  std::unordered_set<std::string> plain;
  for (const ListedWord& item : listed) plain.insert(item.word);
  size_t accepted = 0, found = 0;
  auto [checking, lookups] = pairedMedians(
      runs,
      [&] {
        accepted = 0;
        for (const std::string& t : tokens) accepted += checker.checkWord(t.c_str());
      },
      [&] {
        found = 0;
        for (const std::string& t : tokens) found += plain.count(t);
      });
  const double tokenCount = static_cast<double>(tokens.size());
  printRatio("checking: distinct tokens/s (k)", "k/s", tokenCount / checking / 1e3,
             "hash-set lookups/s (k)", tokenCount / lookups / 1e3);
  std::printf("  %zu distinct tokens, %zu accepted, %zu in the hash set\n", tokens.size(),
              accepted, found);

  // Suggestions.
  for (size_t letters : {5, 10, 20}) {
    std::vector<std::string> words =
        sampleMisspellings(listed, *checker.affixRules(), letters, 64);
    std::vector<double> perWord;
    for (int i = 0; i < runs; ++i) {
      perWord.push_back(secondsOf([&] {
                          SuggestionList list;
                          for (const std::string& w : words) checker.suggest(w.c_str(), list);
                        }) /
                        static_cast<double>(std::max<size_t>(words.size(), 1)));
    }
    const double seconds = median(perWord);
    std::printf("suggestions, %2zu letters: %8.1f words/s (%.3f ms each, %zu words)\n", letters,
                1 / seconds, seconds * 1e3, words.size());
  }

  // The whole text, against the plain checker's work plus starting a
  // process; and the peak memory of those runs.
  size_t rejected = 0;
  std::vector<double> plainTimes;
  for (int i = 0; i < runs; ++i) {
    plainTimes.push_back(secondsOf([&] { rejected = plainWholeTextCheck(text); }));
  }
  const double plainWhole = median(plainTimes) + bare;
  std::printf("  whole text: %zu bytes, %zu tokens not in the hash set\n", text.size(),
              rejected);
  long peak = 0, baselinePeak = 0;
  for (const auto& [name, options] : wholeTextRuns(launcher, emptyPath)) {
    std::vector<std::string> arguments = options;
    arguments.push_back(textPath);
    std::vector<double> times, baselineTimes;
    long runPeak = 0, baselineRunPeak = 0;
    for (int i = 0; i < runs; ++i) {
      const ProcessRun r = launcher.run(arguments);
      if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) > 1) {
        std::fprintf(stderr, "ratios: lexorn failed on the text (status %d)\n", r.status);
        return 1;
      }
      times.push_back(r.seconds);
      runPeak = std::max(runPeak, r.peakKilobytes);
      if (!baseline.empty()) {
        const ProcessRun b = launcher.runOther(baseline, arguments);
        baselineTimes.push_back(b.seconds);
        baselineRunPeak = std::max(baselineRunPeak, b.peakKilobytes);
      }
    }
    peak = std::max(peak, runPeak);
    baselinePeak = std::max(baselinePeak, baselineRunPeak);
    const std::string what = "whole text, " + name;
    printRatio(what.c_str(), "ms", median(times) * 1e3, "plain checker + --version",
               plainWhole * 1e3);
    if (!baseline.empty()) {
      printRatio("  baseline build", "ms", median(baselineTimes) * 1e3,
                 "plain checker + --version", plainWhole * 1e3);
    }
    std::printf("  peak RSS %.1f MB%s", runPeak / 1024.0, baseline.empty() ? "\n" : "");
    if (!baseline.empty()) std::printf(", baseline %.1f MB\n", baselineRunPeak / 1024.0);
  }
  const double dictionary = static_cast<double>(decompressedDictionarySize());
  const long emptyPeak = launcher.run({emptyPath}).peakKilobytes;
  const long barePeak = launcher.run({"--version"}).peakKilobytes;
  printRatio("memory: peak RSS on the text", "MB", peak / 1024.0, "decompressed dictionary",
             dictionary / 1048576.0);
  if (!baseline.empty()) {
    printRatio("  baseline build", "MB", baselinePeak / 1024.0, "decompressed dictionary",
               dictionary / 1048576.0);
  }
  std::printf("  peak RSS on an empty file %.1f MB, of lexorn --version %.1f MB\n",
              emptyPeak / 1024.0, barePeak / 1024.0);

  std::remove(emptyPath.c_str());
  if (madeText) std::remove(textPath.c_str());
  return 0;
}

}  // namespace
}  // namespace lexorn

int main(int argc, char** argv) { return lexorn::run(argc, argv); }
