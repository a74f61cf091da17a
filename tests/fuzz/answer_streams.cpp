/*
 * Builds reproducible answer streams for a program that reads its input line by line. load_corpus
 * turns the scripted sessions into Lines; make_stream either invents lines or runs a few
 * mutate_once steps on a copy of one session, joins the lines, may cut the bytes short and hands
 * the result to guard_stream. The guard comes last because a mutation or a cut can create a line
 * that it has to change. One Random is passed by reference through the helpers of a stream, so the
 * number and order of draws shape the result: adding or moving a draw changes what existing seeds
 * give.
 */
#include "answer_streams.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fuzz {

namespace {

using namespace std::string_literals;

// A generator whose sequence is fixed by the C++ standard, so a seed gives the same
// streams with every compiler and library.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // A whole number in 0 .. n-1 (n > 0).
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  // Takes one draw from the engine even when the answer is no.
  bool one_in(std::size_t n) { return below(n) == 0; }
  template <typename T>
  const T& pick(const std::vector<T>& values) {
    // The list must not be empty, since below(0) would divide by zero.
    return values[below(values.size())];
  }

 private:
  // Its raw output is reduced by modulo in below(). The distributions of the standard library are
  // not used because their results may differ between libraries.
  std::mt19937_64 engine_;
};

// Scatters the bits, so that neighbouring seeds and stream numbers start unrelated sequences.
// Unsigned overflow wraps by definition, and each step can be undone, so two different inputs
// never give the same output.
uint64_t mixed(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Values at the edges of what the answers accept, and the null answers.
const std::vector<std::string> kBoundaryValues = {
    "0",          "-0",          "-1",          "1",          "2",        "1e30",    "-1e30",
    "1e-30",      "-1e-30",      "3.4e38",      "3.5e38",     "1e39",     "1e-45",   "2147483647",
    "2147483648", "-2147483648", "-2147483649", "4294967296", "99999999", "0.0",     ".5",
    "-.5",        "1.",          "5E+2",        "5e-2",       "0.0001",   "-0.0001", "7,",
    "7/",         ",",           "/",           " , ",        "9 8",      "2.5",     "50",
    "51",         "30",          "31",          "6",          "9",        "10",      "11",
    "12",         "100",         "1000",        "65535",      "e5",       "+",       "-",
    "1e",         ".",           "0x10",        "nan",        "inf",      "1,2",     "1/2",
};

// Lines that often move a session along: menu and review choices, continue, stop.
const std::vector<std::string> kCommonAnswers = {"",   "0",  "1",  "2",   "3",  "4",   "5",  "6",
                                                 "7",  "8",  "9",  "10",  "11", "12",  "13", "14",
                                                 "15", "20", "25", "100", "A",  "FUZZ"};

// Tests single bytes, not the grammar of a number: "1-2e" counts as one number in
// with_boundary_value.
bool is_number_byte(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// Replaces one number of the line (or the whole line when it holds none) by a boundary
// value.
std::string with_boundary_value(Random& random, const std::string& line, const std::string& value) {
  // Start and length of each number found.
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  for (std::size_t i = 0; i < line.size();) {
    // Only a digit reveals a number; the scan then widens both ways to take in sign, point and
    // exponent. In "x -2.5,7" the digit at 3 gives (2, 4) for "-2.5", and the next number is (7,
    // 1).
    if (line[i] >= '0' && line[i] <= '9') {
      std::size_t start = i;
      while (start > 0 && is_number_byte(line[start - 1])) --start;
      std::size_t end = i;
      while (end < line.size() && is_number_byte(line[end])) ++end;
      numbers.emplace_back(start, end - start);
      i = end;
    } else {
      ++i;
    }
  }
  // This also covers an empty line, and keeps below() from being called with zero.
  if (numbers.empty()) return value;
  const auto [start, length] = numbers[random.below(numbers.size())];
  return line.substr(0, start) + value + line.substr(start + length);
}

// Appends its description to the recipe without a position; the caller adds "@" and the line
// number. The pieces of each case add up to exactly the chosen length.
std::string huge_line(Random& random, std::string& recipe) {
  static const std::vector<std::size_t> kLengths = {4095, 4096, 4097, 65536, 300000};
  const std::size_t length = random.pick(kLengths);
  std::string line;
  switch (random.below(4)) {
    case 0:  // a number far beyond any float
      line = "1" + std::string(length - 1, '0');
      recipe += " huge-number(" + std::to_string(length) + ")";
      break;
    case 1:  // a number that rounds to zero
      line = "0." + std::string(length - 3, '0') + "1";
      recipe += " huge-fraction(" + std::to_string(length) + ")";
      break;
    case 2: {
      // The s suffix keeps the NUL at the end as one of the choices; a plain literal would stop
      // before it.
      static const std::string kBytes = "9 ,/A.-e\t\0"s;
      const char c = kBytes[random.below(kBytes.size())];
      line = std::string(length, c);
      recipe += " huge-run(" + std::to_string(length) + ")";
      break;
    }
    default:
      line = "7 " + std::string(length - 2, 'X');
      recipe += " huge-tail(" + std::to_string(length) + ")";
      break;
  }
  return line;
}

// The result can be shorter than length, because line feeds are taken out at the end.
std::string random_bytes(Random& random, std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) {
    // About a third of the bytes are arbitrary, the others come from bytes that occur in answers.
    if (random.one_in(3)) {
      bytes += static_cast<char>(random.below(256));
    } else {
      static const std::string kLikely = " ,/.-+eE0123456789\t\0\rAZ"s;
      bytes += kLikely[random.below(kLikely.size())];
    }
  }
  // A line feed inside would turn one line into two when the lines are joined.
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\n'), bytes.end());
  return bytes;
}

// Out of ten draws, on average four give a number from 0 to 15, two a boundary value, one a common
// answer, one up to two blanks and two up to 23 random bytes.
std::string random_line(Random& random) {
  switch (random.below(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return std::to_string(random.below(16));
    case 4:
    case 5:
      return random.pick(kBoundaryValues);
    case 6:
      return random.pick(kCommonAnswers);
    case 7:
      return std::string(random.below(3), ' ');
    default:
      return random_bytes(random, random.below(24));
  }
}

// A line position, where lines is not empty.
std::size_t any_line(Random& random, const Lines& s) {
  return random.below(s.lines.size());
}

// Applies one change to s and notes it in the recipe. The corpus must hold at least one session,
// which make_stream ensures. The session drawn for a splice or cross may be the one s came from;
// that is harmless because s is a copy.
void mutate_once(Random& random, const Corpus& corpus, Lines& s, std::string& recipe) {
  // An earlier deletion or cross can leave no lines, and any_line needs at least one.
  if (s.lines.empty()) s.lines.push_back("");
  const std::size_t n = s.lines.size();
  // Cases 6 and 7 share their code, so boundary values come up twice as often as the other
  // changes.
  switch (random.below(13)) {
    case 0: {
      const std::size_t i = any_line(random, s);
      s.lines.erase(s.lines.begin() + i);
      recipe += " delete(" + std::to_string(i) + ")";
      break;
    }
    case 1: {
      const std::size_t i = any_line(random, s);
      // Usually one to three extra copies, in a quarter of the cases up to 60.
      const std::size_t times = 1 + random.below(random.one_in(4) ? 60 : 3);
      s.lines.insert(s.lines.begin() + i, times, s.lines[i]);
      recipe += " duplicate(" + std::to_string(i) + "x" + std::to_string(times) + ")";
      break;
    }
    case 2: {
      const std::size_t i = any_line(random, s);
      // Half of the swaps take the next line. For the last line min() gives the line itself, and
      // nothing changes.
      const std::size_t j = random.one_in(2) ? std::min(i + 1, n - 1) : any_line(random, s);
      std::swap(s.lines[i], s.lines[j]);
      recipe += " swap(" + std::to_string(i) + "," + std::to_string(j) + ")";
      break;
    }
    case 3: {  // a run of lines of another session in place of a run of this one
      const std::size_t k = random.below(corpus.sessions.size());
      const Lines& other = corpus.sessions[k];
      // below(0) would divide by zero; the recipe then gets no entry.
      if (other.lines.empty()) break;
      const std::size_t from = random.below(other.lines.size());
      // At least one line and at most the rest: with 10 lines and from = 6, count is 1 to 4.
      const std::size_t count = 1 + random.below(other.lines.size() - from);
      const std::size_t at = any_line(random, s);
      // Zero makes it a pure insertion. With n = 20 and at = 17 it is 0 to 3, so the erase stays
      // inside the lines.
      const std::size_t replaced = random.below(std::min<std::size_t>(n - at, 8) + 1);
      s.lines.erase(s.lines.begin() + at, s.lines.begin() + at + replaced);
      s.lines.insert(s.lines.begin() + at, other.lines.begin() + from,
                     other.lines.begin() + from + count);
      recipe += " splice(" + std::to_string(at) + "-" + std::to_string(replaced) + "<-" +
                corpus.names[k] + ":" + std::to_string(from) + "+" + std::to_string(count) + ")";
      break;
    }
    case 4: {  // the start of this session, then the rest of another
      const std::size_t k = random.below(corpus.sessions.size());
      const Lines& other = corpus.sessions[k];
      // Both keep and from may reach the end, so either part can be empty.
      const std::size_t keep = random.below(n + 1);
      const std::size_t from = random.below(other.lines.size() + 1);
      s.lines.resize(keep);
      s.lines.insert(s.lines.end(), other.lines.begin() + from, other.lines.end());
      // The end of the stream now comes from the other session, so its flag does too.
      s.final_line_end = other.final_line_end;
      recipe += " cross(" + std::to_string(keep) + "+" + corpus.names[k] + ":" +
                std::to_string(from) + ")";
      break;
    }
    case 5: {  // one byte changed, inserted or removed
      const std::size_t i = any_line(random, s);
      std::string& line = s.lines[i];
      // A position equal to the size means behind the last byte: there the first case appends and
      // the last one removes nothing.
      const std::size_t at = random.below(line.size() + 1);
      char c = static_cast<char>(random.below(256));
      // The line must stay one line, so a line feed is never put in.
      if (c == '\n') c = '\0';
      switch (random.below(3)) {
        case 0:
          if (at < line.size()) {
            line[at] = static_cast<char>(line[at] ^ (1 << random.below(7)));
            // Flipping one bit can make a line feed: 'J' (0x4A) with bit 6 flipped is 0x0A.
            if (line[at] == '\n') line[at] = '\r';
          } else {
            line += c;
          }
          break;
        case 1:
          line.insert(line.begin() + at, c);
          break;
        default:
          if (at < line.size()) line.erase(at, 1);
          break;
      }
      recipe += " byte(" + std::to_string(i) + ":" + std::to_string(at) + ")";
      break;
    }
    case 6:
    case 7: {
      const std::size_t i = any_line(random, s);
      const std::string& value = random.pick(kBoundaryValues);
      s.lines[i] = with_boundary_value(random, s.lines[i], value);
      recipe += " value(" + std::to_string(i) + ":" + value + ")";
      break;
    }
    case 8: {
      // i may equal n, which appends the line; only an existing line can be replaced.
      const std::size_t i = random.below(n + 1);
      std::string line = huge_line(random, recipe);
      if (i < n && random.one_in(2)) {
        s.lines[i] = std::move(line);
      } else {
        s.lines.insert(s.lines.begin() + i, std::move(line));
      }
      recipe += "@" + std::to_string(i);
      break;
    }
    case 9: {  // NUL bytes inside or around an answer
      const std::size_t i = any_line(random, s);
      std::string& line = s.lines[i];
      const std::size_t at = random.below(line.size() + 1);
      line.insert(at, std::string(1 + random.below(3), '\0'));
      recipe += " nul(" + std::to_string(i) + ":" + std::to_string(at) + ")";
      break;
    }
    case 10: {  // null answers, empty and blank lines
      static const std::vector<std::string> kInserted = {",",  "/",  "",    "",    "   ",
                                                         "\t", ",,", "/ 5", ", 5", "\r"};
      const std::size_t i = random.below(n + 1);
      const std::string& line = random.pick(kInserted);
      s.lines.insert(s.lines.begin() + i, 1 + random.below(3), line);
      recipe += " insert(" + std::to_string(i) + ":" + escaped(line, 8) + ")";
      break;
    }
    case 11: {
      const std::size_t i = random.below(n + 1);
      s.lines.insert(s.lines.begin() + i, random_line(random));
      recipe += " random-line(" + std::to_string(i) + ")";
      break;
    }
    default: {  // line ends of another system, or none at the end
      if (random.one_in(2)) {
        // Lines are split at the line feed alone, so the carriage return stays part of each
        // answer.
        for (std::string& line : s.lines) line += '\r';
        recipe += " crlf";
      } else {
        s.final_line_end = false;
        recipe += " no-final-line-end";
      }
      break;
    }
  }
}

}  // namespace

// "a\nb\n" and "a\nb" give the same two lines and differ only in final_line_end. Empty input gives
// no lines and leaves the flag true.
Lines split_lines(std::string_view bytes) {
  Lines s;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      s.lines.emplace_back(bytes.substr(start));
      s.final_line_end = false;
      return s;
    }
    s.lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return s;
}

