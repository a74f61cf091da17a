#include "common/files/design_file_reader.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "common/core/text_fields.hpp"
#include "common/core/utf8.hpp"

namespace pave::design_file {

namespace {

// Text for a one-line message: control characters written as \xNN, byte by byte, so
// that a message stays one line and no terminal acts on what a file holds. These are
// the bytes below 0x20, 0x7F, and the two bytes of a C1 control character (U+0080 to
// U+009F, which a terminal may take as an escape).
std::string escaped(std::string_view text, bool escape_quotes) {
  std::string out;
  out.reserve(text.size());
  const auto write_byte = [&out](unsigned char byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte < 0x20 || byte == 0x7f) {
      write_byte(byte);
    } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
      write_byte(byte);
      write_byte(next);
      ++i;
    } else {
      if (escape_quotes && (byte == '"' || byte == '\\')) out += '\\';
      out += text[i];
    }
  }
  return out;
}

// A bare key of TOML: letters, digits, "_" and "-".
bool is_bare_key(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

std::string quote(std::string_view text) {
  return "\"" + escaped(text, true) + "\"";
}

std::string key_text(std::string_view name) {
  return is_bare_key(name) ? std::string(name) : quote(name);
}

// One line of the source, without its line end.
struct SourceLine {
  std::string text;
  bool ascii = true;  // one byte per character: column c starts at byte c - 1
  // Of a line with wider characters: the byte where each character starts, found
  // when the first value of the line is looked up, so that the values of a long
  // line cost one pass over it together.
  mutable std::vector<std::size_t> starts;
};

namespace {

// What the TOML parser cannot be given, found in one pass over the text before it is
// parsed: text that is not UTF-8, a control byte other than a tab or a line end (TOML
// allows none, not even in strings and comments), text other than ASCII outside a
// string or a comment (TOML keys and values are ASCII there), a line longer than
// kMaxDesignFileLine bytes, a key of more than kMaxKeyParts dotted parts, and arrays and
// inline tables nested more than kMaxNesting deep. The parser would overflow its stack on
// a key thousands of parts deep, and some such texts reach faults of the parser itself.
constexpr std::size_t kMaxDesignFileLine = 1 << 20;
constexpr int kMaxKeyParts = 32;
constexpr int kMaxNesting = 32;

std::optional<Problem> unreadable_input(std::string_view text) {
  enum class State { normal, comment, basic, literal, multiline_basic, multiline_literal };
  State state = State::normal;
  int32_t line = 1;
  std::size_t line_start = 0;
  bool key = true;         // in a key: from the start of a line, a '{' or a ',' of an inline
                           // table, up to its '=' (or the ']' of a table header)
  int key_parts = 1;       // dotted parts of the key so far
  std::vector<char> open;  // the arrays '[' and inline tables '{' of the value, unclosed
  const auto problem = [&](std::string text) {
    return std::optional<Problem>(Problem{line, "", std::move(text)});
  };
  if (const std::size_t i = first_byte_not_utf8(text); i != std::string_view::npos) {
    line = static_cast<int32_t>(std::count(text.begin(), text.begin() + i, '\n')) + 1;
    char byte[8];
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(text[i]));
    return problem("the file is not UTF-8 text (byte \\x" + std::string(byte) + ")");
  }
  // A byte order mark may start the file.
  const std::size_t first = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (std::size_t i = first; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      if (i - line_start > kMaxDesignFileLine) {
        return problem("the line is longer than " + std::to_string(kMaxDesignFileLine) + " bytes");
      }
      ++line;
      line_start = i + 1;
      if (state == State::comment || state == State::basic || state == State::literal) {
        state = State::normal;
      }
      if (state == State::normal && open.empty()) {
        key = true;
        key_parts = 1;
      }
      continue;
    }
    if ((byte < 0x20 && c != '\t' && !(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) ||
        byte == 0x7F) {
      char shown[8];
      std::snprintf(shown, sizeof shown, "%02x", byte);
      return problem("a control byte (\\x" + std::string(shown) + ") where TOML allows none");
    }
    const std::string_view rest = text.substr(i);
    switch (state) {
      case State::comment:
        break;
      case State::basic:
        if (c == '\\' && i + 1 < text.size() && text[i + 1] > ' ') {
          ++i;  // the escaped character
        } else if (c == '"') {
          state = State::normal;
        }
        break;
      case State::literal:
        if (c == '\'') state = State::normal;
        break;
      case State::multiline_basic:
        if (c == '\\' && i + 1 < text.size() && text[i + 1] > ' ') {
          ++i;  // the escaped character; a backslash at the end of a line joins lines
        } else if (rest.starts_with("\"\"\"")) {
          state = State::normal;
          i += 2;
        }
        break;
      case State::multiline_literal:
        if (rest.starts_with("\'\'\'")) {
          state = State::normal;
          i += 2;
        }
        break;
      case State::normal:
        if (byte >= 0x80) {
          return problem(key ? "a key must be ASCII letters, digits, _ or -, or be quoted"
                             : "text other than ASCII outside a string");
        }
        if (c == '#') {
          state = State::comment;
        } else if (rest.starts_with("\"\"\"")) {
          state = State::multiline_basic;
          i += 2;
        } else if (rest.starts_with("\'\'\'")) {
          state = State::multiline_literal;
          i += 2;
        } else if (c == '"') {
          state = State::basic;
        } else if (c == '\'') {
          state = State::literal;
        } else if (key && c == '.') {
          if (++key_parts > kMaxKeyParts) {
            return problem("a key of more than " + std::to_string(kMaxKeyParts) + " dotted parts");
          }
        } else if (key && c == '=') {
          key = false;
        } else if (key && c == ']') {
          key = false;  // the end of a table header
        } else if (!key && (c == '[' || c == '{')) {
          open.push_back(c);
          if (open.size() > static_cast<std::size_t>(kMaxNesting)) {
            return problem("arrays or inline tables nested more than " +
                           std::to_string(kMaxNesting) + " deep");
          }
          if (c == '{') {
            key = true;
            key_parts = 1;
          }
        } else if (!key && (c == ']' || c == '}')) {
          if (!open.empty()) open.pop_back();
        } else if (!key && c == ',' && !open.empty() && open.back() == '{') {
          key = true;
          key_parts = 1;
        }
        break;
    }
  }
  if (text.size() - line_start > kMaxDesignFileLine) {
    return problem("the line is longer than " + std::to_string(kMaxDesignFileLine) + " bytes");
  }
  return std::nullopt;
}

}  // namespace

