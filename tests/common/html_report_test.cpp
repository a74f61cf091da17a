// The HTML report writer on hand-made results documents: texts escaped, numbers
// rounded as the report rounds them, and the sections of the design checks and of
// the cumulative damage present exactly when the document holds them.
#include "common/html/html_report.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/html/html_text.hpp"

namespace pave::html {
namespace {

// Escaping happens once for each character: the & of an entity just written is not escaped again,
// otherwise < would come out as &amp;lt; instead of &lt;.
TEST(HtmlText, EscapesEveryMarkupCharacter) {
  EXPECT_EQ(escaped("<b>R&D 'A' \"B\"</b>"),
            "&lt;b&gt;R&amp;D &#39;A&#39; &quot;B&quot;&lt;/b&gt;");
  // Valid UTF-8 passes through unchanged; accented letters are not turned into entities.
  EXPECT_EQ(escaped("PISTE 09 \u00e9t\u00e9"), "PISTE 09 \u00e9t\u00e9");
  // A lone 0xE9 is not valid UTF-8, so it is shown as the visible text \xe9. The < right after it
  // must still be escaped and not be swallowed as part of a multi-byte character.
  EXPECT_EQ(escaped("B-7\xe9<7"), "B-7\\xe9&lt;7");  // a Latin-1 byte
}

// The cases fix the order of the steps: rounding comes before grouping, so 999.5 becomes 1000 and
// then gains its comma. A negative value that rounds to zero loses its sign, and a NaN prints as a
// dash.
TEST(HtmlText, NumbersRoundAsTheReportAndReadAsAnEngineerWritesThem) {
  const struct {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {20.25f, 1, "20.2"},  // the float 20.25 is exact: to even, as the report prints it
      {8.099999f, 1, "8.1"},
      {602500.0f, 0, "602,500"},
      {0.12004095f, 2, "0.12"},
      {999.5f, 0, "1,000"},
      {1234567.5f, 1, "1,234,567.5"},
      {-1234.0f, 0, "-1,234"},
      {-0.001f, 2, "0.00"},
      {0.0f, 0, "0"},
      {100.0f, 0, "100"},
      {std::nanf(""), 2, "\u2014"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number(c.value, c.decimals), c.text);
  }
  // The pointer goes into the attribute as given, with its ~ untouched, so a caller must already
  // have escaped the keys in it.
  EXPECT_EQ(json_number(Json(44.5f), "/results/a~b/c", 1),
            "<span data-json=\"/results/a~b/c\">44.5</span>");
  // In a JSON pointer ~ becomes ~0 and / becomes ~1. The ~ has to be handled first: the other way
  // round, a/b would turn into a~1b and then into a~01b.
  EXPECT_EQ(pointer_to("/results", "a/b~c"), "/results/a~1b~0c");
}

// A document with the run block, a title and an aircraft that try to open markup, a
// failed design check and the cumulative damage of two aircraft.
Json hand_made_document() {
  // Each call parses a new document, so a test may erase or change members without affecting
  // another. The two aircraft CDFs add up to that of the mix: 0.5747 + 0.2565 = 0.8312.
  return Json::parse(R"({
    "program": "flexpave",
    "version": "9.9",
    "catalogue": "x/FCRAFT.ZBX",
    "run": {"date": "2027-01-01T00:00:00+00:00", "version": "9.9",
            "catalogue_name": "FCRAFT.ZBX", "catalogue_sha256": "ab12",
            "shipped_sample_catalogue": false},
    "inputs": {"project_title": "APRON <script>alert(1)</script> & CO",
               "light_aircraft_design": false},
    "results": {
      "controlling_aircraft": {"entry": 1, "aircraft": "B-7<7>", "load_lb": 190000.0,
                               "equivalent_annual_departures": 11792.671},
      "mix": [{"aircraft": "B-7<7>", "load_lb": 190000.0, "annual_departures": 3000.0,
               "coverages": 17241.379, "equivalent_annual_departures": 4206.7197}],
      "cumulative_damage": {"design_thickness_in": 34.5, "cdf": 0.8312,
                            "thickness_at_cdf_1_in": 33.25,
                            "aircraft": [{"aircraft": "B-7<7>", "coverages": 17241.379,
                                          "coverages_to_failure": 30000.0, "cdf": 0.5747},
                                         {"aircraft": "MD-11", "coverages": 5000.0,
                                          "coverages_to_failure": 19563.0, "cdf": 0.2565}]}
    },
    "checks": [{"id": "frost", "passed": false,
                "message": "total 35.5 in < 65 % of frost penetration 38.4 in"},
               {"id": "stress_model", "passed": true, "message": "l = 40.1 in"}],
    "notes": ["the thickness iteration above the subgrade did not close"]
  })");
}

TEST(HtmlReport, ShowsDesignChecksAndCumulativeDamageWhenTheDocumentHoldsThem) {
  const std::string html = report_html(hand_made_document(), {}, "", "");
  EXPECT_NE(html.find("<section class=\"major\" id=\"cumulative-damage\">"), std::string::npos);
  // 33.25 is exact in binary, so one decimal is a tie and goes to the even digit, 33.2.
  EXPECT_NE(html.find("The controlling-aircraft design is <span "
                      "data-json=\"/results/cumulative_damage/design_thickness_in\">34.5</span> "
                      "in; the whole mix reaches CDF 1 at <span "
                      "data-json=\"/results/cumulative_damage/thickness_at_cdf_1_in\">33.2</span> "
                      "in."),
            std::string::npos);
  // Each aircraft's CDF and its share of the mix's: 0.5747 / 0.8312 = 69.1 %.
  EXPECT_NE(html.find("<td>B-7&lt;7&gt;</td>"), std::string::npos);
  // The share is computed for the report and has no place in the document, so its cell holds a
  // bare number without a data-json span.
  EXPECT_NE(html.find(">0.575</span></td><td class=\"n\">69.1</td>"), std::string::npos);
  // 0.2565 / 0.8312 = 30.86 %, shown as 30.9; with the 69.1 above, the shares make 100.
  EXPECT_NE(html.find(">0.257</span></td><td class=\"n\">30.9</td>"), std::string::npos);
  EXPECT_NE(html.find("<h3>Design checks</h3>"), std::string::npos);
  // The message holds a < of its own, which must arrive escaped inside the cell.
  EXPECT_NE(html.find("<td>frost</td><td><strong class=\"fail\">not met</strong></td>"
                      "<td>total 35.5 in &lt; 65 % of frost penetration 38.4 in</td>"),
            std::string::npos);
  EXPECT_NE(html.find("<td>stress_model</td><td><span class=\"pass\">met</span></td>"),
            std::string::npos);
  EXPECT_NE(html.find("<li>the thickness iteration above the subgrade did not close</li>"),
            std::string::npos);
  // A catalogue that is not the shipped sample carries no warning.
  EXPECT_EQ(html.find("class=\"warning\""), std::string::npos);

  Json plain = hand_made_document();
  plain.erase("checks");
  plain["results"].erase("cumulative_damage");
  const std::string without = report_html(plain, {}, "", "");
  // This searches the whole page for the bare id, so a leftover link or style rule naming it would
  // fail too.
  EXPECT_EQ(without.find("cumulative-damage"), std::string::npos);
  EXPECT_EQ(without.find("Design checks"), std::string::npos);
  // The checks may sit in the results as well as beside them.
  plain["results"]["checks"] = hand_made_document()["checks"];
  // The top-level checks were erased above, so this mark can only come from the copy under
  // results.
  EXPECT_NE(report_html(plain, {}, "", "").find("<strong class=\"fail\">not met</strong>"),
            std::string::npos);
}

TEST(HtmlReport, EscapesEveryTextOfTheDesignAndHasNoScriptOrExternalFile) {
  Json document = hand_made_document();
  document["run"]["shipped_sample_catalogue"] = true;
  // The section body is finished markup while the titles are plain text. The form feed in the
  // printed text separates two pages; the blanks and line break around it are dropped, but the
  // indent of each page is kept.
  const std::string html = report_html(
      document, {"Method <x>", {{"Inputs <y>", "<p>body</p>"}}, {}},
      "  TITLE <script> & \f\n PAGE 2\n",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
  // The title's own script tag appears as &lt;script, which this search does not match; a hit
  // would mean real markup.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  // An XML declaration has no place inside an HTML page, so it is removed before the drawing is
  // embedded.
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  EXPECT_NE(html.find("<h1>APRON &lt;script&gt;alert(1)&lt;/script&gt; &amp; CO</h1>"),
            std::string::npos);
  EXPECT_NE(html.find("<title>APRON &lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Method &lt;x&gt;"), std::string::npos);
  // The heading is escaped but the body is inserted unchanged, so whoever supplies a body must
  // escape its texts.
  EXPECT_NE(html.find("<h3>Inputs &lt;y&gt;</h3>\n<p>body</p>"), std::string::npos);
  EXPECT_NE(html.find("<figure class=\"drawing\">\n<svg xmlns"), std::string::npos);
  // The printed report: one <pre> per printed page, escaped.
  EXPECT_NE(html.find("<pre class=\"printed\">  TITLE &lt;script&gt; &amp;</pre>\n"
                      "<pre class=\"printed\"> PAGE 2</pre>"),
            std::string::npos);
  // The warning depends on the shipped_sample_catalogue flag set above; with the flag false, the
  // previous test finds none.
  EXPECT_NE(html.find("class=\"warning\""), std::string::npos);
  EXPECT_NE(html.find("must be checked against the manufacturer's data"), std::string::npos);
}

}  // namespace
}  // namespace pave::html
