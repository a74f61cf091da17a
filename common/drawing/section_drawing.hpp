// A designed pavement section drawn to scale as SVG: one column per traffic area side
// by side, each a stack of layers over the subgrade, a depth scale in inches (or in
// millimetres, in_millimetres), and the
// frost penetration depth as a dashed line where frost is considered, with the
// reduced frost depth (65 % of it) dashed beside it where the design shows one.
//
// Each column has its total thickness written over it. Every layer is a band with its
// name, thickness and note (a subbase's strength), written inside the band when it
// fits and beside the column, with a leader to the band, when the band is too thin;
// labels beside a column are moved apart so that they never overlap. Each material
// has its own fill and hatching, so the layers read apart in black and white too.
//
// A drawing of more than three columns that would be wider than 1000 canvas units (a
// screen or a page at which its texts keep their size) goes on rows instead: the
// fewest rows of equally many columns (the last may hold fewer) that are each at most
// that wide, one column a row at the most. Every row has its own depth scale and frost
// lines, all to the same scale, and a layer with a short name is labelled with it where
// the full name would widen its column.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pave::section {

enum class Material { surface, base, subbase, stabilized, concrete_slab, existing_slab };

struct Layer {
  std::string name;      // "SURFACE", "BASE P-209", "SUBBASE 1"
  double thickness = 0;  // inches; a layer of 0 is not drawn
  Material material = Material::surface;
  std::string note{};  // written after the thickness: "CBR 15.0"; none when empty
  // The name in a drawing on rows where the full one makes the label wider than a
  // column's least width: "STAB. BASE P-304"; none when empty.
  std::string short_name{};
};

struct Column {
  std::string heading;        // "CRITICAL"; none when empty
  std::vector<Layer> layers;  // from the surface down
};

struct SectionDrawing {
  std::vector<std::string> title_lines;           // the first one larger, the rest below it
  std::vector<Column> columns;                    // side by side, all to the same scale
  std::string subgrade_label;                     // "SUBGRADE CBR 6.0", "SUBGRADE k = 200 pci"
  std::optional<double> frost_depth;              // inches below the surface
  std::string frost_label = "FROST PENETRATION";  // the depth and "in" follow it
  std::optional<double> reduced_frost_depth;      // inches below the surface
  std::string reduced_frost_label = "65% OF FROST PENETRATION";
  int thickness_decimals = 1;  // of the thicknesses written
  // The unit of the thicknesses and depths above, written after each and on the depth
  // scale, and how many of it make an inch (the room left below the deepest column
  // is 4 in).
  std::string length_unit = "in";
  double units_per_inch = 1.0;
};

// `drawing` (in inches) with every thickness and depth in millimetres, written to
// whole millimetres, for the report of an SI design file.
SectionDrawing in_millimetres(SectionDrawing drawing);

// Thrown for a section that cannot be drawn: no column, or a thickness or frost
// depth (full or reduced) that is below 0 or not finite.
class SectionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The text of the SVG file.
std::string section_svg(const SectionDrawing& drawing);

}  // namespace pave::section
