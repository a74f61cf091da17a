// fuzz_sessions: runs a program with many random and mutated answer streams and checks
// that every run ends cleanly: no signal, nothing on standard error (so no sanitizer
// report), exit status 0 with the stop line or exit status 1 with the end-of-input line
// at the end of the screen.
//
//   fuzz_sessions --program BIN --sessions DIR [--catalogue DIR] [--seed N]
//                 [--first N] [--count N] [--timeout SECONDS] [--failures DIR]
//                 [--shell-pause-after NAME] [--print N | --replay FILE]
//
// Stream N of a seed is always the same stream (for the same session answers), so a
// failure is replayed with --print N (writes the stream to standard output) or with
// --replay FILE on the saved stream.
//
// Each run happens in a scratch working folder that holds a copy of the aircraft files,
// with standard input from the stream, a time limit, and an environment that holds only
// the sanitizer options and a PATH naming an empty folder. --shell-pause-after names the
// aircraft after which the program may read a line and run it as a command: the stream is
// then built so that this line is always empty (see guard_stream), and a run in which
// such a pause received anything else fails.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "answer_streams.hpp"

namespace fs = std::filesystem;

namespace {

// The line the program writes before it reads a line to run as a command.
const std::string kShellPausePrompt =
    "Pause - Please enter a blank line (to continue) or a DOS command.\n";
const std::string kStopLine = "Stop - Program terminated.\n";
const std::string kEndOfInputLine = "Stop - End of input, program terminated.\n";

// Sanitizer options for the runs unless the caller's environment sets its own: the first
// report ends the run with a status of its own.
const char* const kDefaultAsanOptions =
    "halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=1:"
    "detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1";
const char* const kDefaultUbsanOptions = "halt_on_error=1:exitcode=87:print_stacktrace=1";

struct Options {
  std::string program;
  std::string sessions;
  std::string catalogue;
  uint64_t seed = 1;
  uint64_t first = 0;
  uint64_t count = 100;
  unsigned timeout = 20;
  std::string failures = "fuzz-failures";
  std::string shell_pause_after;
  long long print = -1;
  std::string replay;
};

[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "fuzz_sessions: " << problem
            << "\nusage: fuzz_sessions --program BIN --sessions DIR [--catalogue DIR] [--seed N]"
               " [--first N] [--count N] [--timeout SECONDS] [--failures DIR]"
               " [--shell-pause-after NAME] [--print N | --replay FILE]\n";
  std::exit(2);
}

uint64_t whole_number(const std::string& option, const char* text) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-') {
    usage(option + " takes a whole number, not \"" + text + "\"");
  }
  return value;
}

Options parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) usage(option + " needs a value");
    const char* value = argv[++i];
    if (option == "--program") {
      o.program = fs::weakly_canonical(fs::absolute(value)).string();
    } else if (option == "--sessions") {
      o.sessions = fs::weakly_canonical(fs::absolute(value)).string();
    } else if (option == "--catalogue") {
      o.catalogue = fs::weakly_canonical(fs::absolute(value)).string();
    } else if (option == "--seed") {
      o.seed = whole_number(option, value);
    } else if (option == "--first") {
      o.first = whole_number(option, value);
    } else if (option == "--count") {
      o.count = whole_number(option, value);
    } else if (option == "--timeout") {
      o.timeout = static_cast<unsigned>(whole_number(option, value));
    } else if (option == "--failures") {
      o.failures = value;
    } else if (option == "--shell-pause-after") {
      o.shell_pause_after = value;
    } else if (option == "--print") {
      o.print = static_cast<long long>(whole_number(option, value));
    } else if (option == "--replay") {
      o.replay = value;
    } else {
      usage("unknown option " + option);
    }
  }
  if (o.sessions.empty()) usage("--sessions is missing");
  if (o.program.empty()) usage("--program is missing");
  if (o.catalogue.empty()) o.catalogue = (fs::path(o.sessions) / "catalogue").string();
  if (!o.replay.empty() && !fs::is_regular_file(o.replay)) usage("no stream file " + o.replay);
  if (o.timeout == 0) o.timeout = 1;
  return o;
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool ends_with_line(const std::string& screen, const std::string& line) {
  if (screen.size() < line.size()) return false;
  if (screen.compare(screen.size() - line.size(), line.size(), line) != 0) return false;
  return screen.size() == line.size() || screen[screen.size() - line.size() - 1] == '\n';
}

struct Outcome {
  int status = -1;  // exit status, or -1 when ended by a signal
  int signal = 0;
  std::string screen;
  std::string errors;
};

