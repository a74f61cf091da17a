/*
 * Turns the row choice of the command line into the list of models to catalogue. read_row_ids
 * splits the text of --only into ids, and select_rows then applies the choice to copies, so the
 * caller's table stays as it was. The table's own flags pass through unchanged, while the other
 * two kinds mark each chosen copy flexible so that it enters both files.
 */
#include "tools/catalogue_selection.hpp"

#include <algorithm>

#include "common/core/printable_text.hpp"

namespace pave::catalogue {

AircraftTableModels select_rows(const AircraftTableModels& models, const RowSelection& selection,
                                const std::string& source_name) {
  AircraftTableModels selected;
  selected.excluded = models.excluded;
  switch (selection.kind) {
    case RowSelection::Kind::table_flags:
      return models;
    case RowSelection::Kind::all:
      selected.aircraft = models.aircraft;
      for (AircraftModel& m : selected.aircraft) m.flexible = true;
      return selected;
    case RowSelection::Kind::only:
      break;
  }
  for (std::size_t i = 0; i < selection.ids.size(); ++i) {
    const std::string& id = selection.ids[i];
    const auto fail = [&](const std::string& problem) {
      throw CsvError(printable(source_name + ": --only " + id + ": " + problem));
    };
    // Only the ids before position i are searched, so in "a,b,a" the first two pass and the third
    // is refused.
    if (std::find(selection.ids.begin(), selection.ids.begin() + i, id) !=
        selection.ids.begin() + i) {
      fail("is named twice");
    }
    const auto model = std::find_if(models.aircraft.begin(), models.aircraft.end(),
                                    [&](const AircraftModel& m) { return m.id == id; });
    if (model != models.aircraft.end()) {
      selected.aircraft.push_back(*model);
      selected.aircraft.back().flexible = true;
      continue;
    }
    // The excluded rows are searched before giving up, so that the message can carry the table's
    // reason.
    const auto excluded = std::find_if(models.excluded.begin(), models.excluded.end(),
                                       [&](const ExcludedRow& x) { return x.id == id; });
    if (excluded != models.excluded.end()) {
      fail("is not catalogued (" +
           (excluded->reason.empty() ? std::string("no cat_name given") : excluded->reason) + ")");
    }
    fail("the table has no row of this id");
  }
  return selected;
}

bool read_row_ids(const std::string& text, std::vector<std::string>& ids) {
  ids.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the count npos - start still reaches the end of the text. "a,",
    // "a,,b" and "" all return false, and ids then keeps what stood before the gap.
    const std::string id = text.substr(start, comma - start);
    if (id.empty()) return false;
    ids.push_back(id);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

}  // namespace pave::catalogue