struct DocumentData {
  std::vector<SourceLine> lines;
  toml::table table;
  bool parsed = false;
  ProblemList problems;
  GivenKeys given;
  std::vector<std::string> top_level_keys;  // known at the top level
  // The units of the file's numbers, as its top-level key units names them; a file
  // that names no unit system, or one that is not known (a problem of the key), is
  // read in US units.
  units::UnitSystem units = units::UnitSystem::us;

  // The conversion of a number in the US unit `us_unit` from the file's units;
  // nothing in a US file or for a unit without an SI counterpart.
  const units::Conversion* file_conversion(std::string_view us_unit) const {
    return units == units::UnitSystem::si ? units::conversion_of_unit(us_unit) : nullptr;
  }

  void parse(std::string_view text) {
    // The parser skips a byte order mark at the start without counting it as a
    // column, so the first line is kept without it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      SourceLine& line = lines.emplace_back();
      line.text = std::string(text.substr(start, end - start));
      if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
      line.ascii = std::all_of(line.text.begin(), line.text.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      start = end + 1;
    }
    if (std::optional<Problem> problem = unreadable_input(text)) {
      problems.push_back(std::move(*problem));
      return;
    }
    try {
      table = toml::parse(text);
      parsed = true;
      if (const std::optional<std::string> name = table["units"].value<std::string>()) {
        units = units::unit_system_named(*name).value_or(units::UnitSystem::us);
      }
    } catch (const toml::parse_error& e) {
      problems.push_back({static_cast<int32_t>(e.source().begin.line), "",
                          "syntax error: " + escaped(e.description(), false)});
    }
  }

