// The console dialogue and the report channels shared by both programs.
//
// Channel 0 is the keyboard (read) and the screen (write), 3 the disk report file,
// 4 the printer "LPT1". Report routines write the same records to every channel of
// a range first..last (0..0, 3..3, 4..4 or 3..4). Questions and pauses happen on
// the screen only; page ejects reach the printer only.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "common/console/channels.hpp"
#include "common/console/record.hpp"
#include "common/core/answer_parsing.hpp"

namespace pave {

inline constexpr std::string_view kPressEnter = " Press < ENTER > to continue. ";

// Thrown when the keyboard input ends while the program waits for an answer.
struct EndOfInput {};

// What a null answer does to a question.
enum class OnNull {
  keep_value,  // the answer is a field of the design inputs: it keeps its value,
               // which is then checked like a typed one
  ask_again,   // the answer is a working value acted on at once: asked again
};

enum class DiskMode {
  create_new,  // the name must not name an existing file
  overwrite,   // an existing file is replaced
  append,      // an existing file is kept and the new records follow its content
};

struct DiskOpenResult {
  bool ok = true;
  std::string reason;     // "IT ALREADY EXISTS" or the system's message in upper case
  std::string file_name;  // the name the file was opened under
  int error = 0;          // the system error number of a failed opening, 0 otherwise
};

class Console {
 public:
  // echo_input: write every line read back to the screen (input not a terminal).
  Console(std::istream& keyboard, std::ostream& screen, std::ostream& errors, bool echo_input);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Opens the printer channel on `path` for appending. When it cannot be opened, each
  // printed report tries again; one that still cannot be opened is lost output (see
  // output_lost). `program` heads every message about lost output.
  void open_printer(const std::string& path = "LPT1", std::string_view program = "");

  // A run without a keyboard (a design read from a file): pauses return at once, and
  // a question ends the input as an empty keyboard would (EndOfInput).
  void set_unattended() { unattended_ = true; }

  // Sends the printer channel to `out` instead of a printer file: each output pass
  // reaches it in one piece, page ejects as form feeds.
  void send_printer_to(std::ostream& out, std::string_view program = "");

  // Sends the disk channel to `out` instead of a report file: each record is
  // written as the report file would hold it, followed by CR LF. The caller puts the
  // collected report into its file (a design run writes it whole at the end).
  void send_disk_to(std::ostream& out);

  // Writes the records of one output operation to one channel.
  void write_lines(int channel, const Lines& lines);
  // Writes one operation to the screen whose last record stays open: the cursor
  // stays after it.
  void write_prompt(const Lines& lines);

  // Reads one keyboard line (echoed). Throws EndOfInput.
  std::string read_line();

  // Reads a free-format number answer: blank lines are skipped (and echoed).
  Answer read_int(int32_t& value);
  Answer read_real(float& value);

  // Writes `screen` (its last record is the question) and reads a number into
  // `value`, asking again (screen written again) on a read error or when
  // `accepted` refuses the value. `accepted` judges every value, typed or kept by a
  // null answer; a refused value is never stored, so the field keeps its last
  // accepted value and a null answer right after a refusal judges that one. A
  // refusal that has a message of its own writes it from `accepted`, before the
  // screen is written again.
  void ask_int(const Lines& screen, int32_t& value,
               const std::function<bool(int32_t)>& accepted = nullptr,
               OnNull on_null = OnNull::keep_value);
  void ask_real(const Lines& screen, float& value,
                const std::function<bool(float)>& accepted = nullptr,
                OnNull on_null = OnNull::keep_value);

  // Writes the question (cursor left on the line) and reads a text answer of
  // `width` characters: the first `width` characters typed, padded with blanks.
  std::string ask_text(const Lines& question, int width);

  // Writes an empty line (unless empty_line is false) and `text`, cursor left
  // after it, and reads one line whose content is discarded.
  void pause(std::string_view text = kPressEnter, bool empty_line = true);

  // Writes the page-eject record to the printer, and to no other channel.
  void page_eject();

  // Printer records are collected while an output pass is open and reach the printer
  // file in one locked append when it ends (see OutputPass), so that one printed
  // report is never interleaved with another session's. Outside a pass every
  // operation reaches the printer at once.
  void begin_output_pass();
  void end_output_pass();

  // Runs body(channel) for channel = first .. last; channels 1 and 2 do not exist.
  template <class Body>
  void for_each_channel(int first, int last, Body&& body) {
    for (int channel = first; channel <= last; ++channel) {
      if (channel == 1 || channel == 2) continue;
      body(channel);
    }
  }

  // Opens the disk report file for the name typed at the file name question.
  // `open_name` is the remembered name of the open file: a name equal to it
  // keeps the open file (the report is appended); another name opens a new file
  // and closes the old one only once the new one is open. A blank name asks for
  // one at "UNIT 3? ". On failure the open file, if any, stays open. A name
  // holding a NUL byte cannot name a file: refused as an invalid argument.
  DiskOpenResult open_disk_file(std::string_view typed_name, std::string& open_name, DiskMode mode);
  bool disk_is_open() const;

  // Close the channels; records still waiting for the printer are delivered first.
  void close_disk();
  void close_printer();

  // True once a record could not be written to the disk file or the printer. Each
  // file that fails gets one line on `errors`, "<program>: cannot write <file>:
  // <reason>"; the dialogue goes on, and the run ends with its own exit status. The
  // rest of a failed disk file's output is dropped until another file is opened; a
  // printed report that fails is taken back whole, and the next one is tried again.
  bool output_lost() const { return output_lost_; }

  // The normal end: the console line "Stop - Program terminated.". Channels are
  // closed by the caller in its own order before this.
  void write_stop_line();
  // The end of keyboard input: a line end if the cursor is inside a line, then
  // "Stop - End of input, program terminated.".
  void write_end_of_input_line();

  std::ostream& errors() { return errors_; }
  // Writes what is on its way to the screen, before a line on standard error.
  void flush_screen() { screen_.flush(); }

 private:
  void put_screen(std::string_view text);
  void echo(const std::string& line);
  void deliver_printer_job();
  void report_lost_output(const std::string& file, int error);
  bool printer_chosen() const;

  std::istream& keyboard_;
  std::ostream& screen_;
  std::ostream& errors_;
  bool echo_input_;
  bool at_line_start_ = true;
  bool output_lost_ = false;
  bool unattended_ = false;
  std::string program_;
  struct Files;
  std::unique_ptr<Files> files_;
};

// Keeps an output pass open for its life: everything printed in it reaches the
// printer file as one piece when it ends, also when the keyboard input ends inside it.
class OutputPass {
 public:
  explicit OutputPass(Console& console) : console_(console) { console_.begin_output_pass(); }
  ~OutputPass() { console_.end_output_pass(); }
  OutputPass(const OutputPass&) = delete;
  OutputPass& operator=(const OutputPass&) = delete;

 private:
  Console& console_;
};

}  // namespace pave
