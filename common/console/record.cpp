/*
 * Builds output records by appending fields to one string and collects finished records in order;
 * most of these methods return their own object, so calls chain.
 */
#include "common/console/record.hpp"

namespace pave {

Record& Record::blanks(int n) {
  // A negative count would convert to a huge unsigned length, so zero and below add nothing.
  if (n > 0) text_.append(n, ' ');
  return *this;
}

Record& Record::text(std::string_view s) {
  text_.append(s);
  return *this;
}

Record& Record::text(std::string_view s, int width) {
  text_ += text_field(s, width);
  return *this;
}

Record& Record::integer(int32_t value, int width) {
  text_ += int_field(value, width);
  return *this;
}

Record& Record::real(float value, int width, int decimals) {
  text_ += real_field(value, width, decimals);
  return *this;
}

Lines& Lines::empty(int n) {
  // A count of zero or less adds no records.
  for (int i = 0; i < n; ++i) records_.emplace_back();
  return *this;
}

Lines& Lines::line(const Record& r) {
  records_.push_back(r.str());
  return *this;
}

Lines& Lines::line(std::string_view raw) {
  records_.emplace_back(raw);
  return *this;
}

Lines& Lines::append(const Lines& more) {
  records_.insert(records_.end(), more.records_.begin(), more.records_.end());
  return *this;
}

}  // namespace pave