// Undoes split_lines exactly. The reverse does not hold: an empty last line without a line end
// leaves no trace in the bytes.
std::string join_lines(const Lines& s) {
  std::string bytes;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    bytes += s.lines[i];
    if (i + 1 < s.lines.size() || s.final_line_end) bytes += '\n';
  }
  return bytes;
}

namespace {

// The answers piped to the program: the comment lines of an answer file (a first
// byte '#' not followed by another '#') are dropped with their line ends, and "##"
// stands for an answer starting with '#', as tests/sessions/session_answers.sh
// reads them.
Lines without_comments(const Lines& file) {
  Lines answers;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::string& line = file.lines[i];
    const bool last = i + 1 == file.lines.size();
    if (line.starts_with("#") && !line.starts_with("##")) continue;
    answers.lines.push_back(line.starts_with("##") ? line.substr(1) : line);
    // Set again for each answer kept, so the last one decides. In "5\n# x" the answer 5 had a line
    // end, although the file ends without one.
    answers.final_line_end = !last || file.final_line_end;
  }
  return answers;
}

}  // namespace

// Throws when the folder cannot be read. Entries without an answers.txt are passed over, and an
// empty answers.txt gives a session with no lines.
Corpus load_corpus(const std::string& sessions_folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(sessions_folder)) {
    const auto answers = entry.path() / "answers.txt";
    if (entry.is_directory() && std::filesystem::is_regular_file(answers)) files.push_back(answers);
  }
  // The order of a directory listing is unspecified, and sessions are drawn by index, so without
  // sorting a seed would not be reproducible.
  std::sort(files.begin(), files.end());
  Corpus corpus;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // names and sessions are filled together and share their index.
    corpus.names.push_back(file.parent_path().filename().string());
    corpus.sessions.push_back(without_comments(split_lines(text.str())));
  }
  return corpus;
}