// Runs the program in a scratch working folder, one run at a time.
class Runner {
 public:
  Runner(const Options& o) : program_(o.program), timeout_(o.timeout) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(o.catalogue, error)) {
      if (entry.is_regular_file()) catalogue_.push_back(entry.path());
    }
    if (catalogue_.empty()) {
      std::cerr << "fuzz_sessions: no aircraft files in " << o.catalogue << "\n";
      std::exit(2);
    }
    std::string pattern = (fs::temp_directory_path() / "fuzz_sessions_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::cerr << "fuzz_sessions: cannot make a scratch folder: " << std::strerror(errno) << "\n";
      std::exit(2);
    }
    base_ = pattern;
    work_ = base_ / "work";
    fs::create_directory(base_ / "empty-path");
    environment_.push_back("PATH=" + (base_ / "empty-path").string());
    const char* asan = std::getenv("ASAN_OPTIONS");
    const char* ubsan = std::getenv("UBSAN_OPTIONS");
    environment_.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : kDefaultAsanOptions));
    environment_.push_back(std::string("UBSAN_OPTIONS=") + (ubsan ? ubsan : kDefaultUbsanOptions));
    if (const char* lsan = std::getenv("LSAN_OPTIONS")) {
      environment_.push_back(std::string("LSAN_OPTIONS=") + lsan);
    }
  }
  ~Runner() {
    std::error_code ignored;
    fs::remove_all(base_, ignored);
  }
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  Outcome run(std::string_view stream) {
    fs::remove_all(work_);
    fs::create_directory(work_);
    for (const fs::path& file : catalogue_) fs::copy_file(file, work_ / file.filename());
    const fs::path input = base_ / "answers", screen = base_ / "screen", errors = base_ / "stderr";
    write_file(input, stream);

    std::vector<char*> argv = {program_.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& e : environment_) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) {
      std::cerr << "fuzz_sessions: fork: " << std::strerror(errno) << "\n";
      std::exit(2);
    }
    if (pid == 0) {
      setpgid(0, 0);
      const int in = open(input.c_str(), O_RDONLY);
      const int out = open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || chdir(work_.c_str()) != 0) _exit(125);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      close(in);
      close(out);
      close(err);
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      const rlimit file_size{rlim_t{256} << 20, rlim_t{256} << 20};  // a runaway writer stops
      setrlimit(RLIMIT_FSIZE, &file_size);
      alarm(timeout_);  // kept across exec: a run that hangs ends with SIGALRM
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    int wait_status = 0;
    while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
    }
    kill(-pid, SIGKILL);  // whatever the run may have left behind
    Outcome outcome;
    if (WIFSIGNALED(wait_status)) {
      outcome.signal = WTERMSIG(wait_status);
    } else {
      outcome.status = WEXITSTATUS(wait_status);
    }
    outcome.screen = file_text(screen);
    outcome.errors = file_text(errors);
    return outcome;
  }

 private:
  std::string program_;
  unsigned timeout_;
  fs::path base_, work_;
  std::vector<fs::path> catalogue_;
  std::vector<std::string> environment_;
};

// The numbers under which the aircraft list of the program shows the aircraft `name`
// (a list entry is the number, two blanks and the name).
std::vector<int32_t> numbers_in_aircraft_list(Runner& runner, const std::string& name) {
  const std::string screen = runner.run("\n").screen;
  const std::string entry = "  " + name;
  std::vector<int32_t> numbers;
  for (std::size_t at = screen.find(entry); at != std::string::npos;
       at = screen.find(entry, at + 1)) {
    std::size_t start = at;
    while (start > 0 && screen[start - 1] >= '0' && screen[start - 1] <= '9') --start;
    if (start < at && at - start < 9)
      numbers.push_back(std::stoi(screen.substr(start, at - start)));
  }
  return numbers;
}

// What is wrong with a run, or an empty text.
std::string problem(const Outcome& o, const Options& options, bool check_shell_pause) {
  if (o.signal != 0) {
    std::string text =
        "ended by signal " + std::to_string(o.signal) + " (" + strsignal(o.signal) + ")";
    if (o.signal == SIGALRM) text += ": no end within " + std::to_string(options.timeout) + " s";
    return text;
  }
  if (o.status != 0 && o.status != 1) return "exit status " + std::to_string(o.status);
  if (!o.errors.empty()) return "standard error is not empty";
  if (o.status == 1 && !ends_with_line(o.screen, kEndOfInputLine)) {
    return "exit status 1, but the screen does not end with the end-of-input line";
  }
  if (o.status == 0 && !ends_with_line(o.screen, kStopLine)) {
    return "exit status 0, but the screen does not end with the stop line";
  }
  if (check_shell_pause) {
    for (std::size_t at = o.screen.find(kShellPausePrompt); at != std::string::npos;
         at = o.screen.find(kShellPausePrompt, at + 1)) {
      const std::size_t start = at + kShellPausePrompt.size();
      if (o.screen.compare(start, std::string::npos, kEndOfInputLine) == 0) continue;
      const std::size_t end = o.screen.find('\n', start);
      const std::string answer = o.screen.substr(start, end - start);
      if (answer.find_first_not_of(" \t") != std::string::npos) {
        return "a command line reached the operating-system pause: " + fuzz::escaped(answer, 200);
      }
    }
  }
  return {};
}