  // The text of a value as it stands in the file ("1_000.5", "-3"), or "" when the
  // parser gives no single-line position for it.
  std::string source_text(const toml::node& node) const {
    const toml::source_region& where = node.source();
    if (where.begin.line == 0 || where.begin.line != where.end.line ||
        where.begin.line > lines.size()) {
      return "";
    }
    const SourceLine& line = lines[where.begin.line - 1];
    const std::size_t begin = byte_offset(line, where.begin.column);
    const std::size_t end = byte_offset(line, where.end.column);
    return end > begin ? line.text.substr(begin, end - begin) : "";
  }

  // The parser counts columns in characters (UTF-8 code points) from 1; a column
  // beyond the line is its end.
  static std::size_t byte_offset(const SourceLine& line, std::size_t column) {
    const std::size_t size = line.text.size();
    if (line.ascii) return column >= 1 && column <= size ? column - 1 : size;
    if (line.starts.empty()) {
      for (std::size_t i = 0; i < line.text.size(); ++i) {
        if ((static_cast<unsigned char>(line.text[i]) & 0xC0) != 0x80) line.starts.push_back(i);
      }
    }
    return column >= 1 && column <= line.starts.size() ? line.starts[column - 1] : size;
  }
};

namespace {

std::string_view expected_text(ValueKind kind) {
  switch (kind) {
    case ValueKind::real:
      return "expected a number";
    case ValueKind::integer:
      return "expected an integer";
    case ValueKind::text:
    case ValueKind::choice:
      return "expected a string";
    case ValueKind::boolean:
      return "expected true or false";
  }
  return "";
}

int32_t line_of_node(const toml::node& node) {
  return static_cast<int32_t>(node.source().begin.line);
}

// The edit distance of two names, letter case not counted.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  const auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  };
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] =
          std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string suggestion(std::string_view name, std::span<const std::string_view> candidates) {
  std::string_view nearest;
  std::size_t best = 3;  // at most two edits away
  for (const std::string_view candidate : candidates) {
    const std::size_t d = edit_distance(name, candidate);
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  if (nearest.empty()) return "";
  return "; did you mean " + quote(nearest) + "?";
}

std::string format_problem(std::string_view file, const Problem& problem) {
  std::string out(file);
  out += ':';
  if (problem.line > 0) out += std::to_string(problem.line) + ":";
  out += ' ';
  if (!problem.key.empty()) out += problem.key + ": ";
  return out + problem.problem;
}

// ---- Section

namespace {

const toml::table& table_of(const void* table) {
  return *static_cast<const toml::table*>(table);
}

// What a value is, for "expected ..., found ...".
std::string found_text(const DocumentData& impl, const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return quote(*node.value<std::string>());
    case toml::node_type::integer:
    case toml::node_type::floating_point: {
      const std::string text = impl.source_text(node);
      if (!text.empty()) return text;
      return node.is_integer() ? std::to_string(*node.value<int64_t>())
                               : number_text(*node.value<double>());
    }
    case toml::node_type::boolean:
      return *node.value<bool>() ? "true" : "false";
    case toml::node_type::date:
      return "a date";
    case toml::node_type::time:
      return "a time";
    case toml::node_type::date_time:
      return "a date and time";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::table:
      return "a table";
    case toml::node_type::none:
      break;
  }
  return "nothing";
}

// The nearest float to the number as written: strtof of its text (without the
// underscores TOML allows between digits), so that no double rounding comes
// between. The text is used only when it reads as the parser's double, the nearest
// double to the same number, so that it is the number's own text; otherwise that
// double is rounded to a float.
float float_of(const DocumentData& impl, const toml::node& node) {
  if (const auto* integer = node.as_integer()) return static_cast<float>(integer->get());
  const double number = node.as_floating_point()->get();
  std::string text = impl.source_text(node);
  std::erase(text, '_');
  if (!text.empty()) {
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    const bool same = read == number || (std::isnan(read) && std::isnan(number));
    if (end == text.c_str() + text.size() && same) return std::strtof(text.c_str(), nullptr);
  }
  return static_cast<float>(number);
}

// The number of a number node as a double: the parser's double, or the integer.
double number_of(const toml::node& node) {
  if (const auto* integer = node.as_integer()) return static_cast<double>(integer->get());
  return node.as_floating_point()->get();
}

bool in_range(double x, const Range& r) {
  if (r.lower_open ? !(x > r.lower) : !(x >= r.lower)) return false;
  if (r.upper_open ? !(x < r.upper) : !(x <= r.upper)) return false;
  return true;
}

}  // namespace

