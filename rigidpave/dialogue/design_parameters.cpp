// Design parameter entry screens of rigidpave.
#include "rigidpave/dialogue/design_parameters.hpp"

#include <initializer_list>
#include <string_view>

#include "common/console/computation_messages.hpp"
#include "common/console/record.hpp"

namespace pave::rigid {

namespace {

// ask_subgrade_modulus lowers a larger answer to this limit without a message, so an entry of 620
// is stored as 500. The text of subgrade_modulus_page quotes the same maximum, so the two have to
// change together.
constexpr float kMaxSubgradeModulus = 500.0f;  // pci

// Acceptance check for the two-choice pages. It turns down 0, the number ask_one_or_two starts
// from when there is no answer to keep.
bool one_or_two(int32_t v) {
  return v == 1 || v == 2;
}

// Asks `page`, whose answers < 1 > and < 2 > stand for `one` and `two`, and stores the
// answer in `field`. The answer is read as a number that starts as the number of the
// field's value, or as 0 while `chosen` is false (the field holds no answer yet): a
// null answer keeps that number, and so is refused until there is an answer.
template <class T>
void ask_one_or_two(Console& console, const Lines& page, T& field, bool chosen, T one, T two) {
  // A value that is not `one` counts as 2, so a field holding some third value, such as
  // GranularBaseType::none, must come with `chosen` false; otherwise a null answer would be taken
  // as `two`.
  int32_t number = !chosen ? 0 : field == one ? 1 : 2;
  console.ask_int(page, number, one_or_two);
  // one_or_two admits just 1 and 2, so whatever is not 1 here is 2 and no third case is needed.
  field = number == 1 ? one : two;
}

// Lines of one block, each after the same number of blanks.
Lines block(int blanks, std::initializer_list<std::string_view> texts) {
  Lines lines;
  // The texts become lines in the order of the list, with the same indent for each, so a page sets
  // its left margin in one place.
  for (std::string_view t : texts) lines.line(record().blanks(blanks).text(t));
  return lines;
}

// The numbers on this page must match the argument order in ask_pavement_type: 1 stores
// new_pavement and 2 stores overlay.
Lines pavement_type_page() {
  return Lines()
      .empty(10)
      .line(record().blanks(29).text("< 1 >  NEW PAVEMENT"))
      .empty()
      .line(record().blanks(29).text("< 2 >  OVERLAY PAVEMENT"))
      .empty(12)
      .line(" SELECT PAVEMENT TYPE. < 1 - 2 > ====> ");
}

// ask_gear_orientation shows this page only for a mix with dual-tandem gear. Choice 1 stores
// parallel and choice 2 stores angled.
Lines gear_orientation_page() {
  return Lines()
      .empty(10)
      .append(
          block(15, {"OPTIONAL DESIGN:  FOR DUAL-TANDEM GEAR, THE MAXIMUM",
                     "STRESS IS PRODUCED WITH THE GEAR ROTATED WITH RESPECT",
                     "TO THE PAVEMENT JOINTS. FOR LOCATIONS WHERE AIRCRAFT",
                     "WILL BE CROSSING THE JOINTS AT AN ANGLE THEN USE THE", "OPTIONAL DESIGN."}))
      .empty(3)
      .line(record().blanks(15).text("SELECT DESIGN OPTION:"))
      .empty()
      .line(record().blanks(15).text("< 1 > AIRCRAFT PARALLEL TO JOINT:"))
      .line(record().blanks(15).text("         (STANDARD DESIGN)"))
      .empty()
      .line(record().blanks(15).text("< 2 > AIRCRAFT ANGLED WITH RESPECT TO JOINT"))
      .line(record().blanks(15).text("         (OPTIONAL DESIGN)"))
      .empty(3)
      .line(" SELECT A DESIGN OPTION. < 1 - 2 > ====> ");
}

// Choice 1 stores true and choice 2 stores false, by the argument order in ask_frost_considered.
Lines frost_considered_page() {
  return Lines()
      .empty(10)
      .line(record().blanks(27).text("IS FROST TO BE CONSIDERED?"))
      .empty(2)
      .line(record().blanks(35).text("< 1 >  YES"))
      .line(record().blanks(35).text("< 2 >  NO"))
      .empty(10)
      .line(" ENTER YOUR ANSWER. < 1 - 2 > ====> ");
}

// The range in the last line must agree with the check in ask_frost_code. The second line of
// choice 0 is indented 37 blanks so that its dash falls under the first one: 20 blanks plus the 17
// characters of "< 0 >   COMPUTES ".
Lines frost_code_page() {
  return Lines()
      .empty(10)
      .line(record().blanks(6).text("NOTE: IN AREAS WHERE FROST IS A CONSIDERATION, FIRST COMPUTE"))
      .append(block(12, {"DEPTH OF FROST PENETRATION AND STANDARD STRUCTIONAL SEC-",
                         "TION (SELECT 0). IF THE DEPTH OF FROST PENETRATION IS",
                         "GREATER THAN THE DEPTH OF NON-FROST SUSCEPTIBLE MATERIAL,",
                         "THEN RERUN THE PROGRAM SELECTING THE APPROPRIATE FROST",
                         "CODE FOR THE MATERIALS WITHIN THE FROST REGION. THE DES-",
                         "IGN THICKNESS OBTAINED WHEN SELECTING A FROST CODE WILL",
                         "BE BASED ON REDUCED STRENGTH. THE APPROPRIATE DESIGN",
                         "THICKNESS SHOULD BE SELECTED BASED ON ALL THE CONSIDERA-",
                         "TIONS OF FROST DESIGN. (SEE NOTE AT END OF PROGRAM.)"}))
      .empty(2)
      .line(record().blanks(20).text("< 0 >   COMPUTES - DEPTH OF FROST"))
      .line(record().blanks(37).text("- PAVEMENT SECTION NOT CONSIDERING FROST"))
      .append(block(
          20, {"< 1 >   SUBGRADES CLASSED AS FG-1 SOILS", "< 2 >   SUBGRADES CLASSED AS FG-2 SOILS",
               "< 3 >   SUBGRADES CLASSED AS FG-3 SOILS", "< 4 >   SUBGRADES CLASSED AS FG-4 SOILS",
               "< 5 >   PROVIDE DESCRIPTION OF FROST CODES"}))
      .empty()
      .line(record().blanks(20).text("NOTE: SELECTIONS 1-4 COMPUTE THE SECTION"))
      .line(record().blanks(20).text("BASED ON WEAKENED SUBGRADE CONDITION"))
      .empty()
      .line(" SELECT FROST CODE. < 0 - 5 > ====> ");
}

// The columns are aligned by counted blanks: "% FINER THAN" starts after 30 characters, "0.02 MM
// BY" after 6 + 25 = 31 and "WEIGHT" after 33, which centres the three heading lines. Changing the
// width of one entry shifts what stands to its right.
Lines frost_groups_page() {
  return Lines()
      .empty(2)
      .line(record().blanks(30).text("SOIL FROST GROUPS"))
      .empty()
      .line(" FROST    KIND OF SOIL        % FINER THAN   SOIL  CLASSIFICATION")
      .line(record().text(" GROUP").blanks(25).text("0.02 MM BY"))
      .line(record().blanks(33).text("WEIGHT"))
      .empty()
      .line(" FG-1   GRAVELLY SOILS          3 - 10      GW, GP, GW-GM, GP-GM")
      .empty()
      .line(" FG-2   GRAVELLY SOILS         10 - 20      GM, GW-GM, GP-GM")
      .line(record().blanks(10).text("SANDS").blanks(18).text("3 - 15      SW, SP, SM, SW-SM"))
      .line(record().blanks(46).text("SP-SM"))
      .empty()
      .line(" FG-3   GRAVELLY SOILS         OVER 20      GM, GC")
      .line("        SANDS, EXCEPT VERY     OVER 15      SM, SC")
      .line("        FINE SILTY SANDS")
      .line("        CLAYS, PI ABOVE 12        -         CL, CH")
      .empty()
      .line(" FG-4   VERY FINE SILTY SANDS, OVER 15      SM")
      .line("        ALL SILTS                 -         ML, MH")
      .line("        CLAYS PI 12 OR LESS       -         CL, CL-ML")
      .line("        VARVED CLAYS & OTHER      -         CL, CH, ML, SM")
      .line("        FINE GRAINED BANDED")
      .line("         SEDIMENTS")
      .empty()
      .line(" Press < ENTER > to return to menu");
}

// The page ends without a prompt because ask_frost_depth_data appends the one for its first
// question, which may be the degree days or the dry density.
Lines frost_depth_page() {
  return Lines()
      .empty(15)
      .append(block(
          20, {"NOTE: THE DEPTH OF FROST PENETRATION IS ",
               "DETERMINED  FROM THE DRY DENSITY OF THE ", "SUBGRADE AND NUMBER OF DEGREE DAYS."}))
      .empty(9);
}

// The increments are guidance for the engineer. ask_subgrade_modulus checks that the answer is
// above 0 and applies the maximum, but it does not round: 253 is stored as 253.
Lines subgrade_modulus_page() {
  return Lines()
      .empty(10)
      .line(record().blanks(28).text("MODULUS OF SUBGRADE REACTION"))
      .empty()
      .append(block(11, {"FOR K LESS THAN 250 POUNDS PER SQUARE INCH USE INCREMENTS",
                         "OF 10. FOR K OVER 250 AND UP TO THE MAXIMUM OF 500 POUNDS",
                         "PER SQUARE INCH USE INCREMENTS OF 25."}))
      .empty(13)
      .line(" ENTER THE MODULUS OF SUBGRADE REACTION (K). ====> ");
}

// The thickness entered here goes into the frost index of reaction for frost codes 1 to 4, see
// nonfrost_base.
Lines nonfrost_base_page() {
  return Lines()
      .empty(5)
      .append(block(20, {"IN MOST AREAS A 4 INCH FREE-DRAINING MATERIAL",
                         "AND A 4 INCH FILTER LAYER ARE REQUIRED BENEATH",
                         "THE SLAB.  CHECK CHAPTER 5 OF TMS-818-2 / AFM 88-6",
                         "CHAPTER 4 FOR BASE COURSE REQUIREMENTS IN FROST AREAS."}))
      .empty(14)
      .line(" INPUT < 0 > IF A NON-FROST BASE IS NOT PRESENT")
      .line(" THICKNESS OF NON-FROST BASE IN INCHES. ====> ");
}

// An answer of 0 also skips the question on granular_base_type_page.
Lines granular_base_page() {
  return Lines()
      .empty(5)
      .append(block(20, {"EXCEPT IN ARID CLIMATES, A MINIMUM BASE COURSE",
                         "THICKNESS OF 4 INCHES WILL BE REQUIRED OVER",
                         "SUBGRADES THAT ARE CLASSIFIED CH, MH, ML, AND OL",
                         "(MIL-STD-619B) FOR PROTECTION AGAINST PUMPING."}))
      .empty(14)
      .line(" INPUT < 0 > IF NO GRANULAR BASE IS PRESENT")
      .line(" THICKNESS OF GRANULAR BASE IN INCHES. ====> ");
}

// Choice 1 stores crushed and choice 2 stores uncrushed, by the argument order in
// ask_granular_base.
Lines granular_base_type_page() {
  return Lines()
      .empty(10)
      .line(record().blanks(29).text("TYPE OF GRANULAR BASE"))
      .empty()
      .line(record().blanks(29).text("   < 1 >  CRUSHED"))
      .empty()
      .line(record().blanks(29).text("   < 2 >  UNCRUSHED"))
      .empty(14)
      .line(" SELECT GRANULAR BASE TYPE. < 1 - 2 > ====> ");
}

// The engineer does the conversion described here before typing, as there is no separate question
// for the equivalency. For 6 inches of a material with an equivalency of 1.5, the thickness to
// enter is 6 x 1.5 / 2 = 4.5 inches.
Lines stabilized_subbase_page() {
  return Lines()
      .empty(10)
      .append(block(23, {"THE EFFECT OF THE STABILIZED SUBBASE IS",
                         "REFLECTED IN THE FOUNDATION MODULUS.  THE K",
                         "DETERMINED IN THE PROGRAM IS FOR CEMENT ",
                         "STABILIZED P-304, AND BITUMINOUS STABILIZED",
                         "P-201 AND ASSUMES AN EQUIVENCY TO CRUSHED",
                         "STONE OF 2.  FOR A LESSER QUALITY MATERIAL",
                         "THE EQUIVENCY MAY BE REDUCED BY INPUTING A",
                         "LESSER THICKNESS. THE INPUT THICKNESS WOULD",
                         "BE THE ACTUAL THICKNESS TIMES THE DESIRED", "EQUIVENCY DIVIDED BY 2."}))
      .empty(7)
      .line(" INPUT < 0 > IF NO STABILIZED SUBBASE IS PRESENT.")
      .line(" THICKNESS OF THE STABILIZED SUBBASE IN INCHES. =====> ");
}

// Shared by both pages of notes. It is passed to the pause after each page, so the pages
// themselves hold no prompt line.
constexpr std::string_view kFrostNotesPrompt = " Press <ENTER> to continue. ";

Lines frost_notes_page_1() {
  return Lines()
      .empty(5)
      .line(record().blanks(12).text("      NOTES FOR DESIGN OF PAVEMENTS IN FROST AREAS"))
      .empty()
      .append(block(12, {"(1) Designs may be based on :",
                         "   a. Complete protection : Used for FG-3 or FG-4 soils",
                         "      which are extremely variable in horizontal extent.",
                         "      To be used for any soil if less than the thickness",
                         "      required by reduced strength but greater than the ",
                         "      thickness required by normal strength."}))
      .empty()
      .append(block(12, {"   b. Limited sub-grade frost penetration : Used for",
                         "      FG-4 soils except where conditions require com-",
                         "      plete protection, and for FG-1 through FG-2 soils",
                         "      where little differential heave is permitted."}))
      .empty()
      .append(block(12, {"   c. Reduced sub-grade strength: Used for FG-1 through",
                         "      FG-3 soils which are uniform in horizontal extent",
                         "      or where some frost heave is permitted."}))
      .empty(3);
}

// The 65 percent in note (3) is the share that show_frost_penetration prints, so the two must stay
// in step.
Lines frost_notes_page_2() {
  return Lines()
      .empty(5)
      .append(block(12, {"(2) For complete protection, the total thickness of the",
                         "    pavement should be at least equal to the depth of",
                         "    the frost penetration. All material above the depth",
                         "    of the frost penetration must be non-frost", "    susceptible."}))
      .empty()
      .append(
          block(12, {"(3) Limited subgrade frost protection: Total thickness",
                     "    of the pavement must be at least 65% of the depth ",
                     "    of the frost penetration, but not less than the ",
                     "    thickness required by the reduced subgrade strength", "    procedure."}))
      .empty()
      .append(block(12, {"(4) Reduced sub-grade strenth: If the frost penetrates a",
                         "    frost susceptible layer, the thickness based on a ",
                         "    reduced strength must be determined. To determine ",
                         "    the thickness for reduced strength, rerun the",
                         "    problem selecting the proper frost code for the",
                         "    layer being affected by frost. In considering frost,",
                         "    the sub-grade must be the bottom-most soil effected",
                         "    by frost and should have the highest frost code."}))
      .empty();
}

// Reads one value at its prompt until it lies within [low, high]; a value outside
// brings the message and the prompt again, and is not stored (a null answer then
// judges the value kept). False on an unreadable answer.
bool ask_in_range(Console& console, Lines screen, const Lines& prompt, const Lines& message,
                  float& value, float low, float high) {
  for (;;) {
    console.write_prompt(screen);
    // The answer is read into a copy so that a rejected number cannot disturb the stored one. A
    // stored value that is itself out of range, such as 0 for limits of 200 to 4500, does not pass
    // on a null answer either.
    float candidate = value;
    if (console.read_real(candidate) == Answer::error) return false;
    // Both limits are themselves accepted. A NaN fails both comparisons and is asked again like a
    // value out of range.
    if (candidate >= low && candidate <= high) {
      value = candidate;
      return true;
    }
    console.write_lines(kScreen, message);
    // From the second round on just the prompt is written, so the message is not followed by the
    // whole page again. `screen` is the function's own copy, so the caller's page is unaffected.
    screen = prompt;
  }
}

}  // namespace

// The input sequence comes back here after a restart from the review screen. By then the flag is
// set, and a null answer keeps the earlier choice.
void ask_pavement_type(RigidInputs& inputs, AnsweredQuestions& answered, Console& console) {
  ask_one_or_two(console, pavement_type_page(), inputs.pavement_type, answered.pavement_type,
                 PavementType::new_pavement, PavementType::overlay);
  // Set after the answer is stored, so an input that ends during the question does not leave the
  // field marked as answered.
  answered.pavement_type = true;
}

void ask_gear_orientation(const Catalogue& catalogue, RigidInputs& inputs, Console& console) {
  // The reset comes before the mix is examined, so a mix without dual-tandem gear ends with the
  // standard design whatever the field held before.
  inputs.design_option = GearOrientation::parallel;
  bool dual_tandem = false;
  const TrafficMix& traffic = inputs.traffic;
  // Mix entries are numbered from 1 to mix_count. The loop stops at the first dual-tandem
  // aircraft, as one is enough to offer the option, and an empty mix offers nothing.
  for (int32_t i = 1; i <= traffic.mix_count && !dual_tandem; ++i) {
    dual_tandem = catalogue.aircraft[traffic.mix[i].mix_type].gear_type == 3;
  }
  if (!dual_tandem) return;
  // `chosen` is true because the reset above has already supplied an answer: a null answer takes
  // the standard design.
  ask_one_or_two(console, gear_orientation_page(), inputs.design_option, true,
                 GearOrientation::parallel, GearOrientation::angled);
}

// The driver branches on the stored answer: true leads to the frost code screen, false to the
// modulus of subgrade reaction.
void ask_frost_considered(RigidInputs& inputs, AnsweredQuestions& answered, Console& console) {
  ask_one_or_two(console, frost_considered_page(), inputs.frost_considered,
                 answered.frost_considered, true, false);
  answered.frost_considered = true;
}

void show_frost_groups(Console& console) {
  console.write_prompt(frost_groups_page());
  // The line read is discarded, so whatever is typed before ENTER has no effect.
  console.read_line();
}

void ask_frost_code(RigidInputs& inputs, const ReviewMemory& review, Console& console) {
  for (;;) {
    // The answer goes straight into the inputs, so frost_code can hold 5 while the loop runs. The
    // loop ends only with a code other than 5, which leaves 0 to 4 for the code below and for the
    // design.
    console.ask_int(frost_code_page(), inputs.frost_code,
                    [](int32_t v) { return v >= 0 && v <= 5; });
    if (inputs.frost_code != 5) break;
    show_frost_groups(console);
  }
  // The reduced-strength codes imply that frost is considered, so the flag is made to agree for a
  // caller that arrives with it false. Code 0 leaves the flag as it is.
  if (inputs.frost_code >= 1 && inputs.frost_code <= 4) inputs.frost_considered = true;
  // The depth data is skipped only when both parts hold. With review_done false it is asked; with
  // review_done true and a remembered code of -1 it is asked; with review_done true and a
  // remembered code of 2 it is skipped.
  if (!(review.review_done && review.review_frost_code != -1)) {
    ask_frost_depth_data(inputs, console, FrostDepthData::both);
  }
  // After the review the caller has to bring the frost index of reaction up to date. The driver
  // does so by calling nonfrost_base with `ask` false.
  if (review.review_done) return;
  if (inputs.frost_code == 0) {
    ask_subgrade_modulus(inputs, console);
  } else {
    // The code is 1 to 4 here, so this call also derives the frost index of reaction. It must
    // follow the code question, because nonfrost_base reads frost_code from the inputs.
    nonfrost_base(inputs, console, true);
  }
}

void ask_frost_depth_data(RigidInputs& inputs, Console& console, FrostDepthData which) {
  // Each flag is written as "not the other one alone", which makes both true for
  // FrostDepthData::both: degree_days gives true and false, dry_density gives false and true.
  const bool degree_days = which != FrostDepthData::dry_density;
  const bool density = which != FrostDepthData::degree_days;
  const Lines degree_days_prompt = Lines().empty().line(" INPUT THE NUMBER OF DEGREE DAYS. ==> ");
  const Lines density_prompt =
      Lines().empty().line(" INPUT THE DRY DENSITY OF THE SUB-GRADE (#/CU. FT.) ==> ");
  for (;;) {
    // The page comes with the first question; an unreadable answer shows it again
    // and starts over with the same questions.
    Lines screen = frost_depth_page();
    if (degree_days) {
      if (!ask_in_range(console, Lines(screen).append(degree_days_prompt), degree_days_prompt,
                        Lines().empty().line(" THE # OF DEGREE DAYS MUST BE >= 200 AND <= 4500."),
                        inputs.degree_days, 200.0f, 4500.0f)) {
        continue;
      }
      // The page has been shown with the degree days, so the density prompt follows without it.
      // When the density is the sole question this step is not reached and the page is still in
      // `screen`.
      screen = Lines();
    }
    if (density) {
      if (!ask_in_range(console, Lines(screen).append(density_prompt), density_prompt,
                        Lines().empty().line(" THE DENSITY MUST BE >= 100 AND <= 150."),
                        inputs.dry_density, 100.0f, 150.0f)) {
        // When both values are asked, this goes back to the degree days too. The number accepted a
        // moment ago is already in the inputs, so a null answer there keeps it.
        continue;
      }
    }
    break;
  }
  // The lookup waits until the requested values are within their limits. A failed lookup is
  // reported and the dialogue goes on; the questions are not repeated.
  if (!look_up_frost_penetration(inputs).found) write_interpolation_failure(console);
}

void ask_subgrade_modulus(RigidInputs& inputs, Console& console) {
  // A modulus of 0 or less has no meaning and would divide the stiffness factor by
  // zero (or give a negative one) when no base raises it: asked again.
  float k = design_subgrade_modulus(inputs);
  // The answer is read into the local `k`, so the inputs do not receive a number above the limit
  // even for a moment.
  console.ask_real(subgrade_modulus_page(), k, [](float v) { return v > 0.0f; });
  if (k > kMaxSubgradeModulus) k = kMaxSubgradeModulus;
  inputs.subgrade_k = k;
  // A modulus typed by hand takes over from a frost index of reaction derived earlier.
  // nonfrost_base sets the flag back to true, so whichever of the two ran last decides what the
  // design uses.
  inputs.frost_index_in_force = false;
}

void nonfrost_base(RigidInputs& inputs, Console& console, bool ask) {
  // With `ask` false the stored thickness is used again, which serves to renew the index after the
  // frost code alone has changed.
  if (ask) console.ask_real(nonfrost_base_page(), inputs.nonfrost_base_thickness);
  // For other codes both the index and its flag stay untouched, so with code 0 a modulus typed
  // earlier remains in force.
  if (inputs.frost_code >= 1 && inputs.frost_code <= 4) {
    // The index depends on the frost code, the base thickness and subgrade_k, so it is out of date
    // as soon as one of them changes and has to be derived again.
    inputs.frost_index_of_reaction = frost_index_of_reaction(
        inputs.frost_code, inputs.nonfrost_base_thickness, inputs.subgrade_k);
    inputs.frost_index_in_force = true;
  }
}

void ask_granular_base(RigidInputs& inputs, Console& console) {
  console.ask_real(granular_base_page(), inputs.granular_base_thickness);
  // With a thickness of 0 the type is not asked and keeps its earlier value, so the type alone
  // does not tell whether a base is present.
  if (inputs.granular_base_thickness > 0.0f) {
    // While the type is none there is no answer to keep and a null answer is refused. Once a type
    // has been chosen, a null answer retains it.
    ask_one_or_two(console, granular_base_type_page(), inputs.granular_base_type,
                   inputs.granular_base_type != GranularBaseType::none, GranularBaseType::crushed,
                   GranularBaseType::uncrushed);
  }
}

void ask_stabilized_subbase(RigidInputs& inputs, Console& console) {
  console.ask_real(stabilized_subbase_page(), inputs.stabilized_base_thickness);
}

// The second figure is worked out here for display and is not stored: a penetration of 40 gives
// 26. The pause holds the page until the user goes on to the next question.
void show_frost_penetration(const RigidInputs& inputs, Console& console) {
  console.write_lines(kScreen, Lines()
                                   .empty(12)
                                   .line(record()
                                             .blanks(21)
                                             .text("TOTAL FROST PENETRATION  = ")
                                             .real(inputs.frost_penetration, 10, 4))
                                   .line(record()
                                             .blanks(21)
                                             .text("65% OF FROST PENETRATION = ")
                                             .real(0.65f * inputs.frost_penetration, 10, 4))
                                   .empty(12));
  console.pause(kPressEnter, false);
}

// The end-of-run menu calls this for its choice 6. Since each page ends with its own pause, the
// menu skips the pause it would otherwise make before showing itself again.
void show_frost_notes(Console& console) {
  console.write_lines(kScreen, frost_notes_page_1());
  console.pause(kFrostNotesPrompt, false);
  console.write_lines(kScreen, frost_notes_page_2());
  console.pause(kFrostNotesPrompt, false);
}

}  // namespace pave::rigid
