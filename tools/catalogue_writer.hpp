// Builds both catalogues from the aircraft models and writes them in the formats
// the programs read: two header lines, then per aircraft a name line (name in
// columns 1-12, code in column 13) and its number group.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/gear/catalogue_records.hpp"
#include "common/gear/gear_model.hpp"
#include "common/gear/stress_fit.hpp"

namespace pave::catalogue {

inline constexpr int kMaxFlexibleTypes = 30;
inline constexpr int kMaxRigidTypes = 50;

struct CatalogueEntry {
  AircraftModel model;
  bool in_flexible = false;
  FlexibleRecord flexible;
  RigidRecord rigid;
  RigidFits fits;
};

struct Catalogues {
  std::vector<CatalogueEntry> entries;  // "LIGHT AC" first, then table order
  std::vector<ExcludedRow> excluded;
  std::string source_name;  // file name of the table, for the headers
};

// Computes every record. The table's "LIGHT AC" row, or the built-in one when it has
// none, comes first. Throws CsvError when two entries share a name or, with
// `dialogue_limits`, when the flexible catalogue would hold more than 30 types or
// the rigid one more than 50 (the types the dialogues offer).
Catalogues build_catalogues(const AircraftTableModels& models, const std::string& source_name,
                            unsigned threads = 1, bool dialogue_limits = true);

void write_flexible_file(std::ostream& out, const Catalogues& catalogues);
void write_rigid_file(std::ostream& out, const Catalogues& catalogues);

// Text report of the method, the records, the fit residuals and the excluded rows.
void write_report(std::ostream& out, const Catalogues& catalogues);
// The same residuals as Markdown tables (for data/README.md).
void write_markdown_report(std::ostream& out, const Catalogues& catalogues);

}  // namespace pave::catalogue