Stream make_stream(const Corpus& corpus, uint64_t seed, uint64_t index,
                   const std::vector<int32_t>& shell_pause_numbers) {
  // The seed is mixed before the index is joined to it; otherwise seed 1 with stream 2 and seed 2
  // with stream 1 would coincide, as 1 ^ 2 equals 2 ^ 1.
  Random random(mixed(mixed(seed) ^ index));
  Stream stream;
  Lines s;
  // Without sessions every stream is random; otherwise about one in eight is.
  if (corpus.sessions.empty() || random.one_in(8)) {
    const std::size_t count = random.below(random.one_in(4) ? 400 : 60);
    for (std::size_t i = 0; i < count; ++i) s.lines.push_back(random_line(random));
    s.final_line_end = !random.one_in(8);
    stream.recipe = "random(" + std::to_string(count) + " lines)";
  } else {
    const std::size_t k = random.below(corpus.sessions.size());
    s = corpus.sessions[k];
    stream.recipe = "session " + corpus.names[k] + ":";
    // One to four changes, in a quarter of the cases up to twelve.
    const std::size_t mutations = 1 + random.below(random.one_in(4) ? 12 : 4);
    for (std::size_t m = 0; m < mutations; ++m) mutate_once(random, corpus, s, stream.recipe);
  }
  std::string bytes = join_lines(s);
  if (!bytes.empty() && random.one_in(3)) {
    // Cuts off at least one byte, often in the middle of a line, and may leave nothing.
    const std::size_t at = random.below(bytes.size());
    bytes.resize(at);
    stream.recipe += " truncate(" + std::to_string(at) + ")";
  }
  stream.bytes = guard_stream(bytes, shell_pause_numbers);
  return stream;
}

