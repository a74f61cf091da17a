// Concrete and existing slab entry screens of rigidpave.
#include "rigidpave/dialogue/concrete_entry.hpp"

#include <initializer_list>
#include <string>

#include "common/console/record.hpp"

namespace pave::rigid {

namespace {

// Builds the text pages that ask for the concrete and existing slab values, and hands each page to
// the console together with the variable that receives the answer. The page builders only return
// lines and touch neither the console nor the inputs; the ask functions pair a page with its
// field. The helper here indents every text of a paragraph by the same number of blanks, so
// further indentation has to be part of the text itself.
Lines block(int blanks, std::initializer_list<std::string_view> texts) {
  Lines lines;
  for (std::string_view t : texts) lines.line(record().blanks(blanks).text(t));
  return lines;
}

// Both ends of the range are accepted. A value that is not a number fails both comparisons and is
// refused.
bool condition_index_accepted(float v) {
  return v >= 0.0f && v <= 1.0f;
}

// The label goes into the heading and the prompt, trailing blanks included, so one page serves
// both concretes. The indents are matched by hand: 4 blanks and the 9 characters up to the first
// note's text make 13, as do 10 blanks and the 3 characters of the second number, which is the
// indent of the continuation lines.
Lines flexural_strength_page(std::string_view label) {
  return Lines()
      .empty(4)
      .line(record().blanks(23).text("FLEXURAL STRENGTH OF ").text(label))
      .empty(2)
      .line(record().blanks(4).text("NOTE: 1) NEW CONCRETE STRENGTH REFERS TO THE FLEXURAL"))
      .append(block(13, {"STRENGTH FOR THE CONCRETE IN A NEW PAVEMENT AND TO THE",
                         "OVERLAY STRENGTH FOR AN OVERLAY DESIGN."}))
      .empty()
      .append(block(13, {"BASE SLAB CONCRETE STRENGTH REFERS TO THE EXISTING SLAB",
                         "STRENGTH FOR AN OVERLAY DESIGN."}))
      .empty()
      .line(record().blanks(10).text("2) CONCRETE STRENGTH SHOULD BE DETERMINED BY ASTM C-78"))
      .append(block(13, {"TEST METHOD.  NORMALLY A 90-DAY STRENGTH IS USED FOR",
                         "DESIGN.  THE DESIGNER CAN SAFELY ASSUME THE 90-DAY",
                         "STRENTGH OF CONCRETE WILL BE 10% HIGHER THAN THE 28-DAY",
                         "STRENGTH.  WHEN EITHER HIGH EARLY STRENGTH CEMENT OR",
                         "POZZOLANIC ADMIXTURES ARE USED ,THE 28-DAY STRENGTH",
                         "SHOULD BE USED FOR DESIGN."}))
      .empty(5)
      .line(record()
                .text(" FLEXURAL STRENGTH OF ")
                .text(label)
                .text(" IN POUNDS PER SQUARE INCH. ====> "));
}

// The six blanks inside the continuation texts equal the width of the note's heading, so with the
// indent of 14 all the note text starts after 20 blanks.
Lines existing_slab_page() {
  return Lines()
      .empty(5)
      .empty(14)
      .append(block(14, {"NOTE: OVERLAY DESIGN REQUIRES THE EXISTING BASE SLAB ",
                         "      THICKNESS TWO CONDITION INDEXES (ONE FOR RIGID",
                         "      OVERLAY AND ONE FOR A FLEXIBLE OVERLAY) AND",
                         "      THE FLEXIBLE STRENGTH OF THE BASE SLAB."}))
      .empty(7)
      .line(" ENTER THE EXISTING BASE SLAB THICKNESS. ====> ");
}

// Shared by both condition pages, so a change of wording here shows on each of them.
Lines interpolation_note() {
  return block(13, {"INTERPOLATION BETWEEN VALUES MAY BE USED IF CONSIDERED",
                    "NECESSARY FOR A MORE ACCURATE DEFINITION OF STRUCTURE."});
}

// Each index value and its dash take 9 characters, which the continuation texts repeat as blanks;
// a new level has to keep that width to stay aligned. The levels are reference points, not a list
// of choices: 0.50, for example, passes the check as a value between two of them.
Lines rigid_condition_page() {
  return Lines()
      .empty(4)
      .line(record().blanks(16).text("CONDITION INDEX FOR DESIGN OF RIGID OVERLAY:"))
      .empty()
      .append(interpolation_note())
      .empty()
      .append(block(14, {"1.00  -  PAVEMENTS IN THE TRAFFICKED AREAS",
                         "         ARE IN GOOD CONDITION WITH LITTLE",
                         "         OR NO STRUCTURAL CRACKING DUE TO LOAD"}))
      .empty()
      .append(block(
          14, {"0.75  -  PAVEMENTS IN THE TRAFFICKED AREAS",
               "         EXHIBIT INITIAL CRACKING DUE TO LOAD",
               "         BUT NO PROGRESSIVE CRACKING OR FAULTING", "         OF JOINTS OR CRACKS"}))
      .empty()
      .append(block(14, {"0.35  -  PAVEMENTS IN THE TRAFFICKED AREAS",
                         "         EXHIBIT PROGRESSIVE CRACKING DUE TO",
                         "         LOAD ACCOMPANIED BY SPALLING, RAVELING,",
                         "         OR FAULTING OF CRACKS AND JOINTS"}))
      .empty(4)
      .line(" CONDITION INDEX OF EXISTING SLAB FOR RIGID OVERLAY. ===> ");
}

// The same index means a different state of the slab here: 1.00 still allows closely spaced load
// cracks, while the rigid page asks for little or no structural cracking. The two answers are
// therefore kept in separate fields and cannot stand in for each other.
Lines flexible_condition_page() {
  return Lines()
      .empty(5)
      .line(record().blanks(16).text("CONDITION INDEX FOR DESIGN OF FLEXIBLE OVERLAY:"))
      .empty()
      .append(interpolation_note())
      .empty()
      .append(block(14, {"1.00  -  PAVEMENTS IN THE TRAFFICKED AREAS ARE",
                         "         IN GOOD CONDITION BUT EXHIBIT SOME",
                         "         CLOSELY SPACED LOAD-INDUCED TRANSVERSE",
                         "         CRACKING, INITIAL INTERCONNECTING",
                         "         LONGITUDINAL CRACKS AND MODERATE",
                         "         SPALLING OR RAVELING OF JOINTS AND CRACKS"}))
      .empty()
      .append(block(14, {"0.75  -  PAVEMENTS IN THE TRAFFICKED AREAS EXHIBIT",
                         "         NUMEROUS CLOSELY SPACED LOAD-INDUCED",
                         "         TRANSVERSE AND LONGITUDINAL CRACKS,",
                         "         SEVERE SPALLING OR RAVELING, OR INITIAL",
                         "         EVIDENCE OF PUNCHOUT-TYPE FAILURES"}))
      .empty(5)
      .line(" CONDITION INDEX OF EXISTING SLAB FOR FLEXIBLE OVERLAY. ====> ");
}

}  // namespace

// The label changes only the page text and the reference decides where the answer goes, so the
// caller must pass a label and a target that belong together.
void ask_flexural_strength(Console& console, std::string_view label, float& target) {
  console.ask_real(flexural_strength_page(label), target);
}

// The prompt names no unit, but the value is used as psi: stiffness_factor divides it by a term in
// pci, and the result grows in proportion to it.
void ask_elastic_modulus(RigidInputs& inputs, Console& console) {
  console.ask_real(Lines().empty(24).line(" ENTER THE NEW MODULUS OF ELASTICITY. ====> "),
                   inputs.elastic_modulus);
}

// The ratio enters stiffness_factor squared, as 1 - mu^2, so it must stay below 1 for a positive
// divisor; 0.15 gives 0.9775.
void ask_poissons_ratio(RigidInputs& inputs, Console& console) {
  console.ask_real(Lines().empty(24).line(" ENTER THE NEW POISSON'S RATIO. ====> "),
                   inputs.poissons_ratio);
}

void ask_existing_slab_thickness(RigidInputs& inputs, Console& console) {
  // Five empty lines once per call, then five more before every showing of the page.
  console.write_lines(kScreen, Lines().empty(5));
  // The page itself opens with 5 and 14 empty lines, so its first showing follows 24 of them,
  // counting the 5 written above.
  console.ask_real(existing_slab_page(), inputs.base_slab_thickness);
}

void ask_condition_indexes(RigidInputs& inputs, Console& console) {
  // Both questions share one range check, but each has its own page and field; the rigid index is
  // stored before the flexible one is asked.
  console.ask_real(rigid_condition_page(), inputs.cond_index_rigid, condition_index_accepted);
  console.ask_real(flexible_condition_page(), inputs.cond_index_flexible, condition_index_accepted);
}

}  // namespace pave::rigid
