/*
 * Carries the dialogue and the report channels, with streams able to stand in for the disk and
 * printer files. Disk records are written and flushed one by one, while printer text collects in
 * printer_job and goes out when no output pass is open. Failed file writes meet in
 * report_lost_output, which sets a lasting flag and lets the dialogue go on. Questions go through
 * read_line, the one place where the keyboard is read and its end becomes EndOfInput.
 */
#include "common/console/console.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <set>

#include "common/console/printer_file.hpp"

namespace pave {

namespace {

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string upper_case(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string system_reason(int error) {
  // The one error with fixed wording; the others use the system's text, which can differ between
  // platforms.
  if (error == EEXIST) return "IT ALREADY EXISTS";
  return upper_case(std::strerror(error));
}

}  // namespace

struct Console::Files {
  std::FILE* disk = nullptr;
  std::string disk_name;                // the name the disk file was opened under
  bool disk_failed = false;             // a write failed: the rest of this file's output is dropped
  std::ostream* disk_stream = nullptr;  // instead of the disk file, when set
  PrinterFile printer;
  std::ostream* printer_stream = nullptr;  // instead of the printer file, when set
  std::string printer_name;
  std::string printer_job;  // printer bytes of the open output pass
  // Passes may nest: at depth 2, ending the inner one leaves 1 and prints nothing, and ending the
  // outer one delivers the whole job.
  int pass_depth = 0;
  std::set<std::string> reported;  // files whose lost output has been reported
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
  // Comes first because it delivers waiting text, which must go to the old printer and be reported
  // under the old program and file names.
  close_printer();
  program_ = std::string(program);
  files_->printer_name = path;
  // A printer that cannot be opened now is tried again when a report is printed; only
  // then is it lost output. A run that prints nothing is not troubled by it.
  files_->printer.open(path);
}

void Console::send_printer_to(std::ostream& out, std::string_view program) {
  close_printer();
  program_ = std::string(program);
  // Only the address is kept, so the stream must outlive the console: its destructor can still
  // deliver a waiting job here.
  files_->printer_stream = &out;
  files_->printer_name = "standard output";
}

void Console::send_disk_to(std::ostream& out) {
  // Also clears any earlier stream, so it must come before the new one is set.
  close_disk();
  files_->disk_stream = &out;
}

bool Console::printer_chosen() const {
  // The name alone counts, even when the file could not be opened, so that records are still
  // collected and the opening is tried again at delivery.
  return files_->printer_stream != nullptr || !files_->printer_name.empty();
}

void Console::report_lost_output(const std::string& file, int error) {
  // Set before the duplicate check, since every loss counts while only the first for each file
  // name gets a message.
  output_lost_ = true;
  if (!files_->reported.insert(file).second) return;
  // Brings pending screen text out first, so the message appears after it when both go to the same
  // terminal.
  screen_.flush();
  if (!program_.empty()) errors_ << program_ << ": ";
  errors_ << "cannot write " << file << ": " << std::strerror(error) << '\n';
  errors_.flush();
}

void Console::put_screen(std::string_view text) {
  if (text.empty()) return;
  screen_ << text;
  at_line_start_ = text.back() == '\n';
}

// The carriage-control character of a record on the screen or the printer.
static std::string shown_record(const std::string& record, bool on_printer) {
  // A record without even a control character is an empty line; substr(1) and record[0] need at
  // least one character.
  if (record.empty()) return std::string();
  std::string rest = record.substr(1);
  switch (record[0]) {
    case '0':
      return "\n" + rest;
    case '+':
      return "\r" + rest;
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
    case kDisk: {
      if (files_->disk_stream != nullptr) {
        for (const std::string& r : lines.records()) *files_->disk_stream << r << "\r\n";
        break;
      }
      // Written record by record and flushed after each, every byte as it stands. After
      // a failure the rest of this file's output is dropped: a report with a hole in it
      // would look complete.
      std::FILE* file = files_->disk;
      if (file == nullptr || files_->disk_failed) return;
      for (const std::string& r : lines.records()) {
        // Cleared so that an older error is not reported as the cause; EIO stands in when the
        // failing call sets no errno.
        errno = 0;
        // The steps stop at the first failure. An empty record passes, because writing 0 bytes
        // returns 0, which equals its size. Flushing is part of the test, as a full disk may show
        // only then.
        const bool written = std::fwrite(r.data(), 1, r.size(), file) == r.size() &&
                             std::fwrite("\r\n", 1, 2, file) == 2 && std::fflush(file) == 0;
        if (!written) {
          files_->disk_failed = true;
          report_lost_output(files_->disk_name, errno != 0 ? errno : EIO);
          return;
        }
      }
      break;
    }
    case kPrinter:
      if (!printer_chosen()) return;
      for (const std::string& r : lines.records()) {
        std::string shown = shown_record(r, true);
        files_->printer_job += shown;
        // A lone form feed stays without a line end so that the next record starts on the first
        // line of the new page.
        if (!(shown == "\f")) files_->printer_job += '\n';
      }
      // Outside a pass each operation is a job of its own; inside one the text waits for the
      // outermost end.
      if (files_->pass_depth == 0) deliver_printer_job();
      break;
    default:
      break;
  }
}

void Console::write_prompt(const Lines& lines) {
  const auto& records = lines.records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string shown = shown_record(records[i], false);
    if (i + 1 < records.size()) {
      put_screen(shown + "\n");
    } else {
      put_screen(shown);
    }
  }
}

void Console::echo(const std::string& line) {
  if (echo_input_) screen_ << line << '\n';
  // The cursor counts as being at a line start even when nothing is echoed, since the typed Enter
  // moved it there.
  at_line_start_ = true;
}

std::string Console::read_line() {
  // Thrown before any read, so an unattended run can never hang waiting for an answer.
  if (unattended_) throw EndOfInput{};
  screen_.flush();
  std::string line;
  if (!std::getline(keyboard_, line)) throw EndOfInput{};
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

namespace {

// The question loop of both kinds of number: the answer is read into a candidate that
// starts as the field's value (a null answer leaves it so) and reaches the field only
// once accepted.
template <class Number>
void ask_number(Console& console, const Lines& screen, Number& value,
                const std::function<bool(Number)>& accepted, OnNull on_null,
                Answer (Console::*read)(Number&)) {
  for (;;) {
    console.write_prompt(screen);
    // With value 5 and a refused answer of 40, only the candidate holds 40. The question comes
    // again with 5 still stored, and a null answer then has 5 judged.
    Number candidate = value;
    const Answer answer = (console.*read)(candidate);
    if (answer == Answer::error) continue;
    if (answer == Answer::null && on_null == OnNull::ask_again) continue;
    if (accepted && !accepted(candidate)) continue;
    value = candidate;
    return;
  }
}

}  // namespace

void Console::ask_int(const Lines& screen, int32_t& value,
                      const std::function<bool(int32_t)>& accepted, OnNull on_null) {
  ask_number(*this, screen, value, accepted, on_null, &Console::read_int);
}

void Console::ask_real(const Lines& screen, float& value,
                       const std::function<bool(float)>& accepted, OnNull on_null) {
  ask_number(*this, screen, value, accepted, on_null, &Console::read_real);
}

std::string Console::ask_text(const Lines& question, int width) {
  write_prompt(question);
  return padded(read_line(), width);
}

void Console::pause(std::string_view text, bool empty_line) {
  // Returns before the prompt is written; going on would end the run in read_line.
  if (unattended_) return;
  Lines lines;
  if (empty_line) lines.empty(1);
  lines.line(text);
  write_prompt(lines);
  read_line();
}

void Console::page_eject() {
  if (!printer_chosen()) return;
  files_->printer_job += '\f';
  if (files_->pass_depth == 0) deliver_printer_job();
}

void Console::begin_output_pass() {
  ++files_->pass_depth;
}

void Console::end_output_pass() {
  // The check keeps an unmatched end from taking the depth below 0, where later output would no
  // longer be delivered.
  if (files_->pass_depth > 0) --files_->pass_depth;
  if (files_->pass_depth == 0) deliver_printer_job();
}

void Console::deliver_printer_job() {
  // A pass that printed nothing neither opens the printer nor reports a loss.
  if (files_->printer_job.empty()) return;
  int error = 0;
  if (files_->printer_stream != nullptr) {
    std::ostream& out = *files_->printer_stream;
    out << files_->printer_job;
    out.flush();
    if (!out) error = errno != 0 ? errno : EIO;
  } else {
    // An opening that failed earlier is tried again for each job, and append runs only once the
    // file is open.
    if (!files_->printer.is_open()) error = files_->printer.open(files_->printer_name);
    if (error == 0) error = files_->printer.append(files_->printer_job);
  }
  // Cleared after a failure too, so a lost report does not turn up in front of the next one.
  files_->printer_job.clear();
  if (error != 0) report_lost_output(files_->printer_name, error);
}

DiskOpenResult Console::open_disk_file(std::string_view typed_name, std::string& open_name,
                                       DiskMode mode) {
  DiskOpenResult result;
  std::string name = trimmed_right(typed_name);
  // Keeping the open file also keeps its failed state: after a lost write, the same name does not
  // start the output again.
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
  if (file_name.find('\0') != std::string::npos) {
    // The system takes a name up to its first NUL byte: no file has this name.
    result.ok = false;
    result.error = EINVAL;
    result.reason = system_reason(EINVAL);
    return result;
  }
  const char* how = mode == DiskMode::create_new ? "wbx" : mode == DiskMode::append ? "ab" : "wb";
  // On failure errno is read straight away, before another call can change it, and the current
  // file stays open.
  std::FILE* file = std::fopen(file_name.c_str(), how);
  if (file == nullptr) {
    result.ok = false;
    result.error = errno;
    result.reason = system_reason(errno);
    return result;
  }
  close_disk();
  files_->disk = file;
  files_->disk_name = file_name;
  // A new file starts with a clean state, so records dropped after an earlier failure do not stop
  // this one.
  files_->disk_failed = false;
  open_name = std::string(typed_name);
  return result;
}

bool Console::disk_is_open() const {
  return files_->disk != nullptr || files_->disk_stream != nullptr;
}

void Console::close_disk() {
  files_->disk_stream = nullptr;
  if (files_->disk == nullptr) return;
  errno = 0;
  // Closing can itself fail to store data. A file already marked failed has been reported, so it
  // is not reported again.
  if (std::fclose(files_->disk) != 0 && !files_->disk_failed) {
    report_lost_output(files_->disk_name, errno != 0 ? errno : EIO);
  }
  // The pointer is dropped even after a failed close, because the FILE may not be used once fclose
  // was called.
  files_->disk = nullptr;
}

void Console::close_printer() {
  // Must come before the file is closed and the name cleared, as delivery uses both. It also sends
  // the text of a pass still open.
  deliver_printer_job();
  const int error = files_->printer.close();
  if (error != 0) report_lost_output(files_->printer_name, error);
  // Without a name the file printer is no longer chosen and later records are dropped; a stream
  // stays chosen and can still be printed to.
  if (files_->printer_stream == nullptr) files_->printer_name.clear();
}

void Console::write_stop_line() {
  // Ends a prompt left open, so the closing line does not run on from the question.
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
