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

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_STANDARD_STREAMS_H_
