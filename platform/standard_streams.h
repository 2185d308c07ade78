#ifndef LEXORN_PLATFORM_STANDARD_STREAMS_H_
#define LEXORN_PLATFORM_STANDARD_STREAMS_H_

namespace lexorn {

// Keeps the places of closed standard streams taken. A program started with
// its standard input, output or error closed would hand that number to the
// next file it opens (the text, or its own executable), and then write its
// reports into that file or read it as standard input. Each closed stream
// is opened on the null device the wrong way round (input for writing,
// output for reading), so that using it still fails as a closed stream
// does. Call it first thing.
void reserveStandardStreams();

// While it lives, whatever the program writes to standard error is
// dropped: for building a second copy of something that already said its
// messages once. Standard error is flushed on both ends. No other thread
// may write to standard error meanwhile.
class StandardErrorMuted {
 public:
  StandardErrorMuted();
  ~StandardErrorMuted();
  StandardErrorMuted(const StandardErrorMuted&) = delete;
  StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

 private:
  int saved_ = -1;  // the stream's own descriptor, while muted
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_STANDARD_STREAMS_H_
