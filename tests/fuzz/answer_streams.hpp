// Answer streams for the fuzz test of the programs: random streams and streams mutated
// from the answers of the scripted sessions, reproducible from a seed and a stream number,
// and the guards that keep every stream harmless to the machine that runs it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The lines of an answer stream, without their line ends.
struct Lines {
  std::vector<std::string> lines;
  bool final_line_end = true;  // false when the last line has no line end
};

Lines split_lines(std::string_view bytes);
std::string join_lines(const Lines& lines);

// The answers of the scripted sessions of one program, in the order of their names.
struct Corpus {
  std::vector<std::string> names;
  std::vector<Lines> sessions;
};

// Reads <sessions_folder>/*/answers.txt.
Corpus load_corpus(const std::string& sessions_folder);

struct Stream {
  std::string bytes;
  std::string recipe;  // how the stream was made, for the failure report
};

// Stream number `index` of the run with `seed`: the same arguments (and the same corpus)
// always give the same stream. The stream is already guarded (see guard_stream).
Stream make_stream(const Corpus& corpus, uint64_t seed, uint64_t index,
                   const std::vector<int32_t>& shell_pause_numbers);

// True when a line typed as a report file name could name a file outside the working
// folder: an absolute path other than the root folder itself, or a path through "..".
bool may_leave_working_folder(std::string_view line);

// True when an integer answer read from the line could be one of `numbers`. The test is
// wider than the programs' reading: a sign, leading zeros and what follows the digits
// are ignored.
bool may_read_as(std::string_view line, const std::vector<int32_t>& numbers);

// Makes a stream harmless:
// - every '/' of a line that could name a file outside the working folder becomes ','
//   (for a number answer both are the same separator);
// - after every line that could be read as one of `shell_pause_numbers` (the answers
//   after which the program may read a line and run it as a command), an empty line
//   is inserted, so such a pause is always answered with an empty line.
std::string guard_stream(std::string_view bytes, const std::vector<int32_t>& shell_pause_numbers);

// The bytes with control and non-ASCII bytes escaped (\n, \r, \t, \0, \xNN), long runs
// of one byte shortened, for a report that can be read on a terminal.
std::string escaped(std::string_view bytes, std::size_t limit);

}  // namespace fuzz
