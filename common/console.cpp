/*
 * Runs the question-and-answer dialogue on a pair of streams and writes report records to the
 * screen, a disk file and a printer file. Screen text goes through put_screen, which tracks
 * whether the cursor is at a line start, so that the closing lines begin on a line of their own.
 * Questions are written, then answered through read_line, which throws EndOfInput when the
 * keyboard ends. A disk or printer channel that is not open drops its records silently.
 */
#include "common/console.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

namespace pave {

namespace {

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string upper_case(std::string text) {
  for (char& c : text) {
    // Only ASCII letters change, whatever the locale; other bytes of a system message pass through
    // as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string system_reason(int error) {
  if (error == EEXIST) return "IT ALREADY EXISTS";
  return upper_case(std::strerror(error));
}

}  // namespace

// A null pointer means the channel is closed. The files belong to the console, which closes them
// in its destructor.
struct Console::Files {
  std::FILE* disk = nullptr;
  std::FILE* printer = nullptr;
};

Console::Console(std::istream& keyboard, std::ostream& screen, std::ostream& errors,
                 bool echo_input)
    : keyboard_(keyboard),
      screen_(screen),
      errors_(errors),
      echo_input_(echo_input),
      files_(std::make_unique<Files>()) {}

Console::~Console() {
  close_disk();
  close_printer();
  screen_.flush();
}

void Console::open_printer(const std::string& path, std::string_view program) {
  close_printer();
  // Append mode keeps earlier printouts in the file. The previous printer file is already closed
  // here, so a failed opening leaves no printer at all.
  files_->printer = std::fopen(path.c_str(), "ab");
  if (files_->printer == nullptr) {
    if (!program.empty()) errors_ << program << ": ";
    errors_ << "warning: printer file " << path << " cannot be opened (" << std::strerror(errno)
            << "); printer output is discarded\n";
  }
}

void Console::put_screen(std::string_view text) {
  // An empty text leaves the cursor where it was, and back() must not be called on it.
  if (text.empty()) return;
  screen_ << text;
  at_line_start_ = text.back() == '\n';
}

// The carriage-control character of a record on the screen or the printer.
static std::string shown_record(const std::string& record, bool on_printer) {
  if (record.empty()) return std::string();
  std::string rest = record.substr(1);
  switch (record[0]) {
    // The first character is taken off and acted on: "0TOTAL" becomes an empty line followed by
    // "TOTAL".
    case '0':
      return "\n" + rest;
    case '+':
      return "\r" + rest;
    // A new page is a form feed on the printer; the screen just shows the text.
    case '1':
      return on_printer ? "\f" + rest : rest;
    default:
      return rest;
  }
}

void Console::write_lines(int channel, const Lines& lines) {
  switch (channel) {
    case kScreen:
      for (const std::string& r : lines.records()) put_screen(shown_record(r, false) + "\n");
      break;
    case kDisk:
      if (files_->disk == nullptr) return;
      for (const std::string& r : lines.records()) {
        // Disk records keep their carriage-control character, unlike those on screen and printer.
        // Flushing after each one leaves the finished records in the file if the run stops early.
        std::fputs(r.c_str(), files_->disk);
        std::fputs("\r\n", files_->disk);
        std::fflush(files_->disk);
      }
      break;
    case kPrinter:
      if (files_->printer == nullptr) return;
      for (const std::string& r : lines.records()) {
        std::string shown = shown_record(r, true);
        std::fputs(shown.c_str(), files_->printer);
        // A bare page eject gets no line end, or the new page would start with an empty line.
        if (!(shown == "\f")) std::fputs("\n", files_->printer);
      }
      std::fflush(files_->printer);
      break;
    default:
      break;
  }
}

void Console::write_prompt(const Lines& lines) {
  const auto& records = lines.records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string shown = shown_record(records[i], false);
    // Only the records before the last get a line end, so the cursor waits right after the
    // question.
    if (i + 1 < records.size()) {
      put_screen(shown + "\n");
    } else {
      put_screen(shown);
    }
  }
}

void Console::echo(const std::string& line) {
  if (echo_input_) screen_ << line << '\n';
  // Set even without echo: on a terminal the user's Enter has already moved the cursor to a new
  // line.
  at_line_start_ = true;
}

std::string Console::read_line() {
  // A prompt has no line end, so it must be flushed to be visible before the wait.
  screen_.flush();
  std::string line;
  if (!std::getline(keyboard_, line)) throw EndOfInput{};
  // Input lines ending in CR LF would otherwise carry the CR into the answer and the echo.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  echo(line);
  return line;
}

Answer Console::read_int(int32_t& value) {
  for (;;) {
    std::string line = read_line();
    if (!is_blank_line(line)) return parse_int_answer(line, value);
  }
}

Answer Console::read_real(float& value) {
  for (;;) {
    std::string line = read_line();
    if (!is_blank_line(line)) return parse_real_answer(line, value);
  }
}

void Console::ask_int(const Lines& screen, int32_t& value,
                      const std::function<bool(int32_t)>& accepted, OnNull on_null) {
  for (;;) {
    write_prompt(screen);
    Answer answer = read_int(value);
    if (answer == Answer::error) continue;
    // With keep_value a null answer goes on to the accepted check, like a typed one.
    if (answer == Answer::null && on_null == OnNull::ask_again) continue;
    if (accepted && !accepted(value)) continue;
    return;
  }
}

void Console::ask_real(const Lines& screen, float& value,
                       const std::function<bool(float)>& accepted, OnNull on_null) {
  for (;;) {
    write_prompt(screen);
    Answer answer = read_real(value);
    if (answer == Answer::error) continue;
    if (answer == Answer::null && on_null == OnNull::ask_again) continue;
    if (accepted && !accepted(value)) continue;
    return;
  }
}

std::string Console::ask_text(const Lines& question, int width) {
  write_prompt(question);
  return padded(read_line(), width);
}

void Console::pause(std::string_view text, bool empty_line) {
  Lines lines;
  if (empty_line) lines.empty(1);
  lines.line(text);
  write_prompt(lines);
  read_line();
}

void Console::page_eject() {
  if (files_->printer == nullptr) return;
  std::fputs("\f", files_->printer);
  std::fflush(files_->printer);
}

DiskOpenResult Console::open_disk_file(std::string_view typed_name, std::string& open_name,
                                       DiskMode mode) {
  DiskOpenResult result;
  std::string name = trimmed_right(typed_name);
  // Trailing blanks do not count: "REPORT" matches a remembered "REPORT  ". The open file then
  // simply goes on, and mode has no effect.
  if (files_->disk != nullptr && trimmed_right(open_name) == name) {
    result.file_name = name;
    return result;
  }
  std::string file_name = name;
  while (file_name.empty()) {
    put_screen("File name missing or blank - please enter file name\n");
    put_screen("UNIT 3? ");
    file_name = trimmed_right(read_line());
  }
  result.file_name = file_name;
  // The x makes fopen fail when the file exists, with no gap between check and creation. Binary
  // mode keeps the CR LF written with each record from being translated again.
  const char* how = mode == DiskMode::create_new ? "wbx" : mode == DiskMode::append ? "ab" : "wb";
  std::FILE* file = std::fopen(file_name.c_str(), how);
  if (file == nullptr) {
    result.ok = false;
    result.reason = system_reason(errno);
    return result;
  }
  // The old file is closed only now that the new one is open, so a failed opening leaves the
  // current report usable.
  close_disk();
  files_->disk = file;
  // The typed name is remembered, not the one given at "UNIT 3? ": after a blank name, another
  // blank name keeps the open file.
  open_name = std::string(typed_name);
  return result;
}

bool Console::disk_is_open() const {
  return files_->disk != nullptr;
}

void Console::close_disk() {
  if (files_->disk != nullptr) std::fclose(files_->disk);
  files_->disk = nullptr;
}

void Console::close_printer() {
  if (files_->printer != nullptr) std::fclose(files_->printer);
  files_->printer = nullptr;
}

void Console::write_stop_line() {
  if (!at_line_start_) put_screen("\n");
  put_screen("Stop - Program terminated.\n");
  screen_.flush();
}

void Console::write_end_of_input_line() {
  if (!at_line_start_) put_screen("\n");
  put_screen("Stop - End of input, program terminated.\n");
  screen_.flush();
}

}  // namespace pave