// Saves the stream, the screen and standard error of a failed run under the failures
// folder, and reports the failure; only the first few in full.
void report_failure(const Options& o, const std::string& label, const fuzz::Stream& stream,
                    const Outcome& outcome, const std::string& what, bool in_full) {
  fs::create_directories(o.failures);
  const std::string saved = fs::absolute(fs::path(o.failures) / label).string();
  write_file(saved + ".answers", stream.bytes);
  write_file(saved + ".screen", outcome.screen);
  write_file(saved + ".stderr", outcome.errors);
  std::cout << "FAILED " << label << ": " << what << "\n"
            << "  made as: " << stream.recipe << "\n"
            << "  saved: " << saved << ".answers (.screen, .stderr beside it)\n";
  if (!in_full) return;
  std::cout << "  replay: fuzz_sessions --program " << o.program << " --sessions " << o.sessions
            << (o.shell_pause_after.empty() ? ""
                                            : " --shell-pause-after '" + o.shell_pause_after + "'")
            << " --replay " << saved << ".answers\n"
            << "  answers (escaped):\n"
            << fuzz::escaped(stream.bytes, 3000) << "\n";
  if (!outcome.errors.empty()) {
    std::cout << "  standard error:\n" << outcome.errors.substr(0, 4000) << "\n";
  }
  const std::size_t tail = std::min<std::size_t>(outcome.screen.size(), 600);
  std::cout << "  end of the screen:\n"
            << fuzz::escaped(outcome.screen.substr(outcome.screen.size() - tail), 1500) << "\n";
}

int fuzz_main(const Options& options) {
  const fuzz::Corpus corpus = fuzz::load_corpus(options.sessions);
  if (options.print >= 0) {
    std::vector<int32_t> numbers;
    if (!options.shell_pause_after.empty()) {
      Runner runner(options);
      numbers = numbers_in_aircraft_list(runner, options.shell_pause_after);
    }
    const fuzz::Stream stream =
        fuzz::make_stream(corpus, options.seed, static_cast<uint64_t>(options.print), numbers);
    std::cout << stream.bytes;
    std::cerr << "stream " << options.print << " of seed " << options.seed << ": " << stream.recipe
              << "\n";
    return 0;
  }

  Runner runner(options);
  const bool check_shell_pause = !options.shell_pause_after.empty();
  std::vector<int32_t> pause_numbers;
  if (check_shell_pause) {
    pause_numbers = numbers_in_aircraft_list(runner, options.shell_pause_after);
    std::cout << "aircraft after which a command line may be read (" << options.shell_pause_after
              << "):";
    for (int32_t n : pause_numbers) std::cout << " " << n;
    std::cout << (pause_numbers.empty() ? " none in the list" : "") << "\n";
  }
  const std::string program_name = fs::path(options.program).filename().string();

  if (!options.replay.empty()) {
    fuzz::Stream stream{file_text(options.replay), "replayed from " + options.replay};
    const Outcome outcome = runner.run(stream.bytes);
    const std::string what = problem(outcome, options, check_shell_pause);
    std::cout << options.replay << ": "
              << (what.empty() ? "exit status " + std::to_string(outcome.status) + ", clean" : what)
              << "\n";
    if (!what.empty()) {
      report_failure(options, program_name + "-replay", stream, outcome, what, true);
    }
    return what.empty() ? 0 : 1;
  }

  std::cout << program_name << ": seed " << options.seed << ", streams " << options.first << " to "
            << options.first + options.count - 1 << ", from " << corpus.sessions.size()
            << " sessions of " << options.sessions << "\n";
  const auto start = std::chrono::steady_clock::now();
  std::size_t failures = 0, normal_ends = 0, ends_of_input = 0, shell_pauses = 0;
  for (uint64_t i = options.first; i < options.first + options.count; ++i) {
    const fuzz::Stream stream = fuzz::make_stream(corpus, options.seed, i, pause_numbers);
    const Outcome outcome = runner.run(stream.bytes);
    const std::string what = problem(outcome, options, check_shell_pause);
    if (outcome.status == 0) ++normal_ends;
    if (outcome.status == 1) ++ends_of_input;
    if (check_shell_pause && outcome.screen.find(kShellPausePrompt) != std::string::npos) {
      ++shell_pauses;
    }
    if (what.empty()) continue;
    ++failures;
    const std::string label =
        program_name + "-seed" + std::to_string(options.seed) + "-stream" + std::to_string(i);
    if (failures <= 50) {
      report_failure(options, label, stream, outcome, what, failures <= 5);
    } else {
      std::cout << "FAILED " << label << ": " << what << "\n";
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << options.count << " streams in " << seconds << " s: " << normal_ends
            << " ended normally, " << ends_of_input << " at the end of input";
  if (check_shell_pause) std::cout << ", " << shell_pauses << " reached the operating-system pause";
  std::cout << "; " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  try {
    return fuzz_main(options);
  } catch (const std::exception& e) {  // the scratch folder is removed on the way out
    std::cerr << "fuzz_sessions: " << e.what() << "\n";
    return 2;
  }
}
