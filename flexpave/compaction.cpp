// Subgrade compaction: soil-type question, rules page and the critical-area depths.
#include "flexpave/compaction.hpp"

#include <string>

#include "common/record.hpp"

namespace pave::flex {

namespace {

// Depths in inches below the top of the subgrade, by compaction group 1..16:
// d1..d4 for cohesionless soil, then d1..d4 for cohesive soil.
constexpr int32_t kCompactionDepthTable[17][2][4] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},  // no group 0
    {{8, 18, 32, 44}, {6, 9, 12, 17}},   {{10, 24, 36, 48}, {6, 9, 16, 20}},
    {{12, 30, 40, 52}, {6, 12, 19, 25}}, {{12, 28, 38, 50}, {6, 10, 17, 22}},
    {{17, 30, 42, 55}, {6, 12, 19, 25}}, {{19, 32, 46, 60}, {7, 14, 21, 28}},
    {{21, 37, 53, 69}, {8, 16, 24, 32}}, {{14, 26, 38, 49}, {6, 10, 17, 22}},
    {{17, 30, 43, 56}, {6, 12, 18, 26}}, {{20, 34, 48, 63}, {7, 14, 22, 29}},
    {{23, 41, 59, 76}, {9, 18, 27, 36}}, {{21, 36, 55, 70}, {8, 15, 20, 28}},
    {{23, 41, 59, 76}, {9, 18, 27, 36}}, {{23, 41, 59, 76}, {9, 18, 27, 36}},
    {{6, 9, 18, 24}, {4, 8, 12, 15}},    {{8, 12, 24, 36}, {6, 9, 12, 15}},
};

// Both texts are 12 characters long, trailing blanks included, so the words after the soil name in
// rule 4 start in the same column for either soil.
const char* const kCohesionlessText = "NONCOHESIVE ";
const char* const kCohesiveText = "COHESIVE    ";

// The soil-type question; an answer other than 1 or 2 shows the whole screen again.
int32_t ask_subgrade_type(Console& console) {
  const Lines screen = Lines()
                           .empty(4)
                           .line(record().blanks(13).text(
                               "DEPTH OF SUBGRADE COMPACTION DEPENDS ON TYPE OF SUBGRADE."))
                           .empty(6)
                           .line(record().blanks(25).text("TYPE OF SUBGRADE MAY BE EITHER:"))
                           .empty(1)
                           .line(record().blanks(25).text("      < 1 >  COHESIONLESS"))
                           .line(record().blanks(25).text("      < 2 >  COHESIVE"))
                           .empty(12)
                           .line(" ENTER TYPE OF SUBGRADE.  < 1 OR 2 > ====> ");
  // The check lets only 1 and 2 through. compaction_requirements depends on that: it reads a
  // stored type of 0 or less as "not asked yet", so a 0 kept from here would bring the question
  // back on the next pass.
  int32_t answer = 0;
  console.ask_int(
      screen, answer, [](int32_t v) { return v == 1 || v == 2; }, OnNull::ask_again);
  return answer;
}

// The soil text is the only part of the page taken from the state, so the soil type must be
// settled before this is called.
Lines rules_page(const FlexState& state) {
  return Lines()
      .empty(4)
      .line(record().blanks(16).text("C O M P A C T I O N   R E Q U I R E M E N T S"))
      .line(record().blanks(16).text(std::string(45, '-')))
      .line(record().blanks(11).text("1) SPECIFICATION ITEM P-152 COVERS THE CONSTRUCTION"))
      .line(record().blanks(11).text("   AND DENSITY CONTROL OF SUBGRADE SOILS.  FOR"))
      .line(record().blanks(11).text("   COMPACTION CONTROL USE ZBX T-611."))
      .empty(1)
      .line(record().blanks(11).text("2) THE MINIMUM DENSITY FOR FILLS SHOULD BE 90 % FOR"))
      .line(record().blanks(11).text("   COHESIVE SOILS AND 95 % FOR NONCOHESIVE SOILS."))
      .line(record().blanks(11).text("   THE TOP 9 INCHES OF THE FILL SHOULD BE 5 % HIGHER"))
      .line(record().blanks(11).text("   THAN THE MINIMUMS.  NONCOHESIVE SOILS ARE THOSE SOILS"))
      .line(record().blanks(11).text("   HAVING A  P.I.  LESS THAN 6."))
      .empty(1)
      .line(record().blanks(11).text("3) CUT AREAS SHOULD HAVE NATURAL DENSITIES SHOWN"))
      .line(record().blanks(11).text("   OR BE TREATED TO OBTAIN THOSE DENSITIES."))
      .empty(1)
      .line(record().blanks(11).text("4) FOR SWELLING SOILS , REDUCED DENSITIES MAY BE USED."))
      .line(record()
                .blanks(11)
                .text("   COMPACTION REQUIREMENTS FOR ")
                .text(state.compaction_soil_text, kCompactionSoilTextWidth)
                .text("SUBGRADE SOILS"))
      .empty(1)
      .line(record().blanks(12).text("DEPTH BELOW ** T O P   O F   S U B G R A D E ** IN INCHES"))
      .line(record().blanks(11).text(
          " TRAF      FOR DEGREE OF COMPACTION AS % OF ZBX T-611 DENSITY"));
}