std::string Section::key_path(std::string_view key) const {
  if (key.empty()) return path_;
  if (path_.empty()) return std::string(key);
  return path_ + "." + std::string(key);
}

units::UnitSystem Section::units() const {
  return document_->units;
}

std::string Section::quantity_text(double us_value, std::string_view us_unit) const {
  if (const units::Conversion* si = document_->file_conversion(us_unit)) {
    return si_number_text(us_value * si->factor) + " " + std::string(si->si_unit);
  }
  return number_text(us_value) + (us_unit.empty() ? "" : " " + std::string(us_unit));
}

bool Section::has(std::string_view key) const {
  return table_of(table_).contains(key);
}

bool Section::empty_array(std::string_view key) const {
  const toml::node* node = table_of(table_).get(key);
  return node != nullptr && node->is_array() && node->as_array()->empty();
}

std::optional<std::size_t> Section::array_size(std::string_view key) const {
  const toml::node* node = table_of(table_).get(key);
  if (node == nullptr || !node->is_array()) return std::nullopt;
  return node->as_array()->size();
}

bool Section::has_problem(std::string_view key) const {
  const std::string path = key_path(key);
  for (const Problem& p : document_->problems) {
    if (p.key == path) return true;
  }
  return false;
}

int32_t Section::line_of(std::string_view key) const {
  const toml::node* node = table_of(table_).get(key);
  return node ? line_of_node(*node) : line_;
}

void Section::add_problem(Problem problem) const {
  document_->problems.push_back(std::move(problem));
}

void Section::problem(std::string_view key, std::string text) const {
  problem_at(line_of(key), key, std::move(text));
}

void Section::problem_at(int32_t line, std::string_view key, std::string text) const {
  add_problem({line, key_path(key), std::move(text)});
}

void Section::refuse(std::string_view key, std::string_view reason) const {
  if (has(key)) problem(key, "not used " + std::string(reason));
}

void Section::require(std::string_view key, int32_t line, std::string_view reason) const {
  if (!has(key)) problem_at(line, key, "missing: " + std::string(reason));
}

std::optional<Value> Section::read(const KeyDescription& key) const {
  const toml::node* node = table_of(table_).get(key.name);
  if (node == nullptr) {
    switch (key.missing.kind) {
      case Default::Kind::required:
        problem_at(line_, key.name, "missing");
        return std::nullopt;
      case Default::Kind::rule:
        return std::nullopt;
      case Default::Kind::value:
        break;
    }
    Value value;
    value.real = static_cast<float>(key.missing.number);
    value.number = key.missing.number;
    value.integer = static_cast<int32_t>(key.missing.number);
    value.text = std::string(key.missing.text);
    for (const Choice& choice : key.choices) {
      if (choice.text == key.missing.text) value.integer = choice.value;
    }
    return value;
  }

  document_->given.names.insert(key_path(key.name));
  return read_node(node, key, key.name);
}