bool may_leave_working_folder(std::string_view line) {
  if (line.find('/') == std::string_view::npos) return false;
  // Deliberately wide: ".." counts anywhere in a line that holds a '/', so "a..b/c" is caught as
  // well.
  if (line.find("..") != std::string_view::npos) return true;
  // The line holds a '/', so line[0] exists. Only a slash in the very first byte makes the path
  // absolute here, and something other than slashes, blanks and carriage returns must follow.
  return line[0] == '/' && line.find_first_not_of("/ \r") != std::string_view::npos;
}

bool may_read_as(std::string_view line, const std::vector<int32_t>& numbers) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  int64_t value = 0;
  std::size_t digits = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
    // The cap of 2^40 lies above any int32_t, so a capped value matches nothing, and multiplying
    // it by ten cannot overflow.
    value = std::min<int64_t>(value * 10 + (line[i] - '0'), int64_t{1} << 40);
  }
  // Without this test a line with no digits would match a 0 in the list.
  if (digits == 0) return false;
  return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

// Must be applied once: a second pass would add another empty line after each matching answer.
std::string guard_stream(std::string_view bytes, const std::vector<int32_t>& shell_pause_numbers) {
  const Lines s = split_lines(bytes);
  std::string guarded;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    std::string line = s.lines[i];
    if (may_leave_working_folder(line)) std::replace(line.begin(), line.end(), '/', ',');
    guarded += line;
    const bool line_end = i + 1 < s.lines.size() || s.final_line_end;
    if (line_end) guarded += '\n';
    // An unfinished last line needs two line feeds, one to end the answer and one for the empty
    // line: "4" becomes "4\n\n".
    if (may_read_as(line, shell_pause_numbers)) guarded += line_end ? "\n" : "\n\n";
  }
  return guarded;
}

std::string escaped(std::string_view bytes, std::size_t limit) {
  std::string out;
  // The limit counts output characters and is tested before each step, so the text can end
  // slightly beyond it.
  for (std::size_t i = 0; i < bytes.size() && out.size() < limit;) {
    std::size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::string one;
    if (c == '\n') {
      one = "\\n";
    } else if (c == '\r') {
      one = "\\r";
    } else if (c == '\t') {
      one = "\\t";
    } else if (c == '\0') {
      one = "\\0";
    } else if (c == '\\') {
      // A backslash is doubled so that it cannot be taken for the start of an escape.
      one = "\\\\";
    } else if (c < 0x20 || c >= 0x7F) {
      // Room for the four characters of "\xNN" and the closing NUL.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      one = hex;
    } else {
      one = std::string(1, static_cast<char>(c));
    }
    // Up to 16 equal bytes are written one by one; a longer run becomes one entry, such as "9{1000
    // times}", and is skipped whole.
    if (run > 16) {
      out += one + "{" + std::to_string(run) + " times}";
      i += run;
    } else {
      out += one;
      ++i;
    }
    if (c == '\n') out += '\n';  // one answer per report line
  }
  if (out.size() >= limit) out += "...";
  return out;
}

}  // namespace fuzz
