// Reading of design files: TOML documents that give every input of a design by
// name. A Document parses the file and collects its problems; a Section is one
// table of it (the top level, a [table] or one entry of an [[array]]) from which
// typed values are read and checked against their key tables (design_file_keys.hpp).
// Every problem of a file is collected, each with its line and key, so that a bad
// file is reported in one go, each problem a line of the form (the program name first,
// as in every error line of the programs)
//   flexpave: designs/apron.toml:12: mix[2].departures: must be greater than 0, found 0
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/units.hpp"
#include "common/files/design_file_keys.hpp"

namespace pave::design_file {

// One problem of a design file. line is 0 for a file that cannot be read; key is
// empty for a syntax error or a problem of the whole file. A key the file gives is
// written as key_text() writes it, so that key and problem are printable on one line.
struct Problem {
  int32_t line = 0;
  std::string key;  // "subgrade_cbr", "mix[2].load", "steel.type"
  std::string problem;

  bool operator==(const Problem&) const = default;
};

using ProblemList = std::vector<Problem>;

// Sorts problems by line, keeping the order of the problems of one line.
void sort_by_line(ProblemList& problems);

// "FILE:LINE: key: problem", leaving out the line when it is 0 and the key when it
// is empty; an error line puts the program name before it.
std::string format_problem(std::string_view file, const Problem& problem);

// The inputs read from a design file, or its problems (then inputs is empty).
template <class Inputs>
struct DesignFileResult {
  std::optional<Inputs> inputs;
  ProblemList problems;
};

// The full names of the keys a design file gives ("title", "mix[1].load",
// "steel.type"), and of its tables ("steel", "mix[1]"), so that an echo of the
// inputs can tell given values from defaults.
struct GivenKeys {
  std::set<std::string, std::less<>> names;
  bool contains(std::string_view name) const { return names.find(name) != names.end(); }
};

// A value read and checked. Reals are the nearest float to the number as written
// (what strtof gives for its text, without digit separators), or in an SI file the
// nearest float to the US value of the SI number; choices are stored as their number
// in integer.
struct Value {
  int32_t line = 0;  // 0 for a default
  float real = 0.0f;
  // Numbers: the number as the TOML value holds it, the nearest double to a real as
  // written or the integer, for arithmetic on the number itself (a range's steps); in
  // an SI file its US value, in double.
  double number = 0.0;
  int32_t integer = 0;
  std::string text;  // text and choice keys: the string; numbers: the text as written
  bool boolean = false;
};

struct DocumentData;  // the parsed file and what was found in it

class Section {
 public:
  // "" for the top level, "steel", "mix[2]".
  const std::string& path() const { return path_; }
  // The line of the section's header (1 for the top level).
  int32_t line() const { return line_; }
  // The full name of one of its keys: "mix[2].load", or "load" at the top level;
  // the section's own path for an empty key.
  std::string key_path(std::string_view key) const;

  // The units the file gives its numbers in (its top-level key units). In an SI
  // file every number of a key whose unit has an SI counterpart is read in that SI
  // unit and turned into the US value the design uses, in double, before the nearest
  // float is stored; its range is checked on the US value, and a value outside it is
  // refused with the range in the SI unit.
  units::UnitSystem units() const;
  // A quantity of `us_value` in the US unit `us_unit` as a problem line of this
  // file states it: "172000 lb" in a US file, "78017.6 kg" in an SI file.
  std::string quantity_text(double us_value, std::string_view us_unit) const;

  bool has(std::string_view key) const;
  // True when `key` is given as an array without elements.
  bool empty_array(std::string_view key) const;
  // The number of elements of the array `key`, without reading them; nothing when
  // the key is not given or is not an array.
  std::optional<std::size_t> array_size(std::string_view key) const;
  // True when a problem of `key` has been found (so that rules between keys can
  // leave a bad value alone).
  bool has_problem(std::string_view key) const;
  // The line of the key, or the section's line when the key is not given.
  int32_t line_of(std::string_view key) const;

  // The value of `key`, checked for its type and accepted values. A key left out
  // gives its default (Default::Kind::value), a "missing" problem (required) or
  // nothing (rule). A value of the wrong type or outside the accepted values is a
  // problem and gives nothing.
  std::optional<Value> read(const KeyDescription& key) const;
  // The elements of the array `key`, each checked as read() checks a value (problems
  // name them "key[2]"); nothing when the key is not given, is not an array or has
  // a bad element.
  std::optional<std::vector<Value>> read_list(const KeyDescription& key) const;

  // The table `name` of this section ([name]); nothing when it is not given, and a
  // problem when `name` is given but is not a table.
  std::optional<Section> table(std::string_view name) const;
  // The entries of the array of tables `name` ([[name]]); none when it is not
  // given, and a problem for a value that is not an array of tables.
  std::vector<Section> array(std::string_view name) const;

  // Every key of the section that is not one of `known` is a problem.
  void check_known(std::span<const std::string_view> known) const;

  // A problem of `key` at its line (the section's line when it is not given).
  void problem(std::string_view key, std::string text) const;
  void problem_at(int32_t line, std::string_view key, std::string text) const;
  // A problem of `key` when it is given: "not used <reason>".
  void refuse(std::string_view key, std::string_view reason) const;
  // A problem when `key` is left out: "missing: <reason>", at `line`.
  void require(std::string_view key, int32_t line, std::string_view reason) const;