std::optional<std::vector<Value>> Section::read_list(const KeyDescription& key) const {
  const toml::node* node = table_of(table_).get(key.name);
  if (node == nullptr) return std::nullopt;
  document_->given.names.insert(key_path(key.name));
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    problem(key.name, "expected an array of " + std::string(type_name(key.kind)) + "s, found " +
                          found_text(*document_, *node));
    return std::nullopt;
  }
  std::vector<Value> values;
  bool good = true;
  for (std::size_t i = 0; i < array->size(); ++i) {
    const std::string name = std::string(key.name) + "[" + std::to_string(i + 1) + "]";
    if (std::optional<Value> value = read_node(array->get(i), key, name)) {
      values.push_back(std::move(*value));
    } else {
      good = false;
    }
  }
  if (!good) return std::nullopt;
  return values;
}

std::optional<Value> Section::read_node(const void* node_pointer, const KeyDescription& key,
                                        std::string_view name) const {
  const DocumentData& impl = *document_;
  const toml::node* node = static_cast<const toml::node*>(node_pointer);
  Value value;
  value.line = line_of_node(*node);
  const auto wrong_type = [&] {
    problem_at(value.line, name,
               std::string(expected_text(key.kind)) + ", found " + found_text(impl, *node));
    return std::nullopt;
  };
  const auto refused = [&](const std::string& requirement) {
    problem_at(value.line, name, requirement + ", found " + found_text(impl, *node));
    return std::nullopt;
  };
  switch (key.kind) {
    case ValueKind::real: {
      if (!node->is_number()) return wrong_type();
      // A number of an SI file is turned into the US value the design uses, in
      // double, and stored as the nearest float to it.
      const units::Conversion* si = impl.file_conversion(key.unit);
      if (si != nullptr) {
        value.number = number_of(*node) / si->factor;
        value.real = static_cast<float>(value.number);
      } else {
        value.real = float_of(impl, *node);
        value.number = number_of(*node);
      }
      value.text = found_text(impl, *node);
      if (std::isnan(value.real) || (std::isinf(value.real) && node->is_floating_point() &&
                                     std::isinf(node->as_floating_point()->get()))) {
        return refused("must be a finite number");
      }
      if (std::isinf(value.real)) return refused("is too large for a 32-bit real");
      if (!in_range(value.real, key.range)) {
        return refused(si != nullptr ? requirement_text(key, *si) : requirement_text(key));
      }
      return value;
    }
    case ValueKind::integer: {
      if (!node->is_integer()) return wrong_type();
      const int64_t number = node->as_integer()->get();
      value.text = found_text(impl, *node);
      if (number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        return refused("is out of the 32-bit integer range");
      }
      if (!in_range(static_cast<double>(number), key.range)) {
        return refused(requirement_text(key));
      }
      value.integer = static_cast<int32_t>(number);
      value.number = static_cast<double>(number);
      return value;
    }
    case ValueKind::text: {
      if (!node->is_string()) return wrong_type();
      value.text = node->as_string()->get();
      if (value.text.find_first_of("\r\n") != std::string::npos) {
        return refused("must be one line");
      }
      const std::size_t length = character_count(value.text);
      if (key.max_length > 0 && length > key.max_length) {
        problem_at(value.line, name, requirement_text(key) + ", found " + std::to_string(length));
        return std::nullopt;
      }
      return value;
    }
    case ValueKind::choice: {
      if (!node->is_string()) return wrong_type();
      value.text = node->as_string()->get();
      for (const Choice& choice : key.choices) {
        if (choice.text == value.text) {
          value.integer = choice.value;
          return value;
        }
      }
      return refused(requirement_text(key));
    }
    case ValueKind::boolean: {
      if (!node->is_boolean()) return wrong_type();
      value.boolean = node->as_boolean()->get();
      return value;
    }
  }
  return std::nullopt;
}