// The first label is 11 characters wide in both branches ("100" takes one blank fewer than "95"),
// which keeps the later columns in the same place for either soil. A change to one branch needs
// the same widths in the other.
Lines column_heading(int32_t subgrade_type) {
  Record heading = record().blanks(12);
  if (subgrade_type == 1) {
    heading.text("AREA    100").blanks(12).text("95").blanks(13).text("90").blanks(13).text("85");
  } else {
    // Any type other than 1 gets the cohesive percentages. compaction_depths makes the same test,
    // so the heading and the half of the table in use agree.
    heading.text("AREA     95").blanks(12).text("90").blanks(13).text("85").blanks(13).text("80");
  }
  return Lines().line(heading).line(record().blanks(11).text(std::string(62, '-')));
}

Lines critical_row(const std::array<int32_t, 4>& d) {
  auto depth = [](int32_t inches) { return static_cast<float>(inches); };
  return Lines().line(record()
                          .blanks(4)
                          .text("CRITICAL")
                          .blanks(3)
                          .text("0.0 TO ")
                          .real(depth(d[0]), 5, 1)
                          .blanks(1)
                          .real(depth(d[0]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[1]), 5, 1)
                          .blanks(1)
                          .real(depth(d[1]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[2]), 5, 1)
                          .blanks(1)
                          .real(depth(d[2]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[3]), 5, 1));
}

}  // namespace

// Within a gear type the bounds are tested in rising order and the first one that holds decides,
// so their order matters. A load exactly on a bound stays in the lower group, except for gear 5:
// gear 2 at 100000 lb is group 5, just above it group 6. Every path returns 1 to 16, the rows of
// the depth table.
int32_t compaction_group(int32_t gear_type, float design_load) {
  const float w = design_load;
  switch (gear_type) {
    case 2:
      if (w <= 50000.0f) return 4;
      if (w <= 100000.0f) return 5;
      if (w <= 150000.0f) return 6;
      return 7;
    case 1:
    case 3:
      if (w <= 100000.0f) return 8;
      if (w <= 200000.0f) return 9;
      if (w <= 300000.0f) return 10;
      return 11;
    case 4:
      if (w <= 400000.0f) return 12;
      if (w <= 600000.0f) return 13;
      return 14;
    case 5:
      // The bound itself belongs to the upper group here, unlike the other gears: 12500 lb gives
      // 16.
      if (w < 12500.0f) return 15;
      return 16;
    // load_aircraft_file accepts gear types 1 to 5 only, so a type as read from the catalogue file
    // does not come here; a 0 or a larger number does.
    default:
      if (w <= 30000.0f) return 1;
      if (w <= 50000.0f) return 2;
      return 3;
  }
}

std::array<int32_t, 4> compaction_depths(int32_t group, int32_t subgrade_type) {
  // The check keeps the table index in range. Row 0 of the table is a filler that lets a group
  // number serve directly as the index.
  if (group < 1 || group > 16) return {0, 0, 0, 0};
  // The middle index picks the soil half of the row: group 5 with type 2 gives 6, 12, 19, 25.
  const int32_t* d = kCompactionDepthTable[group][subgrade_type == 1 ? 0 : 1];
  return {d[0], d[1], d[2], d[3]};
}

void compaction_requirements(FlexState& state, Console& console, int32_t first_channel,
                             int32_t last_channel) {
  // The eject stands outside the channel loop and comes before the question, so it happens once
  // per call and only when the range ends at the printer.
  if (last_channel == kPrinter) console.page_eject();

  if (state.compaction_subgrade_type <= 0) {
    // Type and text are stored together. Code that sets a type above 0 by itself must set the text
    // as well, since this block is then skipped and the page prints whatever text the state holds.
    state.compaction_subgrade_type = ask_subgrade_type(console);
    state.compaction_soil_text =
        state.compaction_subgrade_type == 1 ? kCohesionlessText : kCohesiveText;
  }

  // The controlling entry must have been chosen before this call: it indexes the mix, and the
  // entry's mix_type in turn indexes the aircraft table for the gear type.
  const MixEntry& controlling = state.mix[state.controlling_entry];
  const int32_t gear = state.aircraft[controlling.mix_type].gear_type;
  const int32_t group = compaction_group(gear, controlling.mix_design_load);
  const auto depths = compaction_depths(group, state.compaction_subgrade_type);

  // The depths are worked out before the loop, so each channel gets the same figures under its own
  // copy of the rules.
  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    Lines section = rules_page(state);
    section.append(column_heading(state.compaction_subgrade_type));
    section.append(critical_row(depths));
    console.write_lines(channel, section);
  });
}

}  // namespace pave::flex
