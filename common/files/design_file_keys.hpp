// The keys of a design file. Each section of a design file (the top level, a table
// such as [steel], or one entry of an array of tables such as [[mix]]) is described
// by one table of keys: name, type, unit, accepted values, default and a line of
// documentation, and the field of the inputs record that the value goes to. The
// same table drives the reading, the checks and the key reference of the manual.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/core/units.hpp"

namespace pave::design_file {

enum class ValueKind {
  real,     // a number, integer or float in the file; stored as the nearest float
  integer,  // a whole number, stored as int32_t
  text,     // a string, stored as it is
  choice,   // one of a list of strings, stored as the number that goes with it, or as
            // the enumerator of that number
  boolean,  // true or false
};

// One accepted string of a choice key and the number stored for it.
struct Choice {
  std::string_view text;
  int32_t value;
};

// The choice of an enumerator: the number stored is the enumerator's value.
template <class E>
requires std::is_enum_v<E>
constexpr Choice enum_choice(std::string_view text, E value) {
  return {text, static_cast<int32_t>(value)};
}

// The accepted interval of a number key; a bound is open (excluded) or closed.
struct Range {
  double lower = -std::numeric_limits<double>::infinity();
  double upper = std::numeric_limits<double>::infinity();
  bool lower_open = false;
  bool upper_open = false;
};

constexpr Range any_number() {
  return {};
}
constexpr Range above(double lower) {
  Range r;
  r.lower = lower;
  r.lower_open = true;
  return r;
}
constexpr Range at_least(double lower) {
  Range r;
  r.lower = lower;
  return r;
}
constexpr Range from_to(double lower, double upper) {
  Range r;
  r.lower = lower;
  r.upper = upper;
  return r;
}
constexpr Range above_up_to(double lower, double upper) {
  Range r = above(lower);
  r.upper = upper;
  return r;
}

// What a key left out of the file means.
struct Default {
  enum class Kind {
    required,  // the key must be given
    value,     // the value below is used
    rule,      // the program decides (the rule text says how); the field keeps its
               // initial value unless the program sets it
  };
  Kind kind = Kind::required;
  double number = 0.0;    // Kind::value of a number key
  std::string_view text;  // Kind::value of a text or choice key; Kind::rule: the rule
};

constexpr Default required() {
  return {};
}
constexpr Default value(double number) {
  Default d;
  d.kind = Default::Kind::value;
  d.number = number;
  return d;
}
constexpr Default value(std::string_view text) {
  Default d;
  d.kind = Default::Kind::value;
  d.text = text;
  return d;
}
constexpr Default rule(std::string_view text) {
  Default d;
  d.kind = Default::Kind::rule;
  d.text = text;
  return d;
}

struct KeyDescription {
  std::string_view name;
  ValueKind kind = ValueKind::real;
  std::string_view unit;              // "lb", "in", "psi", ...; empty for none
  Range range{};                      // number keys
  std::size_t max_length = 0;         // text keys, in characters of UTF-8; 0 for no limit
  std::span<const Choice> choices{};  // choice keys
  // The accepted values as the reference states them, for a number key whose bounds
  // depend on more than the key (on the catalogue, say) and are checked by its
  // reader; empty: the text of `range`.
  std::string_view accepted;
  Default missing{};
  std::string_view doc;
};

// Where a value goes in the inputs record R: exactly one member is set, a member
// pointer of the type that the key's kind stores (float, int32_t, std::string or
// bool), or for a choice key stored as an enumerator the function that stores it.
template <class R>
struct Target {
  float R::*real = nullptr;
  int32_t R::*integer = nullptr;  // integer and choice keys
  std::string R::*text = nullptr;
  bool R::*boolean = nullptr;
  void (*choice)(R&, int32_t) = nullptr;  // choice keys of an enum member
};

template <class R>
struct Field {
  KeyDescription key;
  Target<R> target;
};

// Rows of a key table. The member pointer fixes the record type and the stored type.
constexpr KeyDescription key_description(std::string_view name, ValueKind kind, Default missing,
                                         std::string_view doc) {
  KeyDescription key;
  key.name = name;
  key.kind = kind;
  key.missing = missing;
  key.doc = doc;
  return key;
}

template <class R>
constexpr Field<R> real_key(std::string_view name, float R::*target, std::string_view unit,
                            Range range, Default missing, std::string_view doc) {
  Field<R> field{key_description(name, ValueKind::real, missing, doc), {}};
  field.key.unit = unit;
  field.key.range = range;
  field.target.real = target;
  return field;
}

template <class R>
constexpr Field<R> integer_key(std::string_view name, int32_t R::*target, Range range,
                               Default missing, std::string_view doc) {
  Field<R> field{key_description(name, ValueKind::integer, missing, doc), {}};
  field.key.range = range;
  field.target.integer = target;
  return field;
}

template <class R>
constexpr Field<R> text_key(std::string_view name, std::string R::*target, std::size_t max_length,
                            Default missing, std::string_view doc) {
  Field<R> field{key_description(name, ValueKind::text, missing, doc), {}};
  field.key.max_length = max_length;
  field.target.text = target;
  return field;
}

template <class R>
constexpr Field<R> choice_key(std::string_view name, int32_t R::*target,
                              std::span<const Choice> choices, Default missing,
                              std::string_view doc) {
  Field<R> field{key_description(name, ValueKind::choice, missing, doc), {}};
  field.key.choices = choices;
  field.target.integer = target;
  return field;
}

// The record and the member type of a member pointer type.
template <class M>
struct MemberPointer;
template <class R, class M>
struct MemberPointer<M R::*> {
  using Record = R;
  using Member = M;
};

// A choice key stored in the enum member `Member` of the record, e.g.
// enum_choice_key<&Inputs::orientation>(...): each choice's number is an enumerator
// of the member's type (enum_choice).
template <auto Member>
requires std::is_enum_v<typename MemberPointer<decltype(Member)>::Member>
constexpr Field<typename MemberPointer<decltype(Member)>::Record> enum_choice_key(
    std::string_view name, std::span<const Choice> choices, Default missing, std::string_view doc) {
  using R = typename MemberPointer<decltype(Member)>::Record;
  using E = typename MemberPointer<decltype(Member)>::Member;
  Field<R> field{key_description(name, ValueKind::choice, missing, doc), {}};
  field.key.choices = choices;
  field.target.choice = [](R& record, int32_t value) { record.*Member = static_cast<E>(value); };
  return field;
}

template <class R>
constexpr Field<R> boolean_key(std::string_view name, bool R::*target, Default missing,
                               std::string_view doc) {
  Field<R> field{key_description(name, ValueKind::boolean, missing, doc), {}};
  field.target.boolean = target;
  return field;
}

// The key descriptions of a key table, for the checks and the reference.
template <class R>
std::vector<KeyDescription> keys_of(std::span<const Field<R>> fields) {
  std::vector<KeyDescription> keys;
  for (const Field<R>& field : fields) keys.push_back(field.key);
  return keys;
}

template <class R, std::size_t N>
std::vector<KeyDescription> keys_of(const std::array<Field<R>, N>& fields) {
  return keys_of(std::span<const Field<R>>(fields));
}

// Texts shared by the problem messages and the key reference.

// "number", "integer", "string" or "boolean": the TOML type the key takes.
std::string_view type_name(ValueKind kind);

// The accepted values for the reference: "> 0", "0 to 1", "\"P-209\" or \"P-208\"",
// "at most 40 characters", "any".
std::string accepted_text(const KeyDescription& key);

// The accepted values as a requirement in a problem message: "must be greater than
// 0", "must be from 0 to 1", "must be \"P-209\" or \"P-208\"".
std::string requirement_text(const KeyDescription& key);
// The same for a number of an SI file: the range in the SI unit of `si`, "must be
// from 0 to 1219.2 mm".
std::string requirement_text(const KeyDescription& key, const units::Conversion& si);

// The default for the reference: "required", the default value, or the rule.
std::string default_text(const KeyDescription& key);

// A number of a key table as it is written in the reference: 4000000, 0.15, -1.
std::string number_text(double number);
// A number of an SI quantity as a problem line states it, to six significant digits:
// 2.06843, 1219.2.
std::string si_number_text(double number);

}  // namespace pave::design_file