std::optional<Section> Section::table(std::string_view name) const {
  const toml::node* node = table_of(table_).get(name);
  if (node == nullptr) return std::nullopt;
  if (!node->is_table()) {
    problem(name,
            "expected a table [" + key_path(name) + "], found " + found_text(*document_, *node));
    return std::nullopt;
  }
  document_->given.names.insert(key_path(name));
  return Section(document_, node->as_table(), key_path(name), line_of_node(*node));
}

std::vector<Section> Section::array(std::string_view name) const {
  std::vector<Section> entries;
  const toml::node* node = table_of(table_).get(name);
  if (node == nullptr) return entries;
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    problem(name, "expected an array of tables [[" + key_path(name) + "]], found " +
                      found_text(*document_, *node));
    return entries;
  }
  document_->given.names.insert(key_path(name));
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::node& element = *array->get(i);
    const std::string path = key_path(name) + "[" + std::to_string(i + 1) + "]";
    if (!element.is_table()) {
      add_problem({line_of_node(element), path,
                   "expected a table, found " + found_text(*document_, element)});
      continue;
    }
    document_->given.names.insert(path);
    entries.push_back(Section(document_, element.as_table(), path, line_of_node(element)));
  }
  return entries;
}

void Section::check_known(std::span<const std::string_view> known) const {
  if (path_.empty()) document_->top_level_keys.assign(known.begin(), known.end());
  for (const auto& [key, node] : table_of(table_)) {
    const std::string_view name = key.str();
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    std::string text = "unknown key" + suggestion(name, known);
    const auto& top = document_->top_level_keys;
    if (!path_.empty() && std::find(top.begin(), top.end(), name) != top.end()) {
      text += " here: " + quote(name) + " is a top-level key, given before the first table";
    }
    problem_at(static_cast<int32_t>(key.source().begin.line), key_text(name), text);
  }
}

// ---- Document

Document::Document() : data_(std::make_unique<DocumentData>()) {}

Document::Document(std::string_view text) : Document() {
  data_->parse(text);
}

std::optional<std::string> read_file_text(const std::string& path, ProblemList& problems) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    problems.push_back({0, "", "cannot be read: not a regular file"});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.push_back({0, "", "cannot be read: " + std::string(std::strerror(errno))});
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    problems.push_back({0, "", "cannot be read: " + std::string(std::strerror(errno))});
    return std::nullopt;
  }
  return std::move(text).str();
}

Document Document::from_file(const std::string& path) {
  Document document;
  ProblemList problems;
  const std::optional<std::string> text = read_file_text(path, problems);
  if (!text) {
    for (Problem& problem : problems) document.add_problem(std::move(problem));
    return document;
  }
  document.data_->parse(*text);
  return document;
}

Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

bool Document::parsed() const {
  return data_->parsed;
}

Section Document::root() {
  return Section(data_.get(), &data_->table, "", 1);
}

void Document::add_problem(Problem problem) {
  data_->problems.push_back(std::move(problem));
}

bool Document::has_problems() const {
  return !data_->problems.empty();
}

void sort_by_line(ProblemList& problems) {
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

ProblemList Document::problems() const {
  ProblemList sorted = data_->problems;
  sort_by_line(sorted);
  return sorted;
}

const GivenKeys& Document::given() const {
  return data_->given;
}

void require_frost_data_together(const Section& root) {
  if (root.has("degree_days") == root.has("dry_density")) return;
  const std::string_view given = root.has("degree_days") ? "degree_days" : "dry_density";
  const std::string_view other = root.has("degree_days") ? "dry_density" : "degree_days";
  root.require(other, root.line_of(given),
               "the depth of frost penetration needs it with " + std::string(given));
}

}  // namespace pave::design_file
