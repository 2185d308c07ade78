#include "platform/program_entry.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/own_executable.h"
#include "platform/standard_streams.h"
#include "platform/wide_text_windows.h"

namespace lexorn {

namespace {

// A standard stream that is a console, replaced by a pipe whose lines a
// thread writes to the console as UTF-16: the console then shows Hungarian
// letters whatever its code page, while the program writes bytes as it
// does everywhere.
struct ConsoleRoute {
  int fd = -1;
  HANDLE console = INVALID_HANDLE_VALUE;
  HANDLE pipe = INVALID_HANDLE_VALUE;  // read end
  HANDLE thread = nullptr;
};

void writeToConsole(HANDLE console, const std::string& line) {
  std::wstring wide = consoleText(line);
  const wchar_t* at = wide.data();
  size_t left = wide.size();
  while (left > 0) {
    DWORD chunk = left < 8192 ? static_cast<DWORD>(left) : 8192;
    DWORD written = 0;
    if (!WriteConsoleW(console, at, chunk, &written, nullptr) || written == 0) return;
    at += written;
    left -= written;
  }
}

DWORD WINAPI pumpLines(void* argument) {
  ConsoleRoute* route = static_cast<ConsoleRoute*>(argument);
  std::string pending;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(route->pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    pending.append(buffer, n);
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      writeToConsole(route->console, pending.substr(start, end + 1 - start));
    }
    pending.erase(0, start);
  }
  if (!pending.empty()) writeToConsole(route->console, pending);
  return 0;
}

// Routes `fd` through a pipe to the console when it is one.
void routeToConsole(int fd, ConsoleRoute* route) {
  DWORD mode;
  if (!GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode)) return;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                               nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0)) {
    CloseHandle(console);
    return;
  }
  int writeFd = _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
  if (writeFd < 0 || _dup2(writeFd, fd) != 0) {
    if (writeFd >= 0) _close(writeFd); else CloseHandle(writeEnd);
    CloseHandle(readEnd);
    CloseHandle(console);
    return;
  }
  _close(writeFd);
  _setmode(fd, _O_BINARY);
  route->fd = fd;
  route->console = console;
  route->pipe = readEnd;
  route->thread = CreateThread(nullptr, 0, pumpLines, route, 0, nullptr);
}

// Closes the routed stream and waits until the console has shown it all.
void finishRoute(ConsoleRoute* route) {
  if (route->fd < 0) return;
  _close(route->fd);
  if (route->thread != nullptr) {
    WaitForSingleObject(route->thread, INFINITE);
    CloseHandle(route->thread);
  }
  CloseHandle(route->pipe);
  CloseHandle(route->console);
}

}  // namespace

int runProgram(int /*argc*/, char** /*argv*/, int (*body)(int, char**)) {
  reserveStandardStreams();
  holdOwnExecutable(nullptr);

  // The arguments as typed, in UTF-8, rather than main's, which the ANSI
  // code page has already spoilt for names it cannot hold.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; wide != nullptr && i < count; ++i) arguments.push_back(utf8FromWide(wide[i]));
  if (wide != nullptr) LocalFree(wide);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  ConsoleRoute output, errors;
  routeToConsole(1, &output);
  routeToConsole(2, &errors);
  int status = body(static_cast<int>(arguments.size()), argv.data());
  std::fflush(stdout);
  std::fflush(stderr);
  finishRoute(&output);
  finishRoute(&errors);
  return status;
}

}  // namespace lexorn