 private:
  friend class Document;
  Section(DocumentData* document, const void* table, std::string path, int32_t line)
      : document_(document), table_(table), path_(std::move(path)), line_(line) {}

  void add_problem(Problem problem) const;
  // `node` (a toml::node) checked against `key`, its problems named `name`.
  std::optional<Value> read_node(const void* node, const KeyDescription& key,
                                 std::string_view name) const;

  DocumentData* document_;
  const void* table_;  // the toml::table of the section, owned by the document
  std::string path_;
  int32_t line_;
};

class Document {
 public:
  // Parses `text`; a syntax error is a problem with the line where the parser met
  // it, and leaves the document without sections.
  explicit Document(std::string_view text);
  // Reads and parses the file at `path`; a file that cannot be read is a problem.
  static Document from_file(const std::string& path);

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // False after a syntax error or a file that cannot be read.
  bool parsed() const;
  // The top level. Only for a parsed document.
  Section root();

  void add_problem(Problem problem);
  bool has_problems() const;
  // The problems in the order of their lines (in the order found within a line).
  ProblemList problems() const;

  const GivenKeys& given() const;

 private:
  Document();
  std::unique_ptr<DocumentData> data_;
};

// A string for a message: in double quotes, with control characters written as \xNN
// byte by byte (the bytes below 0x20, 0x7F, and the two bytes of U+0080 to U+009F)
// and quotes and backslashes escaped.
std::string quote(std::string_view text);

// A key of the file as a problem line names it: a bare key (letters, digits, "_" and
// "-") as it stands, any other key as quote() writes it, so that a key holding a line
// break is still one line and a key holding a dot is not read as a table and its key:
//   f.toml:3: steel."ty\x0ape": unknown key
std::string key_text(std::string_view name);

// "; did you mean \"departures\"?" when one of `candidates` is within two edits of
// `name` (letter case not counted), otherwise "".
std::string suggestion(std::string_view name, std::span<const std::string_view> candidates);

// Reads every key of `fields` from `section` into `record` (defaults for those left
// out), without looking at the other keys of the section.
template <class R>
void read_values(const Section& section, std::span<const Field<R>> fields, R& record) {
  for (const Field<R>& field : fields) {
    const std::optional<Value> value = section.read(field.key);
    if (!value) continue;
    const Target<R>& t = field.target;
    if (t.real) record.*t.real = value->real;
    if (t.integer) record.*t.integer = value->integer;
    if (t.text) record.*t.text = value->text;
    if (t.boolean) record.*t.boolean = value->boolean;
    if (t.choice) t.choice(record, value->integer);
  }
}

// Reads every key of `fields` from `section` into `record` (defaults for those left
// out), and reports the keys of the section that are neither in `fields` nor in
// `tables` (the names of its sub-tables and arrays of tables).
template <class R>
void read_fields(const Section& section, std::span<const Field<R>> fields, R& record,
                 std::span<const std::string_view> tables = {}) {
  std::vector<std::string_view> known(tables.begin(), tables.end());
  for (const Field<R>& field : fields) known.push_back(field.key.name);
  read_values(section, fields, record);
  section.check_known(known);
}

template <class R, std::size_t N>
void read_fields(const Section& section, const std::array<Field<R>, N>& fields, R& record,
                 std::span<const std::string_view> tables = {}) {
  read_fields(section, std::span<const Field<R>>(fields), record, tables);
}

// The whole text of the design or chart file at `path`, or nothing with the problem
// of a file that cannot be read ("cannot be read: not a regular file", or the
// system's reason), at line 0 without a key.
std::optional<std::string> read_file_text(const std::string& path, ProblemList& problems);

// Reads the design of the file at `path`, or of a design file's text, with
// `read(document)`; a file that cannot be read is the document's problem.
template <class Read>
auto read_design_file(const std::string& path, Read read) {
  Document document = Document::from_file(path);
  return read(document);
}
template <class Read>
auto read_design_text(std::string_view text, Read read) {
  Document document(text);
  return read(document);
}

// The top level of a design file: the keys of `run_fields` into the run inputs `run`
// and those of `input_fields` into the design inputs `inputs`, with the sub-tables
// and arrays of tables `tables` and `extra_tables`; any other key is a problem.
template <class Run, class Inputs>
void read_top_level(const Section& root, std::span<const Field<Run>> run_fields, Run& run,
                    std::span<const Field<Inputs>> input_fields, Inputs& inputs,
                    std::span<const std::string_view> tables,
                    std::span<const std::string_view> extra_tables) {
  std::vector<std::string_view> known(tables.begin(), tables.end());
  known.insert(known.end(), extra_tables.begin(), extra_tables.end());
  for (const Field<Run>& field : run_fields) known.push_back(field.key.name);
  for (const Field<Inputs>& field : input_fields) known.push_back(field.key.name);
  read_values(root, run_fields, run);
  read_values(root, input_fields, inputs);
  root.check_known(known);
}

// The depth of frost penetration is looked up from degree_days and dry_density
// together: one of them given alone is a problem of the other.
void require_frost_data_together(const Section& root);

}  // namespace pave::design_file
